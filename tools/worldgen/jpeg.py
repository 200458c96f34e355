"""A small baseline JPEG writer (YCbCr, no subsampling, the standard tables of the JPEG standard's annex K).

Generated pictures are flat panels, so most 8x8 blocks are one colour: those take a fast path that only
computes the DC term, which keeps the whole run within seconds.
"""

import struct

_ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,
           7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31,
           39, 46, 53, 60, 61, 54, 47, 55, 62, 63]

_LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
           14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
           49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
_CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99,
             47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32

_DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
_DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
_AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a"
    "3435363738393a434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a929394"
    "95969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8"
    "e9eaf1f2f3f4f5f6f7f8f9fa"))
_AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a2627"
    "28292a35363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a"
    "92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6"
    "e7e8e9eaf2f3f4f5f6f7f8f9fa"))


def _quality(table, quality):
    """The table scaled for the quality, in zigzag order as the file stores it."""
    scale = 5000 // quality if quality < 50 else 200 - 2 * quality
    scaled = [min(255, max(1, (q * scale + 50) // 100)) for q in table]
    return [scaled[_ZIGZAG[i]] for i in range(64)]


def _codes(huffman):
    """Huffman code (length, bits) per symbol from the standard's count-per-length form."""
    counts, symbols = huffman
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (length, code)
            code += 1
            k += 1
        code <<= 1
    return codes


class _Bits:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def put(self, length, bits):
        self.acc = (self.acc << length) | (bits & ((1 << length) - 1))
        self.n += length
        while self.n >= 8:
            self.n -= 8
            byte = (self.acc >> self.n) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)  # byte stuffing
        self.acc &= (1 << self.n) - 1

    def flush(self):
        if self.n:
            self.put(8 - self.n, 0xFF)


def _magnitude(v):
    n = abs(v).bit_length()
    return n, (v if v >= 0 else v + (1 << n) - 1)


def _dct8(d0, d1, d2, d3, d4, d5, d6, d7):
    """One 8-point pass of the scaled floating-point DCT (Arai, Agui and Nakajima): 5 multiplications."""
    t0, t7, t1, t6 = d0 + d7, d0 - d7, d1 + d6, d1 - d6
    t2, t5, t3, t4 = d2 + d5, d2 - d5, d3 + d4, d3 - d4
    e10, e13, e11, e12 = t0 + t3, t0 - t3, t1 + t2, t1 - t2
    z1 = (e12 + e13) * 0.707106781
    o10, o11, o12 = t4 + t5, t5 + t6, t6 + t7
    z5 = (o10 - o12) * 0.382683433
    z2 = 0.541196100 * o10 + z5
    z4 = 1.306562965 * o12 + z5
    z3 = o11 * 0.707106781
    z11, z13 = t7 + z3, t7 - z3
    return (e10 + e11, z11 + z4, e13 + z1, z13 - z2, e10 - e11, z13 + z2, e13 - z1, z11 - z4)


_AAN = [1.0, 1.387039845, 1.306562965, 1.175875602, 1.0, 0.785694958, 0.541196100, 0.275899379]
_AAN_SCALE = [1.0 / (8.0 * _AAN[v] * _AAN[u]) for v in range(8) for u in range(8)]


def _fdct(block):
    """8x8 forward DCT, rows then columns, in natural order (index = 8 x vertical + horizontal frequency)."""
    rows = [_dct8(*block[y * 8:y * 8 + 8]) for y in range(8)]
    cols = [_dct8(*(rows[y][u] for y in range(8))) for u in range(8)]
    return [cols[u][v] * _AAN_SCALE[v * 8 + u] for v in range(8) for u in range(8)]


class _Component:
    def __init__(self, quant, dc, ac):
        self.quant = quant
        self.dc = _codes(dc)
        self.ac = _codes(ac)
        self.last_dc = 0

    def encode_flat(self, bits, value):
        """A one-colour block: only the DC term, then the end-of-block code."""
        self._dc(bits, int(round(value * 8.0 / self.quant[0])))
        bits.put(*self.ac[0x00])

    def _dc(self, bits, q0):
        diff = q0 - self.last_dc
        self.last_dc = q0
        n, v = _magnitude(diff)
        bits.put(*self.dc[n])
        if n:
            bits.put(n, v)

    def encode(self, bits, block):
        if min(block) == max(block):
            self.encode_flat(bits, block[0])
            return
        coeffs = _fdct(block)
        q = [int(round(coeffs[_ZIGZAG[i]] / self.quant[i])) for i in range(64)]
        self._dc(bits, q[0])
        run = 0
        for i in range(1, 64):
            if q[i] == 0:
                run += 1
                continue
            while run > 15:
                bits.put(*self.ac[0xF0])
                run -= 16
            n, v = _magnitude(q[i])
            bits.put(*self.ac[(run << 4) | n])
            bits.put(n, v)
            run = 0
        if run:
            bits.put(*self.ac[0x00])


def _segment(marker, payload):
    return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload


def _dht(table_class, table_id, huffman):
    counts, symbols = huffman
    return bytes([(table_class << 4) | table_id]) + bytes(counts) + bytes(symbols)


def _ycbcr(r, g, b):
    return (0.299 * r + 0.587 * g + 0.114 * b - 128, -0.168736 * r - 0.331264 * g + 0.5 * b,
            0.5 * r - 0.418688 * g - 0.081312 * b)


def _flat_colour(canvas, bx, by):
    """The block's one colour when all its pixels (edge pixels repeated past the border) share it."""
    w, h, px = canvas.width, canvas.height, canvas.pixels
    if bx + 8 > w or by + 8 > h:
        return None
    first = px[(by * w + bx) * 4:(by * w + bx) * 4 + 3]
    for y in range(by, by + 8):
        i = (y * w + bx) * 4
        line = px[i:i + 32]
        if line != (bytes(first) + bytes([line[3]])) * 8:
            return None
    return tuple(first)


def encode_jpeg(canvas, quality=85):
    """Encodes an RGBA canvas (alpha ignored) as a baseline JPEG."""
    w, h = canvas.width, canvas.height
    lq, cq = _quality(_LUMA_Q, quality), _quality(_CHROMA_Q, quality)
    comps = [_Component(lq, _DC_LUMA, _AC_LUMA), _Component(cq, _DC_CHROMA, _AC_CHROMA),
             _Component(cq, _DC_CHROMA, _AC_CHROMA)]
    px = canvas.pixels
    bits = _Bits()
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            flat = _flat_colour(canvas, bx, by)
            if flat is not None:
                for comp, value in zip(comps, _ycbcr(*flat)):
                    comp.encode_flat(bits, value)
                continue
            planes = ([], [], [])
            for y in range(by, by + 8):
                yy = min(y, h - 1)
                for x in range(bx, bx + 8):
                    i = (yy * w + min(x, w - 1)) * 4
                    r, g, b = px[i], px[i + 1], px[i + 2]
                    for plane, value in zip(planes, _ycbcr(r, g, b)):
                        plane.append(value)
            for comp, plane in zip(comps, planes):
                comp.encode(bits, plane)
    bits.flush()
    sof = struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1])
    sos = bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0])
    return (b"\xff\xd8" + _segment(0xE0, b"JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00") +
            _segment(0xDB, bytes([0]) + bytes(lq) + bytes([1]) + bytes(cq)) + _segment(0xC0, sof) +
            _segment(0xC4, _dht(0, 0, _DC_LUMA) + _dht(1, 0, _AC_LUMA) + _dht(0, 1, _DC_CHROMA) +
                     _dht(1, 1, _AC_CHROMA)) + _segment(0xDA, sos) + bytes(bits.out) + b"\xff\xd9")
