#!/usr/bin/env python3
"""Writes the sample map shown in the README: a coast with arctic in the
north, the lands by latitude, woods, a mountain range with hills, rivers
running to the sea and villages of all eight tribes.

Usage: sample_map.py <map.mp>   (the village file <map.mpp> is written beside it)
"""
import math
import random
import struct
import sys

WIDTH, HEIGHT = 48, 36
TRIBES = ["VENNARI", "OSKELI", "MARHU", "TIRVANI", "QUESSA", "DORRAK", "SULIME", "HALDUNE"]
TUNDRA, DESERT, PLAINS, PRARIE, GRASSLAND, SAVANNAH, MARSH, SWAMP = range(8)
ARCTIC, OCEAN, SEALANE = range(3)

rng = random.Random(15)
phase = [rng.uniform(0, 6.28) for _ in range(12)]


def noise(x, y, k):
    return (math.sin(x * 0.47 + phase[k]) + math.sin(y * 0.41 + phase[k + 1])
            + math.sin((x + y) * 0.29 + phase[k + 2]) + 0.6 * math.sin((x - y) * 0.63 + phase[k + 3])) / 3.6


class Cell:
    def __init__(self):
        self.terrain, self.kind, self.hills, self.river, self.major = PLAINS, 0, False, False, 0

    def byte(self):
        b = self.terrain
        if self.kind:
            b += (self.kind | 1) * 8
        return b + 32 * self.hills + 64 * self.river + 128 * self.major


grid = [[Cell() for _ in range(WIDTH)] for _ in range(HEIGHT)]


def is_sea(x, y):
    return grid[y][x].kind == 2 and grid[y][x].terrain != ARCTIC


LANDS = [[TUNDRA, TUNDRA, MARSH], [PLAINS, GRASSLAND, MARSH], [PRARIE, GRASSLAND, SWAMP],
         [DESERT, SAVANNAH, SWAMP]]
for y in range(HEIGHT):
    for x in range(WIDTH):
        c = grid[y][x]
        coast = 2.5 + 2 * noise(x, y, 0)
        bay = (x - 40) ** 2 + (y - 31) ** 2 < 30 + 25 * noise(x, y, 1)
        if x < coast or bay:
            c.kind, c.terrain = 2, (SEALANE if x < coast - 2.5 else OCEAN)
            continue
        if y < 1 + 1.5 * noise(x, y, 2):
            c.kind, c.terrain = 2, ARCTIC
            continue
        warmth = min(3, max(0, int(4 * (y / HEIGHT + 0.35 * noise(x, y, 3)))))
        wet = noise(x, y, 4)
        c.terrain = LANDS[warmth][0 if wet < -0.1 else (1 if wet < 0.4 else 2)]
        if noise(x, y, 5) > 0.3:
            c.kind = 1

# A mountain range running from the north-east to the middle, with hills
# along its feet, and a few hill country patches.
for t in range(40):
    fx = 30 - t * 0.3 + 2 * math.sin(t * 0.3)
    fy = 3 + t * 0.5
    for dx in range(-2, 3):
        for dy in range(-2, 3):
            x, y = int(fx + dx), int(fy + dy)
            if 0 <= x < WIDTH and 0 <= y < HEIGHT and grid[y][x].kind != 2:
                d = abs(dx) + abs(dy)
                if d <= 1:
                    grid[y][x].hills, grid[y][x].major = True, 1
                elif d <= 2 and not (grid[y][x].hills and grid[y][x].major):
                    grid[y][x].hills, grid[y][x].major = True, 0
for y in range(HEIGHT):
    for x in range(WIDTH):
        if grid[y][x].kind != 2 and noise(x, y, 6) > 0.55 and not grid[y][x].hills:
            grid[y][x].hills = True


# Rivers from the range to the sea: runs westward and southward, never back,
# so that a river never runs beside itself.
def run_river(x, y, major, seed):
    r = random.Random(seed)
    own = set()
    while True:
        grid[y][x].river = True
        own.add((x, y))
        if major and not grid[y][x].hills:
            grid[y][x].major = 1
        if is_sea(x, y) or x == 0 or y == HEIGHT - 1:
            return
        # Flow into a river met on the way instead of running beside it.
        for nx, ny in ((x - 1, y), (x, y + 1), (x + 1, y), (x, y - 1)):
            if 0 <= nx < WIDTH and 0 <= ny < HEIGHT and grid[ny][nx].river and (nx, ny) not in own:
                return
        if r.random() < 0.6:
            x -= 1
        else:
            y += 1


for (x, y, major, seed) in [(26, 6, False, 1), (24, 13, True, 2), (21, 19, False, 3), (30, 22, False, 4), (12, 8, False, 5)]:
    run_river(x, y, major, seed)

villages = {t: [] for t in range(8)}
spots = [(8, 4), (17, 3), (13, 11), (5, 9), (9, 15), (16, 8), (18, 13), (7, 12),
         (30, 10), (40, 6), (36, 16), (44, 12), (12, 24), (24, 27), (32, 25), (20, 32)]
for i, (x, y) in enumerate(spots):
    if not is_sea(x, y):
        villages[i % 8].append((x, y))

path = sys.argv[1]
with open(path, "wb") as f:
    f.write(struct.pack("<hhh", WIDTH, HEIGHT, 4))
    f.write(bytes(c.byte() for row in grid for c in row))
    f.write(bytes(2 * WIDTH * HEIGHT))
with open(path + "p", "wb") as f:
    for t, name in enumerate(TRIBES):
        lines = ["@" + name] + [f"{x},{y}" for x, y in villages[t]] + ["@STOP", ""]
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))
