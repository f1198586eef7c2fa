"""Each zone's own values, read by scripts/make_zones. What the game itself knows of a zone (its
title, unlock rule, objectives) is its record in content/zones.json, found by "name" here.
docs/zones.md and docs/balance.md explain the choices. Positions are world units on the field
from -100 to 100; "models" names the zone's set of monster models (built by scripts/models);
"monsters" maps a zone's monster to (shipped monster, bounty in coins, weapon blow); "timeline"
holds (battle second, spawn rate 1-100, [(monster template, weight 1-10)]), rising in
difficulty; "monster_scale" enlarges the monsters' figures (not their colliders) for the zone's
upright camera, so that they stand as tall on a phone's screen in every zone; "start" is where
the camera rig opens the battle, "upright_view" how its camera stands on an upright phone (rise
above the rig and pitch), chosen so every building shows across the narrow picture."""

FAST, BRUTE, DRAGON = "迅捷小怪", "重甲蛮兵", "飞龙"


def ramp(nodes):
    """Timeline nodes (second, rate, pool) in rising order of seconds, each rate at most 100."""
    assert all(0 <= s < 360 and 1 <= r <= 100 for s, r, _ in nodes)
    assert [s for s, _, _ in nodes] == sorted(s for s, _, _ in nodes)
    return nodes


C = {
    "name": "C区", "models": "C", "title_colour": "#A5E07A",
    "ground": "#6E9E4A", "rock": "#8A8578",
    "sun": {"intensity": 1.05, "colour": "#FFF4DC", "ambient": "#9AA2B0", "rotation": [50, -30, 0]},
    "tree": ("#6B4423", "#2E7D32", "#43A047"),
    "start": [0, 28, -8],
    "upright_view": {"rise": 13, "pitch": 60},
    "monster_scale": 1.0,
    "buildings": [
        {"name": "农舍", "at": [-12, 0, 9], "hp": 1200, "wall": "#D8B98C", "roof": "#B3432F"},
        {"name": "谷仓", "at": [12, 0, 11], "hp": 1200, "wall": "#B5651D", "roof": "#7A2E1E", "scale": [1.3, 1.1, 1.3]},
        {"name": "磨坊", "at": [0, 0, 20], "hp": 1200, "wall": "#E8DCC0", "roof": "#5D7A99", "turn": 20},
    ],
    "trees": [[-30, 0, -6], [-38, 0, 22], [30, 0, -10], [40, 0, 30], [-8, 0, 48], [22, 0, 52], [-50, 0, -30],
              [55, 0, -40], [-60, 0, 45], [62, 0, 12]],
    "rocks": [([-22, 0, -22], [3, 1.6, 2.4]), ([28, 0, -26], [2.4, 1.2, 2.0])],
    "pond": {"at": [-62, -62], "outer": 40, "island": 10, "water": "#3A7BD5", "island_colour": "#7CB342"},
    "boxes": {"times": [15, 40, 80, 130, 190, 250, 310], "hp": [20, 40], "coins": [650, 901], "sapphires": [10, 18]},
    "monsters": {"C区迅捷小怪": (FAST, 15, 3), "C区重甲蛮兵": (BRUTE, 50, 10), "C区飞龙": (DRAGON, 30, 6)},
    "timeline": ramp([
        (0, 10, [("C区迅捷小怪", 10)]),
        (40, 15, [("C区迅捷小怪", 8), ("C区重甲蛮兵", 1)]),
        (90, 20, [("C区迅捷小怪", 7), ("C区重甲蛮兵", 2)]),
        (150, 25, [("C区迅捷小怪", 6), ("C区重甲蛮兵", 2), ("C区飞龙", 1)]),
        (220, 30, [("C区迅捷小怪", 5), ("C区重甲蛮兵", 3), ("C区飞龙", 2)]),
        (290, 35, [("C区迅捷小怪", 4), ("C区重甲蛮兵", 3), ("C区飞龙", 3)]),
    ]),
}

B = {
    "name": "B区", "models": "B", "title_colour": "#FFD27A",
    "ground": "#C9A65E", "rock": "#9C7A4C",
    "sun": {"intensity": 1.2, "colour": "#FFE2B0", "ambient": "#A89A80", "rotation": [62, 40, 0]},
    "tree": ("#7A5A30", "#5E8C3A", "#6FA044"),
    "crown_mesh": "cylinder",
    "start": [-2, 28, -7],
    "upright_view": {"rise": 35, "pitch": 65},
    "monster_scale": 1.55,
    "buildings": [
        {"name": "西塔楼", "at": [-13, 0, 8], "hp": 1300, "wall": "#B08A5A", "roof": "#8A5A2A", "scale": [1, 1.4, 1]},
        {"name": "东塔楼", "at": [12, 0, 8], "hp": 1300, "wall": "#B08A5A", "roof": "#8A5A2A", "scale": [1, 1.4, 1]},
        {"name": "要塞", "at": [2, 0, 21], "hp": 1300, "wall": "#C8A070", "roof": "#6E4A24", "scale": [1.8, 1.2, 1.4]},
        {"name": "水井屋", "at": [-27, 0, 22], "hp": 1300, "wall": "#D8C49A", "roof": "#3C7A8A", "turn": -25},
    ],
    "trees": [[-44, 0, -20], [46, 0, -14], [-12, 0, 56], [38, 0, 48], [-66, 0, 10], [70, 0, 30]],
    "rocks": [([-30, 0, -34], [6, 3, 5]), ([34, 0, -40], [7, 3.5, 6]), ([60, 0, -62], [9, 4, 8]),
              ([-8, 0, -56], [5, 2.5, 4]), ([-58, 0, 58], [8, 3.5, 7])],
    "pond": {"at": [62, 62], "outer": 38, "island": 10, "water": "#2F9FB0", "island_colour": "#E0C27A"},
    "boxes": {"times": [25, 70, 120, 170, 220, 270, 320], "hp": [60, 100], "coins": [1000, 1501], "sapphires": [6, 15]},
    "monsters": {"B区迅捷小怪": (FAST, 10, 4), "B区重甲蛮兵": (BRUTE, 40, 15), "B区飞龙": (DRAGON, 24, 9)},
    # The boss wakes at the far edge, some 75 units (about 50 s at its pace) behind the fort: the
    # kills that wake it are the player's, and the player gets the time to meet it before it
    # reaches the buildings (docs/balance.md).
    "boss_at": [0, 0, 95],
    # The boss's blow (its template's is 45), in step with buildings of 1300: it wakes only for a
    # player who kills, so its blow is what drops cost the buildings.
    "boss_blow": 10,
    "timeline": ramp([
        (0, 18, [("B区迅捷小怪", 8), ("B区重甲蛮兵", 2)]),
        (45, 25, [("B区迅捷小怪", 6), ("B区重甲蛮兵", 3), ("B区飞龙", 1)]),
        (100, 32, [("B区迅捷小怪", 5), ("B区重甲蛮兵", 3), ("B区飞龙", 2)]),
        (170, 40, [("B区迅捷小怪", 4), ("B区重甲蛮兵", 4), ("B区飞龙", 3)]),
        (250, 50, [("B区迅捷小怪", 3), ("B区重甲蛮兵", 4), ("B区飞龙", 4)]),
    ]),
}

A = {
    "name": "A区", "models": "A", "title_colour": "#CFEFFF",
    "ground": "#E4ECF2", "rock": "#9AA4AE",
    "sun": {"intensity": 0.95, "colour": "#DDEBFF", "ambient": "#A8B4C4", "rotation": [40, -60, 0]},
    "tree": ("#4A3A2A", "#1F4D3A", "#2E6B4F"),
    "start": [0, 28, -10],
    "upright_view": {"rise": 22.5, "pitch": 60},
    "monster_scale": 1.25,
    "house": {"at": [0, 0, 14], "hp": 300, "wall": "#F2E6D0", "roof": "#C0392B", "scale": [1.6, 1.3, 1.6], "door": 6},
    "buildings": [
        {"name": "钟楼", "at": [-18, 0, 13], "hp": 150, "wall": "#C8CED6", "roof": "#34495E", "scale": [0.9, 1.8, 0.9]},
        {"name": "木屋", "at": [19, 0, 15], "hp": 150, "wall": "#9C6B3C", "roof": "#EAF2F8"},
    ],
    "stones": [([-10, 0, 2], [2.4, 1.4, 2.0]), ([10, 0, 1], [2.2, 1.2, 2.2]), ([-17, 0, 6], [2.0, 1.0, 1.8]),
               ([17, 0, 5], [2.6, 1.5, 2.2])],
    "trees": [[-40, 0, -10], [-46, 0, 14], [44, 0, -8], [48, 0, 18], [-20, 0, 50], [20, 0, 50], [-64, 0, -40],
              [66, 0, -36], [-70, 0, 30], [0, 0, 66]],
    "rocks": [([-34, 0, -30], [4, 2, 3]), ([36, 0, -34], [4, 2, 3.5])],
    "pond": {"at": [-62, 62], "outer": 38, "island": 10, "water": "#BFE3F2", "island_colour": "#FFFFFF"},
    "boxes": {"times": [20, 60, 100, 150, 200, 250, 300, 340], "hp": [90, 140], "coins": [900, 1301], "sapphires": [10, 21]},
    "monsters": {"A区迅捷小怪": (FAST, 10, 0.05), "A区重甲蛮兵": (BRUTE, 40, 0.15), "A区飞龙": (DRAGON, 24, 0.075)},
    "timeline": ramp([
        (0, 30, [("A区迅捷小怪", 6), ("A区重甲蛮兵", 3), ("A区飞龙", 1)]),
        (40, 40, [("A区迅捷小怪", 5), ("A区重甲蛮兵", 3), ("A区飞龙", 2)]),
        (90, 50, [("A区迅捷小怪", 4), ("A区重甲蛮兵", 4), ("A区飞龙", 2)]),
        (150, 60, [("A区迅捷小怪", 3), ("A区重甲蛮兵", 4), ("A区飞龙", 3)]),
        (220, 70, [("A区迅捷小怪", 2), ("A区重甲蛮兵", 5), ("A区飞龙", 4)]),
    ]),
}

S = {
    "name": "S区", "models": "S", "title_colour": "#FF9A6A",
    "ground": "#4A3C38", "rock": "#2A2222",
    "sun": {"intensity": 0.9, "colour": "#FFB48A", "ambient": "#8A6A60", "rotation": [35, 20, 0]},
    "tree": ("#2A1E1A", "#5A3A2A", "#7A4A30"),
    "crown_mesh": "sphere",
    "start": [0, 28, -11],
    "upright_view": {"rise": 16.5, "pitch": 60},
    "monster_scale": 1.1,
    "buildings": [
        {"name": "堡垒", "at": [0, 0, 17], "hp": 15000, "wall": "#5A5A62", "roof": "#2E2E34", "scale": [1.6, 1, 1.6]},
        {"name": "西碉堡", "at": [-15, 0, 7], "hp": 15000, "wall": "#6A6068", "roof": "#8A2A1A"},
        {"name": "东碉堡", "at": [15, 0, 7], "hp": 15000, "wall": "#6A6068", "roof": "#8A2A1A"},
    ],
    "trees": [[-40, 0, 30], [42, 0, 34], [-16, 0, 52], [18, 0, 54]],
    "rocks": [([-20, 0, -20], [6, 4, 5]), ([22, 0, -24], [7, 5, 6]), ([-50, 0, -10], [8, 5, 7]),
              ([52, 0, -4], [8, 5, 7]), ([0, 0, -48], [9, 4, 6]), ([-60, 0, 60], [10, 6, 9]), ([60, 0, 60], [9, 5, 8])],
    "pond": {"at": [-62, -62], "outer": 40, "island": 10, "water": "#FF5A1E", "island_colour": "#2A2020"},
    "boxes": {"times": [25, 75, 125, 175, 225, 275, 325], "hp": [80, 120], "coins": [900, 1301], "sapphires": [8, 17]},
    "monsters": {"S区迅捷小怪": (FAST, 12, 2), "S区重甲蛮兵": (BRUTE, 45, 8), "S区飞龙": (DRAGON, 28, 4)},
    "timeline": ramp([
        (0, 24, [("S区迅捷小怪", 5), ("S区重甲蛮兵", 4), ("S区飞龙", 1)]),
        (40, 36, [("S区迅捷小怪", 4), ("S区重甲蛮兵", 4), ("S区飞龙", 2)]),
        (100, 48, [("S区迅捷小怪", 3), ("S区重甲蛮兵", 5), ("S区飞龙", 3)]),
        (180, 60, [("S区迅捷小怪", 2), ("S区重甲蛮兵", 5), ("S区飞龙", 4)]),
    ]),
}

ENDLESS = {
    "name": "无尽模式", "models": "N", "title_colour": "#C9B8FF",
    "ground": "#33405E", "rock": "#5A5478",
    "sun": {"intensity": 0.75, "colour": "#B8C8FF", "ambient": "#6A6A94", "rotation": [55, 10, 0]},
    "tree": ("#2A2438", "#4A3A78", "#6A5AA0"),
    "crown_mesh": "sphere",
    "start": [0, 28, -11],
    "upright_view": {"rise": 19, "pitch": 60},
    "monster_scale": 1.15,
    "buildings": [
        {"name": "北哨塔", "at": [0, 0, 16], "hp": 10000, "wall": "#8A86A8", "roof": "#3A2E6A", "scale": [1, 1.6, 1]},
        {"name": "西哨塔", "at": [-15, 0, 6], "hp": 10000, "wall": "#8A86A8", "roof": "#3A2E6A", "scale": [1, 1.6, 1]},
        {"name": "东哨塔", "at": [15, 0, 6], "hp": 10000, "wall": "#8A86A8", "roof": "#3A2E6A", "scale": [1, 1.6, 1]},
    ],
    "trees": [[-36, 0, 36], [36, 0, 36], [-44, 0, -24], [44, 0, -24], [0, 0, -44], [0, 0, 58]],
    "rocks": [([-30, 0, 14], [3, 6, 3]), ([30, 0, 14], [3, 6, 3]), ([-14, 0, -28], [3, 6, 3]), ([14, 0, -28], [3, 6, 3])],
    "pond": {"at": [62, -62], "outer": 38, "island": 10, "water": "#5A3AA0", "island_colour": "#2A2A44"},
    "boxes": {"times": [30, 90, 150, 210, 270, 330], "hp": [50, 90], "coins": [700, 1001], "sapphires": [5, 12]},
    "monsters": {"无尽迅捷小怪": (FAST, 8, 2), "无尽重甲蛮兵": (BRUTE, 30, 8), "无尽飞龙": (DRAGON, 18, 4)},
    "timeline": ramp([
        (0, 18, [("无尽迅捷小怪", 8), ("无尽重甲蛮兵", 2)]),
        (60, 30, [("无尽迅捷小怪", 6), ("无尽重甲蛮兵", 3), ("无尽飞龙", 1)]),
        (130, 42, [("无尽迅捷小怪", 5), ("无尽重甲蛮兵", 3), ("无尽飞龙", 2)]),
        (210, 51, [("无尽迅捷小怪", 4), ("无尽重甲蛮兵", 4), ("无尽飞龙", 3)]),
        (300, 60, [("无尽迅捷小怪", 3), ("无尽重甲蛮兵", 4), ("无尽飞龙", 4)]),
    ]),
}

ZONES = [C, B, A, S, ENDLESS]
