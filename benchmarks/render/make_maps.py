#!/usr/bin/env python3
"""Writes the maps that the render benchmark draws.

    make_maps.py PROGRAM_FOLDER OUT_FOLDER

OUT_FOLDER gets:
  varied.mp / varied.mpp  110 x 109 cells of varied terrain: land of all eight
                          kinds, forests, hills, mountains, rivers, ocean, sea
                          lanes, arctic and villages of every tribe
  varied.tmx              the same map for Tiled, 110 x 109 tiles of 32 x 32
                          pixels in nine layers, its tiles cut from the
                          program's own pictures (tiles.png, made by
                          ImageMagick's convert)
  large.mp / large.mpp    1000 x 1000 cells made the same way

Only the standard library; deterministic.
"""
import math
import os
import random
import subprocess
import sys

LAND = ["tundra", "desert", "plains", "prarie", "grassland", "savannah", "marsh", "swamp"]
SPECIAL = ["arctic", "ocean", "sealane"]
RELIEF = ["hills", "mountain"]
RIVER = ["minorriver", "majorriver"]
OPEN, FOREST, SPECIAL_KIND = 0, 1, 2
ARCTIC, OCEAN, SEA_LANE = 0, 1, 2


def suffix(mask):
    return "".join(letter for bit, letter in ((1, "N"), (2, "W"), (4, "S"), (8, "E")) if mask & bit)


class Cell:
    __slots__ = ("terrain", "kind", "hills", "river", "major", "tribe")

    def __init__(self):
        self.terrain, self.kind, self.hills, self.river, self.major, self.tribe = OCEAN, SPECIAL_KIND, 0, 0, 0, 0

    def byte(self):
        cover = {OPEN: 0, FOREST: 0x08, SPECIAL_KIND: 0x18}[self.kind]
        return self.terrain | cover | (0x20 if self.hills else 0) | (0x40 if self.river else 0) | (0x80 if self.major else 0)

    def open_water(self):
        return self.kind == SPECIAL_KIND and self.terrain != ARCTIC


def make_map(width, height, seed, village_count):
    rnd = random.Random(seed)
    waves = [(rnd.uniform(0.02, 0.12), rnd.uniform(0.02, 0.12), rnd.uniform(0, 6.3)) for _ in range(6)]

    def elevation(x, y):
        return sum(math.sin(x * fx + y * fy + phase) for fx, fy, phase in waves) / len(waves)

    grid = [[Cell() for _ in range(width)] for _ in range(height)]
    for y in range(height):
        latitude = abs(y - height / 2) / (height / 2)
        for x in range(width):
            c = grid[y][x]
            e = elevation(x, y)
            if y < 2 or y >= height - 2:
                c.kind, c.terrain = SPECIAL_KIND, ARCTIC
            elif e < -0.15:
                c.kind, c.terrain = SPECIAL_KIND, SEA_LANE if (x < 3 or x >= width - 3) else OCEAN
            else:
                c.kind = FOREST if rnd.random() < 0.3 else OPEN
                c.terrain = min(7, int((1 - latitude) * 6 + rnd.random() * 2.5))
                if e > 0.35:
                    c.hills, c.major = 1, 1 if e > 0.5 else 0
    # Rivers run downhill from high ground to the sea.
    for _ in range(max(4, width * height // 600)):
        x, y = rnd.randrange(width), rnd.randrange(height)
        major = rnd.random() < 0.4
        for _ in range(rnd.randrange(8, 40)):
            c = grid[y][x]
            if c.open_water():
                break
            c.river = 1
            if major and not c.hills:
                c.major = 1
            x, y = min(max(x + rnd.choice((-1, 0, 1)), 0), width - 1), min(max(y + rnd.choice((-1, 0, 1)), 0), height - 1)
    villages = []
    while len(villages) < village_count:
        x, y = rnd.randrange(width), rnd.randrange(height)
        c = grid[y][x]
        if c.kind != SPECIAL_KIND and not c.tribe:
            c.tribe = 1 + len(villages) % 8
            villages.append((c.tribe, x, y))
    return grid, villages


def write_map(path, grid, villages, tribe_names):
    width, height = len(grid[0]), len(grid)
    cells = bytes(c.byte() for row in grid for c in row)
    with open(path, "wb") as f:
        f.write(width.to_bytes(2, "little") + height.to_bytes(2, "little") + (4).to_bytes(2, "little"))
        f.write(cells + bytes(2 * len(cells)))
    lines = []
    for tribe, name in enumerate(tribe_names, start=1):
        lines.append("@" + name.upper())
        lines += ["%d,%d" % (x, y) for t, x, y in villages if t == tribe]
        lines += ["@STOP", ""]
    with open(path + "p", "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


def read_tribes(program_folder):
    """Tribe names and picture base names from kelvor.txt."""
    tribes, in_section = [], False
    with open(os.path.join(program_folder, "kelvor.txt"), encoding="latin-1") as f:
        for raw in f:
            text = raw.split(";")[0].strip()
            if text == "@INDIANS":
                in_section = True
            elif in_section and text == "@END":
                break
            elif in_section and text:
                name, base = text.split(",", 1)
                tribes.append((name, base.strip()))
    return tribes[:8]


def tileset(program_folder, tribes, out_path):
    """One row of 32 x 32 tiles: grounds, then overlays whose mask becomes
    their transparency. Returns the index of every tile by name."""
    folder = program_folder
    exists = lambda name: os.path.exists(os.path.join(folder, name))
    pairs = []  # (name, picture, mask or None)
    for name in LAND + SPECIAL:
        pairs.append((name, name + ".gif", None))
    for name in LAND:
        picture = "forest_%s.gif" % name if exists("forest_%s.gif" % name) else "forest.gif"
        mask = "forestpattern_%s.gif" % name if exists("forestpattern_%s.gif" % name) else "forestpattern.gif"
        pairs.append(("forest_" + name, picture, mask))
    for base in RELIEF + RIVER:
        for m in range(16):
            d = suffix(m)
            first = "%s_%s.gif" % (base, d)
            if exists(first):
                pairs.append(("%s%d" % (base, m), first, "%spattern_%s.gif" % (base, d)))
            else:
                pairs.append(("%s%d" % (base, m), base + ".gif", base + "pattern.gif"))
    for tribe, (_, base) in enumerate(tribes, start=1):
        pairs.append(("tribe%d" % tribe, base + ".gif", base + "pattern.gif"))

    command = ["convert"]
    for _, picture, mask in pairs:
        p = os.path.join(folder, picture)
        if mask is None:
            command += ["(", p, "-alpha", "opaque", ")"]
        else:
            command += ["(", p, "(", os.path.join(folder, mask), "-negate", ")", "-alpha", "off",
                        "-compose", "CopyOpacity", "-composite", ")"]
    command += ["+append", "PNG32:" + out_path]
    subprocess.run(command, check=True)
    return {name: index for index, (name, _, _) in enumerate(pairs)}, len(pairs)


def write_tmx(path, grid, tiles, tile_count):
    width, height = len(grid[0]), len(grid)

    def mask(x, y, joins):
        m = 0
        for bit, dx, dy in ((1, 0, -1), (4, 0, 1), (2, -1, 0), (8, 1, 0)):
            nx, ny = x + dx, y + dy
            if 0 <= nx < width and 0 <= ny < height and joins(grid[ny][nx]):
                m |= bit
        return m

    def overlays(x, y):
        """The forest, relief, river and village tile of a cell (0: none)."""
        c = grid[y][x]
        forest = relief = river = village = 0
        if c.kind == FOREST:
            forest = 1 + tiles["forest_" + LAND[c.terrain]]
        if not c.open_water():
            if c.hills:
                relief = 1 + tiles["%s%d" % (RELIEF[c.major], mask(x, y, lambda n: n.hills and n.major == c.major))]
            if c.river:
                river = 1 + tiles["%s%d" % (RIVER[c.major], mask(x, y, lambda n: n.river))]
        if c.tribe:
            village = 1 + tiles["tribe%d" % c.tribe]
        return forest, relief, river, village

    ground = [[1 + (tiles[SPECIAL[c.terrain]] if c.kind == SPECIAL_KIND else tiles[LAND[c.terrain]]) for c in row]
              for row in grid]
    own = [[overlays(x, y) for x in range(width)] for y in range(height)]
    # Nine layers: the ground, the cell's four overlays, and the four overlays
    # of the cell to its right again, so that every layer has tiles to draw.
    layers = [("ground", ground)]
    for i, name in enumerate(("forest", "relief", "river", "village")):
        layers.append((name, [[own[y][x][i] for x in range(width)] for y in range(height)]))
    for i, name in enumerate(("forest2", "relief2", "river2", "village2")):
        layers.append((name, [[own[y][(x + 1) % width][i] for x in range(width)] for y in range(height)]))

    with open(path, "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write('<map version="1.8" orientation="orthogonal" renderorder="right-down" width="%d" height="%d" '
                'tilewidth="32" tileheight="32" infinite="0" nextlayerid="%d" nextobjectid="1">\n'
                % (width, height, len(layers) + 1))
        f.write(' <tileset firstgid="1" name="arvenna" tilewidth="32" tileheight="32" tilecount="%d" columns="%d">\n'
                '  <image source="tiles.png" width="%d" height="32"/>\n </tileset>\n'
                % (tile_count, tile_count, 32 * tile_count))
        for layer_id, (name, data) in enumerate(layers, start=1):
            f.write(' <layer id="%d" name="%s" width="%d" height="%d">\n  <data encoding="csv">\n'
                    % (layer_id, name, width, height))
            f.write(",\n".join(",".join(str(g) for g in row) for row in data))
            f.write("\n  </data>\n </layer>\n")
        f.write("</map>\n")


def main():
    program_folder, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    tribes = read_tribes(program_folder)
    names = [name for name, _ in tribes]
    grid, villages = make_map(110, 109, 11, 80)
    write_map(os.path.join(out, "varied.mp"), grid, villages, names)
    tiles, count = tileset(program_folder, tribes, os.path.join(out, "tiles.png"))
    write_tmx(os.path.join(out, "varied.tmx"), grid, tiles, count)
    large, large_villages = make_map(1000, 1000, 12, 80)
    write_map(os.path.join(out, "large.mp"), large, large_villages, names)


if __name__ == "__main__":
    main()
