#!/usr/bin/env python3
# Draws the fibsum icon (Fibonacci squares 1,1,2,3,5,8 with a quarter-circle spiral, 32x32, 16-colour palette) and writes fibsum.xpm/.ico/.png/.svg next to this script; re-running reproduces them byte for byte.

import os
import struct
import zlib

SIZE = 32

# The classic 16-colour Windows palette, in its usual index order.  The .ico
# carries all sixteen entries; the other formats list only the colours used.
VGA = [
    ("black", (0x00, 0x00, 0x00)),
    ("maroon", (0x80, 0x00, 0x00)),
    ("green", (0x00, 0x80, 0x00)),
    ("olive", (0x80, 0x80, 0x00)),
    ("navy", (0x00, 0x00, 0x80)),
    ("purple", (0x80, 0x00, 0x80)),
    ("teal", (0x00, 0x80, 0x80)),
    ("silver", (0xC0, 0xC0, 0xC0)),
    ("grey", (0x80, 0x80, 0x80)),
    ("red", (0xFF, 0x00, 0x00)),
    ("lime", (0x00, 0xFF, 0x00)),
    ("yellow", (0xFF, 0xFF, 0x00)),
    ("blue", (0x00, 0x00, 0xFF)),
    ("fuchsia", (0xFF, 0x00, 0xFF)),
    ("aqua", (0x00, 0xFF, 0xFF)),
    ("white", (0xFF, 0xFF, 0xFF)),
]
VGA_INDEX = {name: i for i, (name, _) in enumerate(VGA)}
VGA_RGB = dict(VGA)

OUTLINE = "black"
SPIRAL = "maroon"

# The tiling, in Fibonacci units: squares of side 8, 5, 3, 2, 1, 1 filling a
# 13x8 rectangle, each followed by the corner its spiral arc turns around
# and the corners where the arc starts and ends (clockwise on screen).  The
# two unit squares are too small to hold an arc; the spiral ends in the 2.
#          (x,  y, side)  fill       centre   start    end
TILES = [
    ((0, 0, 8), "yellow", (8, 8), (0, 8), (8, 0)),
    ((8, 0, 5), "aqua", (8, 5), (8, 0), (13, 5)),
    ((10, 5, 3), "lime", (10, 5), (13, 5), (10, 8)),
    ((8, 6, 2), "fuchsia", (10, 6), (10, 8), (8, 6)),
    ((8, 5, 1), "red", None, None, None),
    ((9, 5, 1), "blue", None, None, None),
]

# Two pixels per unit keeps every square exactly square with 1-pixel shared
# outlines: the 13x8 rectangle becomes 27x17 pixels, centred in 32x32.
UNIT = 2
LEFT = (SIZE - (13 * UNIT + 1)) // 2
TOP = (SIZE - (8 * UNIT + 1)) // 2


def px(u, origin):
    """Pixel column (or row) of the outline at unit coordinate u."""
    return origin + UNIT * u


def square_box(x, y, side):
    """Pixel bounds of a square including its outline: x0, y0, x1, y1 inclusive."""
    return px(x, LEFT), px(y, TOP), px(x + side, LEFT), px(y + side, TOP)


def draw():
    """The picture as rows of colour names, None for transparent."""
    img = [[None] * SIZE for _ in range(SIZE)]

    for (x, y, side), fill, _, _, _ in TILES:
        x0, y0, x1, y1 = square_box(x, y, side)
        for r in range(y0, y1 + 1):
            for c in range(x0, x1 + 1):
                img[r][c] = fill

    # The arc in each square runs one pixel inside the outline: radius
    # side*UNIT - 1 around the centre of the corner pixel.  A pixel is on it
    # when its centre lies within half a pixel of that radius (checked in
    # integers, in quarter-pixel squared units).
    for (x, y, side), _, centre, _, _ in TILES:
        if centre is None:
            continue
        x0, y0, x1, y1 = square_box(x, y, side)
        cx, cy = px(centre[0], LEFT), px(centre[1], TOP)
        radius = side * UNIT - 1
        inner, outer = (2 * radius - 1) ** 2, (2 * radius + 1) ** 2
        for r in range(y0, y1 + 1):
            for c in range(x0, x1 + 1):
                d4 = 4 * ((c - cx) ** 2 + (r - cy) ** 2)
                if inner <= d4 < outer:
                    img[r][c] = SPIRAL

    for (x, y, side), _, _, _, _ in TILES:
        x0, y0, x1, y1 = square_box(x, y, side)
        for r in range(y0, y1 + 1):
            for c in range(x0, x1 + 1):
                if c in (x0, x1) or r in (y0, y1):
                    img[r][c] = OUTLINE
    return img


def used_colours(img):
    """Colour names present in the picture, in palette order."""
    present = {p for row in img for p in row if p is not None}
    names = [name for name, _ in VGA if name in present]
    assert len(present) == len(names), "colour outside the 16-colour palette"
    return names


def hex_rgb(name):
    return "#%02X%02X%02X" % VGA_RGB[name]


def write_xpm(img, path):
    names = used_colours(img)
    keys = {None: " "}
    for i, name in enumerate(names):
        keys[name] = "abcdefghijklmnop"[i]
    assert len(keys) <= 16
    lines = ["/* XPM */", "static const char *const fibsum_xpm[] = {"]
    lines.append('"%d %d %d 1",' % (SIZE, SIZE, len(keys)))
    lines.append('"  c None",')
    for name in names:
        lines.append('"%s c %s",' % (keys[name], hex_rgb(name)))
    rows = ['"%s"' % "".join(keys[p] for p in row) for row in img]
    lines.append(",\n".join(rows))
    lines.append("};")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def write_ico(img, path):
    """One 32x32 image, 4 bits per pixel, with the 1-bit transparency mask."""
    xor_rows = []
    and_rows = []
    for row in reversed(img):  # DIBs are stored bottom-up
        idx = [VGA_INDEX[p] if p is not None else 0 for p in row]
        xor_rows.append(bytes((idx[i] << 4) | idx[i + 1] for i in range(0, SIZE, 2)))
        bits = 0
        for p in row:
            bits = (bits << 1) | (1 if p is None else 0)
        and_rows.append(bits.to_bytes(SIZE // 8, "big"))
    xor = b"".join(xor_rows)  # 16 bytes a row, already a multiple of 4
    mask = b"".join(and_rows)  # 4 bytes a row, already a multiple of 4

    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # biSize
        SIZE,  # biWidth
        SIZE * 2,  # biHeight: colour bitmap plus mask
        1,  # biPlanes
        4,  # biBitCount
        0,  # biCompression: BI_RGB
        len(xor) + len(mask),  # biSizeImage
        0,
        0,
        0,  # biClrUsed: all 16
        0,
    )
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for _, (r, g, b) in VGA)
    image = header + palette + xor + mask

    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack(
        "<BBBBHHII",
        SIZE,  # width
        SIZE,  # height
        16,  # colours in the palette
        0,
        1,  # planes
        4,  # bits per pixel
        len(image),
        6 + 16,  # offset of the image
    )
    with open(path, "wb") as f:
        f.write(icondir + entry + image)


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(img, path):
    """Indexed colour, 4 bits per pixel; entry 0 is the transparent one."""
    names = used_colours(img)
    index = {None: 0}
    for i, name in enumerate(names, 1):
        index[name] = i
    assert len(index) <= 16
    plte = b"\0\0\0" + b"".join(bytes(VGA_RGB[n]) for n in names)
    trns = b"\0"
    raw = bytearray()
    for row in img:
        raw.append(0)  # filter: none
        idx = [index[p] for p in row]
        raw.extend((idx[i] << 4) | idx[i + 1] for i in range(0, SIZE, 2))
    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)
    data = (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", ihdr)
        + png_chunk(b"PLTE", plte)
        + png_chunk(b"tRNS", trns)
        + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + png_chunk(b"IEND", b"")
    )
    with open(path, "wb") as f:
        f.write(data)


def fmt(v):
    """A coordinate without a trailing .0."""
    return ("%g" % v) if v != int(v) else str(int(v))


def write_svg(path):
    """The same shapes on the 32x32 pixel grid: outlines and the spiral are
    1 unit wide strokes centred on the middle of the pixels they cover."""
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
        "  <title>fibsum</title>",
        '  <g shape-rendering="crispEdges">',
    ]
    boxes = []
    for (x, y, side), fill, _, _, _ in TILES:
        x0, y0, x1, y1 = square_box(x, y, side)
        boxes.append((x0, y0, x1, y1))
        out.append(
            '    <rect x="%s" y="%s" width="%d" height="%d" fill="%s"/>'
            % (fmt(x0 + 0.5), fmt(y0 + 0.5), x1 - x0, y1 - y0, hex_rgb(fill))
        )
    out.append("  </g>")
    arcs = []
    for (x, y, side), _, centre, start, end in TILES:
        if centre is None:
            continue
        cx, cy = px(centre[0], LEFT) + 0.5, px(centre[1], TOP) + 0.5
        radius = side * UNIT - 1

        def on_arc(corner):
            dx = (corner[0] - centre[0]) // side
            dy = (corner[1] - centre[1]) // side
            return cx + dx * radius, cy + dy * radius

        (sx, sy), (ex, ey) = on_arc(start), on_arc(end)
        arcs.append(
            "M%s %s A%d %d 0 0 1 %s %s"
            % (fmt(sx), fmt(sy), radius, radius, fmt(ex), fmt(ey))
        )
    out.append(
        '  <path d="%s" fill="none" stroke="%s" stroke-width="1"/>'
        % (" ".join(arcs), hex_rgb(SPIRAL))
    )
    out.append(
        '  <g fill="none" stroke="%s" stroke-width="1" shape-rendering="crispEdges">'
        % hex_rgb(OUTLINE)
    )
    for x0, y0, x1, y1 in boxes:
        out.append(
            '    <rect x="%s" y="%s" width="%d" height="%d"/>'
            % (fmt(x0 + 0.5), fmt(y0 + 0.5), x1 - x0, y1 - y0)
        )
    out.append("  </g>")
    out.append("</svg>")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    img = draw()
    write_xpm(img, os.path.join(here, "fibsum.xpm"))
    write_ico(img, os.path.join(here, "fibsum.ico"))
    write_png(img, os.path.join(here, "fibsum.png"))
    write_svg(os.path.join(here, "fibsum.svg"))


if __name__ == "__main__":
    main()
