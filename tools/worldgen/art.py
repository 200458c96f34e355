"""Drawing helpers for the painted pictures: seeded noise fields, shading, and the hand-over between Pillow
images, numpy arrays and the canvas that writes the PNG files.

Every random value comes from Python's own seeded generator (its sequence is fixed across versions), numpy
only combines them, and Pillow draws with antialiasing by supersampling: the same inputs give the same bytes.
"""

import io
import random

import numpy as np
from PIL import Image, ImageDraw

from png import Canvas


def value_noise(width, height, cell, seed):
    """Smooth noise in [0, 1]: random values on a lattice of `cell` pixels, blended with a smoothstep."""
    rnd = random.Random(seed)
    gw, gh = width // cell + 3, height // cell + 3
    lattice = np.array([rnd.random() for _ in range(gw * gh)], dtype=np.float64).reshape(gh, gw)
    ys = np.arange(height, dtype=np.float64) / cell
    xs = np.arange(width, dtype=np.float64) / cell
    y0, x0 = ys.astype(np.int64), xs.astype(np.int64)
    fy, fx = ys - y0, xs - x0
    fy = fy * fy * (3 - 2 * fy)
    fx = fx * fx * (3 - 2 * fx)
    rows0, rows1 = lattice[y0], lattice[y0 + 1]
    top = rows0[:, x0] + (rows0[:, x0 + 1] - rows0[:, x0]) * fx
    bottom = rows1[:, x0] + (rows1[:, x0 + 1] - rows1[:, x0]) * fx
    return top + (bottom - top) * fy[:, None]


def fractal_noise(width, height, base, seed, octaves=5):
    """Octaves of value noise, each half the size and weight of the one before, scaled to [0, 1]."""
    total = np.zeros((height, width))
    weight = 0.0
    amplitude = 1.0
    cell = base
    for k in range(octaves):
        if cell < 2:
            break
        total += amplitude * value_noise(width, height, cell, seed * 31 + k)
        weight += amplitude
        amplitude *= 0.5
        cell //= 2
    return total / weight


def hill_shade(height, relief, light=(-1.0, -1.0, 1.6)):
    """Lambert light of a height field lit from the north-west, 1 on flat ground."""
    dy, dx = np.gradient(height * relief)
    lx, ly, lz = light
    norm = (lx * lx + ly * ly + lz * lz) ** 0.5
    shade = (-dx * lx - dy * ly + lz) / (np.sqrt(dx * dx + dy * dy + 1.0) * norm)
    flat = lz / norm
    return shade / flat


def mix(a, b, t):
    """Colours a and b (arrays ... x 3) blended by t (array broadcast over the channels)."""
    t = t[..., None] if np.ndim(t) else t
    if isinstance(b, tuple):
        b = b[:3]
    return a + (np.asarray(b, dtype=np.float64) - a) * t


def colour_field(shape, colour):
    return np.broadcast_to(np.asarray(colour[:3], dtype=np.float64), shape + (3,)).copy()


def to_image(rgb, alpha=None):
    """A float RGB array (0..255) and an optional alpha (0..1 or 0..255) as an RGBA Pillow image."""
    h, w = rgb.shape[:2]
    out = np.empty((h, w, 4), dtype=np.uint8)
    out[..., :3] = np.clip(np.rint(rgb), 0, 255).astype(np.uint8)
    if alpha is None:
        out[..., 3] = 255
    else:
        a = np.asarray(alpha, dtype=np.float64)
        if a.max(initial=0) <= 1.0:
            a = a * 255
        out[..., 3] = np.clip(np.rint(a), 0, 255).astype(np.uint8)
    return Image.fromarray(out, "RGBA")


def to_canvas(image):
    """A Pillow image as the canvas the PNG writer and the atlases use."""
    image = image.convert("RGBA")
    c = Canvas(image.width, image.height)
    c.pixels = bytearray(image.tobytes())
    return c


def from_canvas(canvas):
    return Image.frombytes("RGBA", (canvas.width, canvas.height), bytes(canvas.pixels))


def jpeg(image, quality=90):
    """Baseline JPEG without metadata: Pillow's encoder with fixed settings gives the same bytes each run."""
    buf = io.BytesIO()
    image.convert("RGB").save(buf, "JPEG", quality=quality, optimize=False, progressive=False, subsampling=0)
    return buf.getvalue()


class Painter:
    """A layer drawn `scale` times larger and shrunk at the end, so edges come out smooth. Coordinates are
    given in the final picture's pixels."""

    def __init__(self, width, height, scale=4, background=(0, 0, 0, 0), unit=1.0, origin=(0.0, 0.0)):
        """unit and origin: drawing coordinates x map to picture pixels origin + x * unit (a figure drawn
        in its own units at any size)."""
        self.width, self.height = width, height
        self.image = Image.new("RGBA", (width * scale, height * scale), background)
        self.draw = ImageDraw.Draw(self.image)
        self.pixel = scale
        self.scale = scale * unit
        self.ox, self.oy = origin[0] * scale, origin[1] * scale

    def _p(self, points):
        s = self.scale
        return [(self.ox + x * s, self.oy + y * s) for x, y in points]

    def polygon(self, points, fill, outline=None, width=1.0):
        self.draw.polygon(self._p(points), fill=fill)
        if outline is not None:
            pts = self._p(points)
            self.draw.line(pts + pts[:1], fill=outline, width=max(1, round(width * self.scale)), joint="curve")

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=1.0):
        (a, b), (c, d) = self._p([(x0, y0), (x1, y1)])
        self.draw.ellipse((a, b, c, d), fill=fill, outline=outline,
                          width=max(1, round(width * self.scale)) if outline is not None else 0)

    def circle(self, cx, cy, r, fill, outline=None, width=1.0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def rect(self, x0, y0, x1, y1, fill, outline=None, width=1.0):
        (a, b), (c, d) = self._p([(x0, y0), (x1, y1)])
        self.draw.rectangle((a, b, c - 1, d - 1), fill=fill, outline=outline,
                            width=max(1, round(width * self.scale)) if outline is not None else 0)

    def chord(self, x0, y0, x1, y1, start, end, fill):
        (a, b), (c, d) = self._p([(x0, y0), (x1, y1)])
        self.draw.chord((a, b, c, d), start, end, fill=fill)

    def arc(self, x0, y0, x1, y1, start, end, fill, width=1.0):
        (a, b), (c, d) = self._p([(x0, y0), (x1, y1)])
        self.draw.arc((a, b, c, d), start, end, fill=fill, width=max(1, round(width * self.scale)))

    def line(self, points, fill, width=1.0):
        self.draw.line(self._p(points), fill=fill, width=max(1, round(width * self.scale)), joint="curve")
        r = width * self.scale / 2
        if r >= 2:
            for x, y in self._p([points[0], points[-1]]):
                self.draw.ellipse((x - r, y - r, x + r, y + r), fill=fill)

    def result(self):
        # Shrunk premultiplied, so see-through pixels lend no colour to the edges.
        small = self.image.convert("RGBa").resize((self.width, self.height), Image.LANCZOS)
        return small.convert("RGBA")


def shade(colour, factor):
    """A colour made lighter (factor above 1) or darker, keeping its alpha."""
    r, g, b = (max(0, min(255, round(v * factor))) for v in colour[:3])
    return (r, g, b) + tuple(colour[3:4])


def tileable_noise(size, cell, seed):
    """Value noise on a square that wraps at its edges, so the picture tiles without seams."""
    rnd = random.Random(seed)
    n = max(1, size // cell)
    lattice = np.array([rnd.random() for _ in range(n * n)], dtype=np.float64).reshape(n, n)
    t = np.arange(size, dtype=np.float64) * n / size
    i0 = t.astype(np.int64)
    f = t - i0
    f = f * f * (3 - 2 * f)
    i1 = (i0 + 1) % n
    i0 = i0 % n
    rows0, rows1 = lattice[i0], lattice[i1]
    top = rows0[:, i0] + (rows0[:, i1] - rows0[:, i0]) * f
    bottom = rows1[:, i0] + (rows1[:, i1] - rows1[:, i0]) * f
    return top + (bottom - top) * f[:, None]


def tileable_fractal(size, base, seed, octaves=4):
    total = np.zeros((size, size))
    weight, amplitude, cell = 0.0, 1.0, base
    for k in range(octaves):
        if cell < 2:
            break
        total += amplitude * tileable_noise(size, cell, seed * 31 + k)
        weight += amplitude
        amplitude *= 0.5
        cell //= 2
    return total / weight
