"""A tiny RGBA canvas with flat shapes, borders and a built-in 5x7 bitmap font, written as PNG with zlib."""

import struct
import zlib

# 5x7 glyphs, one string of 7 rows per character; '#' is ink. Lower case is drawn as upper case.
_GLYPHS = {
    "A": ".###.#...##...#######...##...##...#",
    "B": "####.#...##...#####.#...##...#####.",
    "C": ".###.#...##....#....#....#...#.###.",
    "D": "####.#...##...##...##...##...#####.",
    "E": "######....#....####.#....#....#####",
    "F": "######....#....####.#....#....#....",
    "G": ".###.#...##....#.####...##...#.####",
    "H": "#...##...##...#######...##...##...#",
    "I": ".###...#....#....#....#....#...###.",
    "J": "..###...#....#....#....#.#..#..##..",
    "K": "#...##..#.#.#..##...#.#..#..#.#...#",
    "L": "#....#....#....#....#....#....#####",
    "M": "#...###.###.#.##...##...##...##...#",
    "N": "#...###..##.#.##..###...##...##...#",
    "O": ".###.#...##...##...##...##...#.###.",
    "P": "####.#...##...#####.#....#....#....",
    "Q": ".###.#...##...##...##.#.##..#..##.#",
    "R": "####.#...##...#####.#.#..#..#.#...#",
    "S": ".#####....#.....###.....#....#####.",
    "T": "#####..#....#....#....#....#....#..",
    "U": "#...##...##...##...##...##...#.###.",
    "V": "#...##...##...##...##...#.#.#...#..",
    "W": "#...##...##...##.#.##.#.##.#.#.#.#.",
    "X": "#...##...#.#.#...#...#.#.#...##...#",
    "Y": "#...##...#.#.#...#....#....#....#..",
    "Z": "#####....#...#...#...#...#....#####",
    "0": ".###.#...##..###.#.###..##...#.###.",
    "1": "..#...##....#....#....#....#...###.",
    "2": ".###.#...#....#...#...#...#...#####",
    "3": "#####...#...#.....#.....##...#.###.",
    "4": "...#...##..#.#.#..#.#####...#....#.",
    "5": "######....####.....#....##...#.###.",
    "6": "..##..#...#....####.#...##...#.###.",
    "7": "#####....#...#...#...#....#....#...",
    "8": ".###.#...##...#.###.#...##...#.###.",
    "9": ".###.#...##...#.####....#...#..##..",
    " ": "...................................",
    ".": "..............................#....",
    ",": ".........................#...#.....",
    ":": "......##...##.......##...##........",
    "-": "...............###.................",
    "+": ".......#....#..#####..#....#.......",
    "/": "....#....#...#...#...#...#....#....",
    ">": "#.....#.....#.....#...#...#...#....",
    "<": "....#...#...#...#.....#.....#.....#",
    "'": "..#....#...........................",
    "!": "..#....#....#....#....#.........#..",
    "?": ".###.#...#....#...#...#.........#..",
    "(": "...#...#...#....#....#.....#.....#.",
    ")": ".#.....#.....#....#....#...#...#...",
    "%": "##...##..#...#...#...#...#..##...##",
    "#": ".#.#..#.#.#####.#.#.#####.#.#..#.#.",
    "_": "..............................#####",
    "*": ".....#.#.#.###.#####.###.#.#.#.....",
}


def _glyph(ch):
    g = _GLYPHS.get(ch.upper(), _GLYPHS["?"])
    return g.ljust(35, ".")[:35]


def line_cells(x0, y0, x1, y1):
    """Bresenham: the cells from one end to the other, each step to one of the eight neighbour cells."""
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    cells = []
    while True:
        cells.append((x0, y0))
        if x0 == x1 and y0 == y1:
            return cells
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


class Canvas:
    def __init__(self, width, height, color=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(color) * (width * height))

    def set(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            self.pixels[i:i + 4] = bytes(color)

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.pixels[i:i + 4])

    def fill_rect(self, x, y, w, h, color):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        row = bytes(color) * max(0, x1 - x0)
        for yy in range(y0, y1):
            i = (yy * self.width + x0) * 4
            self.pixels[i:i + len(row)] = row

    def border(self, x, y, w, h, color, thickness=1):
        t = thickness
        self.fill_rect(x, y, w, t, color)
        self.fill_rect(x, y + h - t, w, t, color)
        self.fill_rect(x, y, t, h, color)
        self.fill_rect(x + w - t, y, t, h, color)

    def disc(self, cx, cy, r, color):
        for yy in range(cy - r, cy + r + 1):
            for xx in range(cx - r, cx + r + 1):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r:
                    self.set(xx, yy, color)

    def line(self, x0, y0, x1, y1, color):
        for x, y in line_cells(x0, y0, x1, y1):
            self.set(x, y, color)

    def text(self, x, y, s, color, scale=1):
        for n, ch in enumerate(s):
            g = _glyph(ch)
            for r in range(7):
                for c in range(5):
                    if g[r * 5 + c] == "#":
                        self.fill_rect(x + (n * 6 + c) * scale, y + r * scale, scale, scale, color)

    @staticmethod
    def text_width(s, scale=1):
        return max(0, len(s) * 6 - 1) * scale

    def caption(self, s, color, scale=None):
        """Centres a caption, shrinking the scale until it fits."""
        if scale is None:
            scale = max(1, min(self.height // 12, 4))
        while scale > 1 and self.text_width(s, scale) > self.width - 4:
            scale -= 1
        w = self.text_width(s, scale)
        self.text((self.width - w) // 2, (self.height - 7 * scale) // 2, s, color, scale)

    def blit(self, other, x, y):
        for yy in range(other.height):
            if 0 <= y + yy < self.height:
                x0 = max(0, x)
                x1 = min(self.width, x + other.width)
                if x1 <= x0:
                    continue
                src = (yy * other.width + (x0 - x)) * 4
                dst = ((y + yy) * self.width + x0) * 4
                n = (x1 - x0) * 4
                self.pixels[dst:dst + n] = other.pixels[src:src + n]

    def png(self):
        raw = bytearray()
        stride = self.width * 4
        for y in range(self.height):
            raw.append(0)
            raw += self.pixels[y * stride:(y + 1) * stride]
        return encode_png(self.width, self.height, bytes(raw))


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(width, height, filtered_rows):
    """8-bit RGBA, rows already prefixed with filter type 0; no time or text chunks, so output is stable."""
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(filtered_rows, 9)) +
            _chunk(b"IEND", b""))


def labelled(width, height, caption, fill, edge=(20, 20, 20, 255), ink=(255, 255, 255, 255)):
    """The house look of every generated picture: a flat panel, a border and a readable caption."""
    c = Canvas(width, height, fill)
    c.border(0, 0, width, height, edge, max(1, min(width, height) // 24))
    if caption:
        c.caption(caption, ink)
    return c
