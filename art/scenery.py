"""The field's still things: buildings, trees, rocks, the reward box and the two crystals.

Buildings, trees and rocks are drawn in each zone's own colours: their parts are in light shades
of grey, and the scene's material colour (the zone's wall, roof, trunk or crown colour) tints
each node, so one model serves every zone. A building has two nodes, "墙体" (walls, door,
windows, chimney) and "屋顶" (the roof); a tree three, "树干", "树冠" and "树梢", as the
templates name their parts. The box and the crystals carry their own colours.

Sizes are the game's: a building stands on a 6 x 6 footprint with walls 5 high (its collider),
the roof above; a rock is one unit across, scaled by the scene to its collider. The front, the
side the camera sees, is +y here (the game's -z).
"""

import math
import random

from lowpoly import Scenery

WALL, TRIM, BASE, DOOR, GLASS = "#FFFFFF", "#CFCFCF", "#8C8C8C", "#5C3C26", "#35506A"
ROOF, RIDGE, EAVE = "#F4F4F4", "#A6A6A6", "#BDBDBD"


def walls(m, width=6.0, depth=6.0, height=5.0, taper=1.0):
    """A block of walls with a plinth, corner posts, a door and windows on the front and sides."""
    m.box(BASE, "墙体", (0, 0, 0.25), (width + 0.3, depth + 0.3, 0.5))
    m.box(WALL, "墙体", (0, 0, height / 2), (width, depth, height), taper=taper)
    if taper == 1.0:
        for x in (-1, 1):
            for y in (-1, 1):
                m.box(TRIM, "墙体", (x * width / 2, y * depth / 2, height / 2), (0.35, 0.35, height))
    front = depth / 2 + 0.04
    m.box(DOOR, "墙体", (0, front, 1.25), (1.5, 0.14, 2.5))
    m.box(TRIM, "墙体", (0, front, 2.6), (1.9, 0.2, 0.25))
    for x in (-1, 1):
        m.box(GLASS, "墙体", (x * width * 0.31, front, 3.0), (1.0, 0.1, 1.0))
        m.box(TRIM, "墙体", (x * width * 0.31, front + 0.05, 2.42), (1.3, 0.22, 0.16))
        m.box(GLASS, "墙体", (x * (width / 2 + 0.04), 0, 3.0), (0.1, 1.0, 1.0))


def gable(m, width, depth, base, rise, wall_width=6.0, wall_depth=6.0):
    """A gable roof whose ridge runs front to back: two sloping boards over walled gable ends
    (their triangle faces the camera)."""
    half = width / 2
    wall_rise = rise * (wall_width / width)
    m.prism(WALL, "墙体", [(-wall_width / 2, base), (wall_width / 2, base), (0, base + wall_rise)], wall_depth)
    slope = math.degrees(math.atan2(rise, half))
    length = math.hypot(half, rise) + 0.15
    for s in (-1, 1):
        m.box(ROOF, "屋顶", (s * half / 2, 0, base + rise / 2 + 0.1), (length, depth, 0.3), rotation=(0, s * slope, 0))
    m.box(RIDGE, "屋顶", (0, 0, base + rise + 0.1), (0.45, depth + 0.2, 0.3))


def house():
    """The farm's house, zone A's house and the other plain houses: walls, a chimney, a gable."""
    m = Scenery("房屋")
    walls(m)
    m.box(TRIM, "墙体", (1.7, -1.4, 6.3), (0.7, 0.7, 2.4))
    m.box(BASE, "墙体", (1.7, -1.4, 7.55), (0.9, 0.9, 0.2))
    gable(m, 7.6, 7.2, 5.0, 2.5)
    return m


def mill():
    """The windmill: narrowing walls, a gable, and four sails over the front in an X."""
    m = Scenery("磨坊")
    walls(m, taper=0.86)
    gable(m, 6.6, 6.4, 5.0, 2.2, 5.16, 5.16)
    hub = (0, 3.45, 5.6)
    m.cone(RIDGE, "屋顶", (0, 2.9, 5.6), (0.7, 0.7, 0.7), rotation=(-90, 0, 0), sides=6, top=1)
    for angle in (45, 135, 225, 315):
        a = math.radians(angle)
        for r, size in ((1.5, (0.18, 0.12, 3.0)), (1.9, (0.9, 0.08, 2.0))):
            at = (hub[0] + math.sin(a) * r, hub[1], hub[2] + math.cos(a) * r)
            m.box(EAVE if size[0] < 0.5 else ROOF, "屋顶", at, size, rotation=(0, angle, 0))
    return m


def tower():
    """A tower (the desert's towers, the clock tower, the night's watchtowers): a tall narrowing
    body with slit windows and a round one, a ledge, and a pyramid roof."""
    m = Scenery("塔楼")
    m.box(BASE, "墙体", (0, 0, 0.25), (5.6, 5.6, 0.5))
    m.box(WALL, "墙体", (0, 0, 2.5), (5.0, 5.0, 5.0), taper=0.9)
    m.box(TRIM, "墙体", (0, 0, 5.15), (6.0, 6.0, 0.4))
    m.box(DOOR, "墙体", (0, 2.5, 1.2), (1.3, 0.14, 2.4))
    m.cone(TRIM, "墙体", (0, 2.3, 3.7), (1.5, 1.5, 0.25), rotation=(-90, 0, 0), sides=8, top=1)
    m.cone(GLASS, "墙体", (0, 2.45, 3.7), (1.1, 1.1, 0.12), rotation=(-90, 0, 0), sides=8, top=1)
    for x in (-1, 1):
        m.box(GLASS, "墙体", (x * 2.35, 0, 3.2), (0.12, 0.4, 1.3))
    m.cone(ROOF, "屋顶", (0, 0, 5.35), (8.2, 8.2, 2.4), rotation=(0, 0, 45), sides=4)
    m.box(RIDGE, "屋顶", (0, 0, 7.8), (0.3, 0.3, 0.6))
    return m


def fort():
    """A fort (zone B's fort, the basalt zone's keep and bunkers): a low walled block with
    battlements, a gate, round corner towers under cone roofs and a keep with a flag."""
    m = Scenery("要塞")
    m.box(BASE, "墙体", (0, 0, 0.25), (6.3, 6.3, 0.5))
    m.box(WALL, "墙体", (0, 0, 1.8), (6.0, 6.0, 3.6))
    for i in range(4):
        t = -1.5 + i
        for x, y in ((t, 3.0), (t, -3.0), (3.0, t), (-3.0, t)):
            m.box(TRIM, "墙体", (x, y, 3.9), (0.6, 0.6, 0.6))
    m.box(DOOR, "墙体", (0, 3.04, 1.1), (1.8, 0.14, 2.2))
    m.box(TRIM, "墙体", (0, 3.08, 2.35), (2.3, 0.24, 0.3))
    m.box(WALL, "墙体", (0, -0.4, 4.3), (3.0, 3.0, 1.6))
    m.box(GLASS, "墙体", (0, 1.12, 4.4), (0.8, 0.1, 0.6))
    for x in (-1, 1):
        for y in (-1, 1):
            m.cone(TRIM, "墙体", (x * 2.9, y * 2.9, 0), (1.9, 1.9, 4.6), sides=8, top=1)
            m.cone(ROOF, "屋顶", (x * 2.9, y * 2.9, 4.6), (2.4, 2.4, 1.8), sides=8)
    m.cone(ROOF, "屋顶", (0, -0.4, 5.1), (4.0, 4.0, 1.5), rotation=(0, 0, 45), sides=4)
    m.box(RIDGE, "屋顶", (0, -0.4, 7.0), (0.1, 0.1, 1.6))
    m.prism(ROOF, "屋顶", [(0.05, 7.7), (1.0, 7.45), (0.05, 7.2)], 0.06)
    return m


def pine():
    """The farm's and the snow's tree: a trunk, two tiers of needles and a tip."""
    m = Scenery("松树")
    m.cone(WALL, "树干", (0, 0, 0), (0.9, 0.9, 3.2), sides=6, top=0.7)
    m.cone(TRIM, "树干", (0, 0, 0), (1.3, 1.3, 0.4), sides=6, top=0.7)
    m.cone(WALL, "树冠", (0, 0, 2.6), (4.4, 4.4, 2.8), sides=7)
    m.cone(TRIM, "树冠", (0, 0, 4.2), (3.6, 3.6, 2.6), sides=7, rotation=(0, 0, 25))
    m.cone(WALL, "树梢", (0, 0, 5.8), (2.5, 2.5, 2.8), sides=7, rotation=(0, 0, 12))
    return m


def cactus():
    """The desert's tree: a column with two raised arms on a mound of sand."""
    m = Scenery("仙人掌")
    m.cone(WALL, "树干", (0, 0, 0), (2.2, 2.2, 0.6), sides=7, top=0.6)
    m.cone(WALL, "树冠", (0, 0, 0.3), (1.3, 1.3, 5.4), sides=8, top=0.85)
    m.ball(WALL, "树冠", (0, 0, 5.7), (1.15, 1.15, 0.8))
    for s, h, up in ((1, 2.4, 1.6), (-1, 3.3, 1.3)):
        m.box(TRIM, "树梢", (s * 0.95, 0, h), (1.0, 0.7, 0.7))
        m.cone(WALL, "树梢", (s * 1.3, 0, h), (0.75, 0.75, up), sides=8, top=0.85)
        m.ball(WALL, "树梢", (s * 1.3, 0, h + up), (0.66, 0.66, 0.5))
    return m


def round_tree():
    """The basalt zone's and the night's tree: a crooked trunk under a cluster of round crowns."""
    m = Scenery("圆树")
    m.cone(WALL, "树干", (0, 0, 0), (0.95, 0.95, 3.8), sides=6, top=0.55)
    m.box(WALL, "树干", (0.7, 0, 3.0), (1.4, 0.3, 0.3), rotation=(0, -35, 0))
    m.ball(WALL, "树冠", (0, 0, 5.0), (4.2, 4.0, 3.2))
    m.ball(TRIM, "树冠", (1.4, 0.6, 4.2), (2.4, 2.4, 2.0))
    m.ball(TRIM, "树冠", (-1.3, -0.5, 4.4), (2.2, 2.2, 1.9))
    m.ball(WALL, "树梢", (0.2, -0.2, 6.5), (2.4, 2.4, 1.9))
    return m


def rock():
    """A boulder one unit across, centred: a lumpy low sphere with a smaller stone leaning on it."""
    m = Scenery("岩石")
    m.ball(WALL, "岩石", (0, 0, 0), (1.0, 1.0, 1.0))
    m.ball(TRIM, "岩石", (0.3, 0.25, -0.22), (0.5, 0.45, 0.5), rotation=(20, 10, 30))
    # Fixed jitter: the same lumps on every run of the build.
    bm = m.parts[0][0]
    rng = random.Random(7)
    for v in bm.verts:
        k = 1.0 + rng.uniform(-0.14, 0.1)
        v.co.x *= k
        v.co.y *= k
        v.co.z = max(v.co.z * (1.0 + rng.uniform(-0.1, 0.1)), -0.42)
    return m


def reward_box():
    """The reward box: a wooden chest with a round lid, gold bands and a lock at the front,
    1.6 x 1.4 x 1.2 round its centre like its collider."""
    m = Scenery("宝箱")
    m.box("#A8743A", "宝箱", (0, 0, -0.25), (1.6, 1.2, 0.9))
    arc = [(0.6 * math.cos(math.radians(a)), 0.2 + 0.5 * math.sin(math.radians(a))) for a in range(0, 181, 30)]
    m.prism("#7B4F24", "宝箱", arc, 1.6, rotation=(0, 0, 90))
    m.box("#5A3718", "宝箱", (0, 0, 0.2), (1.62, 1.22, 0.1))
    for x in (-0.55, 0.55):
        m.box("#FFC83D", "宝箱", (x, 0, -0.25), (0.16, 1.24, 0.92))
        m.prism("#FFC83D", "宝箱", [(p * 1.04, 0.2 + (z - 0.2) * 1.06) for p, z in arc], 0.16,
                at=(x, 0, 0), rotation=(0, 0, 90))
    m.box("#FFE082", "宝箱", (0, 0.62, 0.15), (0.3, 0.08, 0.36))
    m.box("#5A3718", "宝箱", (0, 0.67, 0.1), (0.08, 0.04, 0.12))
    return m


def crystal(scale, light, dark, shard):
    """A healing crystal: a six-sided point over a shorter one, ringed by small shards; the small
    one reaches from 1.05 below its centre to 1.65 above, the large one is `scale` times that."""
    m = Scenery("晶石")
    r = 1.35 * scale
    m.cone(light, "晶石", (0, 0, 0), (r, r, 1.65 * scale), sides=6)
    m.cone(dark, "晶石", (0, 0, 0), (r, r, 1.05 * scale), rotation=(180, 0, 0), sides=6)
    for k in range(3):
        a = math.radians(40 + k * 120)
        at = (0.5 * scale * math.cos(a), 0.5 * scale * math.sin(a), -0.2 * scale)
        m.cone(shard, "晶石", at, (0.4 * scale, 0.4 * scale, 0.9 * scale),
               rotation=(-22 * math.sin(a), 22 * math.cos(a), 0), sides=5)
    return m


BUILDINGS = {"house": house, "mill": mill, "tower": tower, "fort": fort}
TREES = {"pine": pine, "cactus": cactus, "round": round_tree}


def models():
    """(file name, builder) for every still model of the field."""
    out = [(f"building-{k}.glb", b) for k, b in BUILDINGS.items()]
    out += [(f"tree-{k}.glb", b) for k, b in TREES.items()]
    out += [("rock.glb", rock), ("reward-box.glb", reward_box),
            ("crystal-small.glb", lambda: crystal(1.0, "#4DD0E1", "#00838F", "#26A8BC")),
            ("crystal-large.glb", lambda: crystal(1.4, "#F06292", "#AD1457", "#D81B60"))]
    return out
