"""Writes every model's .glb below the checkout given after "--" (run by scripts/models): the
game's into content/models/, the tests' samples into tests/data/models/. Names after the
checkout limit it to those files."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import lowpoly  # noqa: E402
import monsters  # noqa: E402
import props  # noqa: E402
import samples  # noqa: E402
import scenery  # noqa: E402

args = sys.argv[sys.argv.index("--") + 1:]
checkout, only = args[0], args[1:]
for folder, table in (("content/models/monsters", monsters.models()), ("content/models/scenery", scenery.models()),
                      ("content/models/props", props.models()), ("tests/data/models", samples.models())):
    os.makedirs(os.path.join(checkout, folder), exist_ok=True)
    for name, build in table:
        if only and name not in only:
            continue
        lowpoly.reset()
        build().export(os.path.join(checkout, folder, name))
        print("wrote", os.path.join(folder, name))
