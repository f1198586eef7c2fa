"""The monsters: three kinds in every zone's colours and zone B's boss.

Each kind has its own outline seen from above and from the camera's slant: the fast one is a
small hunched goblin with wide ears and a dagger, the brute a broad armoured block with horns and
a club, the dragon a long body under wide wings, the boss a towering horned ogre with a crown.
Sizes here are the figure's own; the templates scale the figure up for the phone's view.
"""

from lowpoly import Model

# Per zone: skin, darker skin, armour/metal, accent, eyes. Chosen against each zone's ground:
# farm grass, desert sand, snow, dark basalt, blue night.
PALETTES = {
    "C": {"skin": "#D9572B", "dark": "#8E2F17", "metal": "#6F6A78", "accent": "#F2C230", "eye": "#FFF36B"},
    "B": {"skin": "#7D4FD6", "dark": "#452A85", "metal": "#3E3A4A", "accent": "#35D0C0", "eye": "#FFE45C"},
    "A": {"skin": "#8C2F3F", "dark": "#4E1622", "metal": "#2F3A4F", "accent": "#F08A24", "eye": "#FFF07A"},
    "S": {"skin": "#F5A623", "dark": "#A8600E", "metal": "#F4E7C4", "accent": "#FFFFFF", "eye": "#2A0E00"},
    "N": {"skin": "#4FE0E8", "dark": "#1E8C9C", "metal": "#E54FD0", "accent": "#FFFFFF", "eye": "#FF3A6E"},
}

WALK = 0.6


def walk_keys(swing=30, arms=("armL", "armR"), bob=0.04):
    h, q = WALK / 2, WALK / 4
    keys = {
        "legL": [(0, (swing, 0, 0), (0, 0, 0)), (h, (-swing, 0, 0), (0, 0, 0)), (WALK, (swing, 0, 0), (0, 0, 0))],
        "legR": [(0, (-swing, 0, 0), (0, 0, 0)), (h, (swing, 0, 0), (0, 0, 0)), (WALK, (-swing, 0, 0), (0, 0, 0))],
        "body": [(0, (0, 0, 0), (0, 0, 0)), (q, (0, 0, 0), (0, bob, 0)), (h, (0, 0, 0), (0, 0, 0)),
                 (h + q, (0, 0, 0), (0, bob, 0)), (WALK, (0, 0, 0), (0, 0, 0))],
    }
    for arm, sign in zip(arms, (-1, 1)):
        keys[arm] = [(0, (sign * swing, 0, 0), (0, 0, 0)), (h, (-sign * swing, 0, 0), (0, 0, 0)),
                     (WALK, (sign * swing, 0, 0), (0, 0, 0))]
    return keys


def attack_keys(arm="armR", period=0.6, lean=15):
    return {
        arm: [(0, (0, 0, 0), (0, 0, 0)), (period * 0.4, (-150, 0, 0), (0, 0, 0)),
              (period * 0.6, (40, 0, 0), (0, 0, 0)), (period, (0, 0, 0), (0, 0, 0))],
        "body": [(0, (0, 0, 0), (0, 0, 0)), (period * 0.4, (-lean, 0, 0), (0, 0, 0)),
                 (period * 0.6, (lean, 0, 0), (0, 0, 0)), (period, (0, 0, 0), (0, 0, 0))],
    }


def die_keys(bones=("armL", "armR"), seconds=0.8):
    keys = {"head": [(0, (0, 0, 0), (0, 0, 0)), (seconds, (45, 0, 20), (0, 0, 0))],
            "body": [(0, (0, 0, 0), (0, 0, 0)), (seconds, (25, 0, 0), (0, -0.1, 0))]}
    for i, b in enumerate(bones):
        keys[b] = [(0, (0, 0, 0), (0, 0, 0)), (seconds, (70, 0, 40 if i else -40), (0, 0, 0))]
    return keys


def biped_rig(m, hip, shoulder, neck, width):
    m.bone("root", (0, 0, 0), (0, 0, hip * 0.5))
    m.bone("body", (0, 0, hip), (0, 0, neck), "root")
    m.bone("head", (0, 0, neck), (0, 0, neck + 0.4), "body")
    for side, x in (("L", width), ("R", -width)):
        m.bone("leg" + side, (x * 0.5, 0, hip), (x * 0.5, 0, 0), "root")
        m.bone("arm" + side, (x, 0, shoulder), (x, 0, shoulder - 0.5), "body")


def fast(p):
    m = Model("迅捷小怪")
    biped_rig(m, hip=0.5, shoulder=0.85, neck=0.95, width=0.3)
    for side, x in (("L", 0.14), ("R", -0.14)):
        m.box(p["dark"], "leg" + side, (x, 0, 0.26), (0.13, 0.14, 0.5))
        m.box(p["dark"], "leg" + side, (x, -0.06, 0.04), (0.16, 0.26, 0.08))
    m.box(p["skin"], "body", (0, 0.02, 0.72), (0.5, 0.38, 0.48), rotation=(-15, 0, 0), taper=0.75)
    m.box(p["accent"], "body", (0, 0.03, 0.52), (0.54, 0.42, 0.1))
    m.ball(p["skin"], "head", (0, -0.06, 1.16), (0.56, 0.5, 0.46))
    for side, s in (("L", 1), ("R", -1)):
        m.cone(p["skin"], "head", (s * 0.22, 0, 1.2), (0.2, 0.08, 0.55), rotation=(0, s * 68, 0), sides=4)
        m.box(p["dark"], "arm" + side, (s * 0.3, 0, 0.66), (0.11, 0.11, 0.42))
    m.box(p["eye"], "head", (0, -0.3, 1.2), (0.34, 0.05, 0.08))
    m.cone(p["accent"], "head", (0, -0.3, 1.08), (0.08, 0.08, 0.18), rotation=(90, 0, 0), sides=4)
    m.box(p["metal"], "armR", (-0.3, -0.22, 0.46), (0.05, 0.42, 0.07))
    m.box(p["accent"], "armR", (-0.3, 0, 0.46), (0.1, 0.06, 0.1))
    m.clip("walk", WALK, walk_keys(swing=35, bob=0.06))
    m.clip("attack", 0.6, attack_keys())
    m.clip("die", 0.8, die_keys())
    return m


def brute(p):
    m = Model("重甲蛮兵")
    biped_rig(m, hip=0.75, shoulder=1.5, neck=1.6, width=0.55)
    for side, x in (("L", 0.26), ("R", -0.26)):
        m.box(p["dark"], "leg" + side, (x, 0, 0.38), (0.3, 0.32, 0.76))
        m.box(p["metal"], "leg" + side, (x, -0.05, 0.07), (0.36, 0.46, 0.14))
    m.box(p["skin"], "body", (0, 0, 1.15), (0.95, 0.62, 0.85), taper=1.15)
    m.box(p["metal"], "body", (0, -0.2, 1.1), (0.8, 0.3, 0.6))
    for side, s in (("L", 1), ("R", -1)):
        m.box(p["metal"], "body", (s * 0.55, 0, 1.58), (0.5, 0.6, 0.28), rotation=(0, s * -15, 0))
        m.cone(p["accent"], "body", (s * 0.62, 0, 1.7), (0.16, 0.16, 0.3), sides=4)
        m.box(p["skin"], "arm" + side, (s * 0.62, 0, 1.12), (0.26, 0.28, 0.62))
        m.box(p["metal"], "arm" + side, (s * 0.62, 0, 0.82), (0.3, 0.32, 0.2))
    m.box(p["metal"], "head", (0, -0.04, 1.82), (0.48, 0.46, 0.4), taper=0.8)
    m.box(p["eye"], "head", (0, -0.26, 1.82), (0.32, 0.04, 0.07))
    for s in (1, -1):
        m.cone(p["accent"], "head", (s * 0.2, 0, 1.92), (0.14, 0.14, 0.42), rotation=(0, s * 35, 0), sides=4)
    m.box(p["dark"], "armR", (-0.62, -0.3, 0.76), (0.09, 0.7, 0.09))
    m.box(p["metal"], "armR", (-0.62, -0.7, 0.76), (0.26, 0.3, 0.26))
    m.clip("walk", WALK, walk_keys(swing=22, bob=0.05))
    m.clip("attack", 0.8, attack_keys(period=0.8, lean=10))
    m.clip("die", 0.9, die_keys(seconds=0.9))
    return m


def dragon(p):
    m = Model("飞龙")
    m.bone("root", (0, 0, 0), (0, 0, 0.3))
    m.bone("body", (0, 0.3, 0.8), (0, -0.5, 0.85), "root")
    m.bone("head", (0, -0.5, 0.95), (0, -1.0, 1.1), "body")
    m.bone("tail", (0, 0.4, 0.8), (0, 1.3, 0.6), "body")
    for side, s in (("L", 1), ("R", -1)):
        m.bone("wing" + side, (s * 0.25, 0.1, 1.0), (s * 0.25, -0.5, 1.0), "body")
        m.bone("leg" + side, (s * 0.2, 0, 0.6), (s * 0.2, 0, 0), "root")
    for side, s in (("L", 1), ("R", -1)):
        m.box(p["dark"], "leg" + side, (s * 0.2, 0, 0.3), (0.14, 0.16, 0.6))
        m.box(p["dark"], "leg" + side, (s * 0.2, -0.08, 0.04), (0.18, 0.3, 0.08))
        # The wings: wide triangles that make the dragon's outline from above.
        m.slab(p["accent"], "wing" + side,
               [(s * 0.2, -0.3, 1.0), (s * 1.5, 0.1, 1.25), (s * 1.25, 0.5, 1.05), (s * 0.2, 0.35, 1.0)], 0.05)
        m.box(p["dark"], "wing" + side, (s * 0.85, -0.1, 1.12), (1.3, 0.08, 0.08), rotation=(0, s * -10, s * 17))
    m.box(p["skin"], "body", (0, 0, 0.85), (0.52, 0.95, 0.5), taper=0.85)
    m.box(p["dark"], "body", (0, 0, 0.62), (0.44, 0.8, 0.1))
    m.cone(p["skin"], "body", (0, -0.35, 0.95), (0.3, 0.3, 0.55), rotation=(-60, 0, 0), sides=5, top=0.7)
    m.box(p["skin"], "head", (0, -0.8, 1.2), (0.34, 0.5, 0.3), taper=0.8)
    m.box(p["eye"], "head", (0, -0.92, 1.3), (0.36, 0.12, 0.06))
    for s in (1, -1):
        m.cone(p["accent"], "head", (s * 0.1, -0.65, 1.32), (0.08, 0.08, 0.28), rotation=(30, 0, 0), sides=4)
    m.cone(p["skin"], "tail", (0, 0.45, 0.82), (0.32, 0.28, 1.1), rotation=(-100, 0, 0), sides=4)
    m.cone(p["accent"], "tail", (0, 1.3, 0.65), (0.3, 0.05, 0.3), rotation=(0, 0, 0), sides=3)
    h = WALK / 2
    m.clip("walk", WALK, {
        "legL": [(0, (25, 0, 0), (0, 0, 0)), (h, (-25, 0, 0), (0, 0, 0)), (WALK, (25, 0, 0), (0, 0, 0))],
        "legR": [(0, (-25, 0, 0), (0, 0, 0)), (h, (25, 0, 0), (0, 0, 0)), (WALK, (-25, 0, 0), (0, 0, 0))],
        "wingL": [(0, (0, -10, 0), (0, 0, 0)), (h, (0, 10, 0), (0, 0, 0)), (WALK, (0, -10, 0), (0, 0, 0))],
        "wingR": [(0, (0, 10, 0), (0, 0, 0)), (h, (0, -10, 0), (0, 0, 0)), (WALK, (0, 10, 0), (0, 0, 0))],
        "tail": [(0, (0, 0, -15), (0, 0, 0)), (h, (0, 0, 15), (0, 0, 0)), (WALK, (0, 0, -15), (0, 0, 0))],
    })
    flap = 0.5
    m.clip("fly", flap, {
        "wingL": [(0, (0, -40, 0), (0, 0, 0)), (flap / 2, (0, 35, 0), (0, 0, 0)), (flap, (0, -40, 0), (0, 0, 0))],
        "wingR": [(0, (0, 40, 0), (0, 0, 0)), (flap / 2, (0, -35, 0), (0, 0, 0)), (flap, (0, 40, 0), (0, 0, 0))],
        "legL": [(0, (-70, 0, 0), (0, 0, 0)), (flap, (-70, 0, 0), (0, 0, 0))],
        "legR": [(0, (-70, 0, 0), (0, 0, 0)), (flap, (-70, 0, 0), (0, 0, 0))],
        "tail": [(0, (10, 0, 0), (0, 0, 0)), (flap / 2, (-10, 0, 0), (0, 0, 0)), (flap, (10, 0, 0), (0, 0, 0))],
    })
    m.clip("attack", 0.6, {
        "head": [(0, (0, 0, 0), (0, 0, 0)), (0.25, (-35, 0, 0), (0, 0, 0)), (0.4, (30, 0, 0), (0, -0.15, 0)),
                 (0.6, (0, 0, 0), (0, 0, 0))],
        "wingL": [(0, (0, 0, 0), (0, 0, 0)), (0.3, (0, 30, 0), (0, 0, 0)), (0.6, (0, 0, 0), (0, 0, 0))],
        "wingR": [(0, (0, 0, 0), (0, 0, 0)), (0.3, (0, -30, 0), (0, 0, 0)), (0.6, (0, 0, 0), (0, 0, 0))],
    })
    m.clip("die", 0.8, {
        "head": [(0, (0, 0, 0), (0, 0, 0)), (0.8, (50, 0, 0), (0, 0, 0))],
        "wingL": [(0, (0, 0, 0), (0, 0, 0)), (0.8, (0, 60, 0), (0, 0, 0))],
        "wingR": [(0, (0, 0, 0), (0, 0, 0)), (0.8, (0, -60, 0), (0, 0, 0))],
        "tail": [(0, (0, 0, 0), (0, 0, 0)), (0.8, (30, 0, 0), (0, 0, 0))],
    })
    return m


def boss(p):
    m = Model("B区boos")
    biped_rig(m, hip=1.0, shoulder=2.1, neck=2.25, width=0.8)
    for side, s in (("L", 1), ("R", -1)):
        m.box(p["dark"], "leg" + side, (s * 0.4, 0, 0.5), (0.42, 0.45, 1.0))
        m.box(p["metal"], "leg" + side, (s * 0.4, -0.08, 0.08), (0.5, 0.65, 0.16))
        m.box(p["skin"], "arm" + side, (s * 0.95, 0, 1.55), (0.36, 0.38, 0.95))
        m.box(p["metal"], "arm" + side, (s * 0.95, 0, 1.1), (0.42, 0.44, 0.22))
        m.ball(p["metal"], "body", (s * 0.85, 0, 2.2), (0.6, 0.6, 0.45))
        for k in range(3):
            m.cone(p["accent"], "body", (s * (0.7 + 0.15 * k), 0, 2.35), (0.12, 0.12, 0.32), sides=4)
    m.ball(p["skin"], "body", (0, 0, 1.6), (1.5, 1.05, 1.3))
    m.box(p["accent"], "body", (0, -0.05, 1.08), (1.3, 0.95, 0.16))
    m.ball(p["skin"], "head", (0, -0.1, 2.55), (0.7, 0.65, 0.6))
    m.box(p["eye"], "head", (0, -0.42, 2.6), (0.42, 0.05, 0.09))
    for s in (1, -1):
        m.cone(p["metal"], "head", (s * 0.3, 0, 2.7), (0.2, 0.2, 0.7), rotation=(0, s * 50, 0), sides=5)
    for k in range(5):
        import math
        a = k * 2 * math.pi / 5
        m.cone(p["accent"], "head", (0.22 * math.cos(a), -0.1 + 0.22 * math.sin(a), 2.8), (0.12, 0.12, 0.3), sides=4)
    m.box(p["dark"], "armR", (-0.95, -0.45, 1.05), (0.12, 1.0, 0.12))
    m.box(p["metal"], "armR", (-0.95, -1.0, 1.05), (0.5, 0.36, 0.42))
    m.clip("walk", 0.9, walk_keys(swing=18, bob=0.08))
    m.clip("attack", 1.0, attack_keys(period=1.0, lean=12))
    m.clip("die", 1.2, die_keys(seconds=1.2))
    return m


KINDS = {"fast": fast, "brute": brute, "dragon": dragon}


def models():
    """(file name, builder) for every monster model."""
    out = [(f"{kind}-{zone}.glb", lambda b=build, p=palette: b(p)) for kind, build in KINDS.items()
           for zone, palette in PALETTES.items()]
    out.append(("boss-B.glb", lambda: boss(PALETTES["B"])))
    return out
