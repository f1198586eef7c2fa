"""The fourteen items a carrier drops, each in the colours the item bar shows it in.

Each model fills the unit shape the item's template scales (scripts/make_props): a ball one unit
across for the round ones, a drum one across and two high (-1 to 1) for the tall ones, a unit
cube for the firecrackers and the throwing star, so the template's scale gives the item its size
on the field. One node each, "道具".
"""

import math

from lowpoly import Scenery

N = "道具"
METAL, DARK, GOLD = "#9AA0A8", "#2A2A2E", "#F2C230"


def grenade(name, body, band):
    """A hand grenade: a ribbed ball, a fuse head with its lever and a pull ring."""
    m = Scenery(name)
    m.ball(body, N, (0, 0, -0.08), (0.8, 0.8, 0.84))
    m.cone(band, N, (0, 0, -0.12), (0.86, 0.86, 0.1), sides=8, top=1)
    m.cone(band, N, (-0.05, 0, -0.08), (0.86, 0.86, 0.1), rotation=(0, 90, 0), sides=8, top=1)
    m.cone(METAL, N, (0, 0, 0.28), (0.34, 0.34, 0.26), sides=6, top=1)
    m.box(METAL, N, (0.2, 0, 0.2), (0.12, 0.14, 0.5), rotation=(0, 20, 0))
    m.cone(GOLD, N, (-0.24, 0, 0.46), (0.24, 0.24, 0.05), rotation=(0, 90, 0), sides=6, top=1)
    return m


def missile():
    """A missile lying along the item's length: a red body, white nose and four fins at the back."""
    m = Scenery("导弹")
    m.cone("#C0392B", N, (0, 0.35, 0), (0.7, 0.7, 0.75), rotation=(90, 0, 0), sides=8, top=1)
    m.cone("#F4F4F4", N, (0, -0.4, 0), (0.7, 0.7, 0.45), rotation=(90, 0, 0), sides=8)
    m.cone(DARK, N, (0, 0.35, 0), (0.5, 0.5, 0.15), rotation=(-90, 0, 0), sides=8, top=0.7)
    for a in (0, 90, 180, 270):
        m.prism("#F4F4F4", N, [(0.3, -0.05), (0.75, -0.3), (0.75, -0.55), (0.3, -0.5)], 0.08,
                rotation=(90, a, 0))
    return m


def firebomb():
    """A fire bottle: an orange glass body, a neck and a burning rag."""
    m = Scenery("剧烈燃烧弹")
    m.cone("#E67E22", N, (0, 0, -1), (0.95, 0.95, 1.1), sides=8, top=1)
    m.cone("#E67E22", N, (0, 0, 0.1), (0.95, 0.95, 0.4), sides=8, top=0.4)
    m.cone("#B85A12", N, (0, 0, 0.45), (0.38, 0.38, 0.35), sides=6, top=1)
    m.box("#F4E6C8", N, (0, 0, 0.88), (0.5, 0.5, 0.22), rotation=(0, 0, 20))
    m.cone("#FFC23A", N, (0, 0, 0.95), (0.42, 0.42, 0.6), sides=5)
    m.box("#F7F2E0", N, (0, 0.47, -0.45), (0.55, 0.04, 0.45))
    return m


def firecrackers():
    """A bundle of four red firecrackers along the item's length, tied with gold, one fuse."""
    m = Scenery("鞭炮")
    for y in (-0.24, 0.24):
        for z in (-0.24, 0.24):
            m.cone("#D0021B", N, (-0.5, y, z), (0.46, 0.46, 1.0), rotation=(0, 90, 0), sides=6, top=1)
    m.cone(GOLD, N, (-0.1, 0, 0), (1.02, 1.02, 0.2), rotation=(0, 90, 0), sides=8, top=1)
    for y in (-0.24, 0.24):
        m.cone(GOLD, N, (0.5, y, 0.24), (0.3, 0.3, 0.06), rotation=(0, 90, 0), sides=6, top=1)
    m.box("#F4E6C8", N, (0.62, 0, 0.3), (0.3, 0.06, 0.06), rotation=(0, -30, 0))
    return m


def oil_drum():
    """An oil drum: a dark red barrel with ribs, a lid and a yellow flame label."""
    m = Scenery("油桶")
    m.cone("#6B2A12", N, (0, 0, -1), (1.0, 1.0, 2.0), sides=10, top=1)
    for z in (-0.4, 0.4):
        m.cone("#4A1A0A", N, (0, 0, z - 0.06), (1.06, 1.06, 0.12), sides=10, top=1)
    m.cone("#3A1208", N, (0, 0, 0.95), (0.9, 0.9, 0.08), sides=10, top=1)
    m.cone(METAL, N, (0.25, 0.1, 1.0), (0.2, 0.2, 0.1), sides=6, top=1)
    m.box("#F2C230", N, (0, 0.5, 0), (0.45, 0.04, 0.5))
    m.cone("#E0401A", N, (0, 0.53, -0.15), (0.22, 0.02, 0.35), sides=4)
    return m


def bomb():
    """The self-exploding bomb: a round black bomb with a red band, a fuse and its spark."""
    m = Scenery("自爆弹")
    m.ball("#2E2E36", N, (0, 0, -0.05), (0.9, 0.9, 0.9))
    m.cone("#D0302A", N, (0, 0, -0.1), (0.94, 0.94, 0.14), sides=8, top=1)
    m.cone(METAL, N, (0, 0, 0.32), (0.3, 0.3, 0.14), sides=6, top=1)
    m.box("#C8A060", N, (0.08, 0, 0.5), (0.06, 0.06, 0.22), rotation=(0, 25, 0))
    m.ball("#FFD23A", N, (0.15, 0, 0.62), (0.2, 0.2, 0.2))
    return m


def mine():
    """A land mine: a flat olive disc with a rim and a pressure plate, a red light."""
    m = Scenery("地雷")
    m.cone("#4A5A3A", N, (0, 0, -1), (1.0, 1.0, 1.2), sides=10, top=0.9)
    m.cone("#33402A", N, (0, 0, 0.2), (0.9, 0.9, 0.25), sides=10, top=1)
    m.cone(METAL, N, (0, 0, 0.2), (0.45, 0.45, 0.8), sides=8, top=1)
    m.box("#FF3A2A", N, (0.32, 0.1, 0.45), (0.12, 0.12, 0.4))
    return m


def frost_bomb():
    """The freezing bomb: an icy ball with six white ice spikes."""
    m = Scenery("冰冻弹")
    m.ball("#7FD6FF", N, (0, 0, 0), (0.78, 0.78, 0.78))
    for rot in ((0, 0, 0), (180, 0, 0), (90, 0, 0), (-90, 0, 0), (0, 90, 0), (0, -90, 0)):
        m.cone("#F2FCFF", N, (0, 0, 0), (0.26, 0.26, 0.5), rotation=rot, sides=4)
    m.ball("#D8F6FF", N, (0.15, 0.2, 0.2), (0.3, 0.3, 0.3))
    return m


def gas_barrel():
    """The gas barrel: a bellied wooden barrel with dark hoops, a green lid and a green mark."""
    m = Scenery("毒气木桶")
    m.cone("#8A5A2E", N, (0, 0, -1), (0.86, 0.86, 1.0), sides=10, top=1.16)
    m.cone("#8A5A2E", N, (0, 0, 0), (1.0, 1.0, 1.0), sides=10, top=0.86)
    for z in (-0.7, 0.0, 0.68):
        m.cone(DARK, N, (0, 0, z - 0.06), (0.98 if z else 1.04, 0.98 if z else 1.04, 0.12), sides=10, top=1)
    m.cone("#8FD03A", N, (0, 0, 0.96), (0.8, 0.8, 0.08), sides=10, top=1)
    m.ball("#8FD03A", N, (0, 0.5, -0.35), (0.42, 0.1, 0.42))
    return m


def smoke_grenade():
    """The hallucination smoke: a violet canister with light bands, a cap, lever and ring."""
    m = Scenery("致幻烟雾弹")
    m.cone("#8E44AD", N, (0, 0, -1), (1.0, 1.0, 1.6), sides=8, top=1)
    for z in (-0.6, 0.2):
        m.cone("#D7B8F0", N, (0, 0, z), (1.04, 1.04, 0.16), sides=8, top=1)
    m.cone(METAL, N, (0, 0, 0.6), (0.8, 0.8, 0.3), sides=8, top=0.8)
    m.box(METAL, N, (0.45, 0, 0.2), (0.14, 0.3, 1.0))
    m.cone(GOLD, N, (-0.3, 0, 0.95), (0.4, 0.4, 0.06), rotation=(0, 90, 0), sides=6, top=1)
    return m


def blood_stone():
    """The blood stone: a long red gem lying along the item's length, with two small facets."""
    m = Scenery("血石")
    m.cone("#B0102A", N, (0, 0, 0), (0.85, 0.85, 0.5), rotation=(90, 0, 0), sides=6)
    m.cone("#7A0818", N, (0, 0, 0), (0.85, 0.85, 0.5), rotation=(-90, 0, 0), sides=6)
    m.cone("#FF6A7A", N, (0.12, 0, 0.1), (0.3, 0.3, 0.35), rotation=(80, 0, 0), sides=4)
    return m


def spear():
    """The spear: a long wooden shaft with a grip, point down to strike the ground."""
    m = Scenery("长枪")
    m.cone("#8B5A2B", N, (0, 0, -0.4), (0.6, 0.6, 1.4), sides=6, top=1)
    m.cone("#5A3418", N, (0, 0, 0.2), (0.7, 0.7, 0.4), sides=6, top=1)
    m.cone("#C0392B", N, (0, 0, -0.4), (1.2, 1.2, 0.15), sides=6, top=0.5)
    m.cone("#E8E8F0", N, (0, 0, -0.4), (1.8, 0.7, 0.6), rotation=(180, 0, 0), sides=4)
    m.cone("#5A3418", N, (0, 0, 1.0), (0.7, 0.7, 0.12), sides=6)
    return m


def throwing_star():
    """The dart: a four-pointed steel throwing star, flat across the item's face, a dark hub."""
    m = Scenery("飞镖")
    star = []
    for k in range(8):
        a = math.radians(k * 45)
        r = 0.5 if k % 2 == 0 else 0.16
        star.append((r * math.cos(a), r * math.sin(a)))
    m.prism("#C8CCD4", N, star, 0.8)
    m.cone(DARK, N, (0, -0.5, 0), (0.2, 0.2, 1.0), rotation=(-90, 0, 0), sides=6, top=1)
    return m


def models():
    """(file name, builder) for every item."""
    return [
        ("grenade.glb", lambda: grenade("手榴弹", "#3A7D2C", "#2A5A1E")),
        ("missile.glb", missile),
        ("firebomb.glb", firebomb),
        ("firecrackers.glb", firecrackers),
        ("oil-drum.glb", oil_drum),
        ("bomb.glb", bomb),
        ("mine.glb", mine),
        ("frost-bomb.glb", frost_bomb),
        ("ice-grenade.glb", lambda: grenade("冰手榴弹", "#B8ECFF", "#5AB8E8")),
        ("gas-barrel.glb", gas_barrel),
        ("smoke-grenade.glb", smoke_grenade),
        ("blood-stone.glb", blood_stone),
        ("spear.glb", spear),
        ("throwing-star.glb", throwing_star),
    ]
