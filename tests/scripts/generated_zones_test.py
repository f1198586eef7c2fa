#!/usr/bin/env python3
"""Runs scripts/make_zones on a copy of the checkout's content and fails if any scene or template
it writes differs from the committed one: a generated file edited by hand, or a change to the
generator, the practice field or the values that was not followed by a run of the script."""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COPIED = ["scripts/make_zones", "scripts/zone_values.py", "content/zones.json", "content/scenes", "content/templates"]
WRITTEN = ["content/scenes", "content/templates"]


def main():
    with tempfile.TemporaryDirectory(prefix="zd-zones-") as copy:
        for path in COPIED:
            source, target = os.path.join(ROOT, path), os.path.join(copy, path)
            if os.path.isdir(source):
                shutil.copytree(source, target)
            else:
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copy2(source, target)
        subprocess.run([sys.executable, os.path.join(copy, "scripts", "make_zones")], check=True)
        stale = []
        for folder in WRITTEN:
            for name in sorted(os.listdir(os.path.join(copy, folder))):
                committed = os.path.join(ROOT, folder, name)
                if not os.path.exists(committed) or not filecmp.cmp(os.path.join(copy, folder, name), committed, shallow=False):
                    stale.append(f"{folder}/{name}")
    if stale:
        print("scripts/make_zones writes these differently from the committed files (run it and commit them):")
        print("\n".join("  " + s for s in stale))
        return 1
    print("every generated scene and template matches scripts/make_zones")
    return 0


if __name__ == "__main__":
    sys.exit(main())
