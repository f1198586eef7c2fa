"""Small models with known answers, for the engine's tests (tests/data/models/)."""

from lowpoly import Model


def two_bones():
    """Two bones stacked along the up axis, "upper" from 0 to 1 and "lower" from 1 to 2, each
    moving a box of its own. Clip "bend": at 1 s "lower" has turned 90 degrees forward about
    the x axis, at 2 s "upper" has too; evenly between keys."""
    m = Model("two_bones")
    m.bone("upper", (0, 0, 0), (0, 0, 1))
    m.bone("lower", (0, 0, 1), (0, 0, 2), "upper")
    m.box("#FF0000", "upper", (0, 0, 0.5), (0.2, 0.2, 1.0))
    m.box("#0000FF", "lower", (0, 0, 1.5), (0.2, 0.2, 1.0))
    m.clip("bend", 2.0, {
        "upper": [(0, (0, 0, 0), (0, 0, 0)), (1, (0, 0, 0), (0, 0, 0)), (2, (90, 0, 0), (0, 0, 0))],
        "lower": [(0, (0, 0, 0), (0, 0, 0)), (1, (90, 0, 0), (0, 0, 0)), (2, (90, 0, 0), (0, 0, 0))],
    }, linear=True)
    return m


def models():
    return [("two_bones.glb", two_bones)]
