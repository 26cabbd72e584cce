#!/usr/bin/env python3
"""Draws the tool's own pictures: the main window's background, title bar and repair picture,
the title bar's button bitmaps (close, minimise, settings in
their hover, normal, pressed and disabled looks; the corners in the key colour that the window
region leaves out) and the icons (program, tick boxes, the repair pen in three looks).

Writes 24-bit BMP files and PNG files with alpha into res/pictures/ (or the folder given)."""
import math
import os
import struct
import sys
import zlib

KEY_TEAL = (0, 128, 128)


def bmp_bytes(pixels, width, height):
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixels[y][x][:3]
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


def png_bytes(pixels, width, height):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(pixels[y][x])
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def canvas(width, height, colour):
    return [[colour for _ in range(width)] for _ in range(height)]


def mix(a, b, t):
    return tuple(int(round(a[i] * (1 - t) + b[i] * t)) for i in range(len(a)))


def title_button(kind, look):
    width, height = 30, 22
    faces = {"hover": (70, 130, 200), "normal": (38, 84, 150), "pressed": (20, 50, 100), "disabled": (150, 150, 150)}
    face = faces[look]
    ink = (255, 255, 255) if look != "disabled" else (210, 210, 210)
    if kind == "close" and look == "hover":
        face = (210, 60, 50)
    px = canvas(width, height, face)
    # Rounded corners in the key colour: the window region leaves them out.
    for y in range(height):
        for x in range(width):
            for cx, cy in ((2, 2), (width - 3, 2), (2, height - 3), (width - 3, height - 3)):
                if (x < 2 or x > width - 3) and (y < 2 or y > height - 3) and (x - cx) ** 2 + (y - cy) ** 2 > 4:
                    px[y][x] = KEY_TEAL
    mx, my = width // 2, height // 2
    if kind == "close":
        for d in range(-5, 6):
            for t in (0, 1):
                px[my + d][mx + d - t] = ink
                px[my + d][mx - d - t] = ink
    elif kind == "minimize":
        for x in range(mx - 6, mx + 6):
            px[my + 4][x] = ink
            px[my + 5][x] = ink
    else:  # settings: a cog
        for y in range(height):
            for x in range(width):
                dx, dy = x - mx + 0.5, y - my + 0.5
                r = math.hypot(dx, dy)
                angle = math.atan2(dy, dx)
                tooth = 6.5 if math.cos(angle * 8) > 0.3 else 5.0
                if 2.2 < r < tooth:
                    px[y][x] = ink
    return px


def icon(kind, size=24):
    clear = (0, 0, 0, 0)
    px = canvas(size, size, clear)

    def put(x, y, c):
        if 0 <= x < size and 0 <= y < size:
            px[y][x] = c

    if kind.startswith("tick"):
        border, fill = (90, 90, 90, 255), (255, 255, 255, 255)
        for y in range(4, size - 4):
            for x in range(4, size - 4):
                edge = x in (4, size - 5) or y in (4, size - 5)
                put(x, y, border if edge else fill)
        if kind == "tick-checked":
            green = (30, 150, 60, 255)
            for i in range(4):
                for t in range(2):
                    put(7 + i, 11 + i + t, green)
            for i in range(8):
                for t in range(2):
                    put(11 + i, 14 - i + t, green)
    elif kind.startswith("pen"):
        # A pen lying from the lower left (its tip) to the upper right: a shaft four pixels wide
        # in the look's colour, in a dark outline that shows it on white and on a highlight alike.
        colour = {"pen": (40, 110, 200, 255), "pen-grey": (150, 150, 150, 255),
                  "pen-highlight": (255, 255, 255, 255)}[kind]
        dark = (45, 45, 45, 255)
        ax, ay, bx, by = 3.0, size - 3.0, size - 3.0, 3.0
        length = math.hypot(bx - ax, by - ay)
        dx, dy = (bx - ax) / length, (by - ay) / length
        tip = 6.0
        for y in range(size):
            for x in range(size):
                px_, py_ = x + 0.5 - ax, y + 0.5 - ay
                along = px_ * dx + py_ * dy
                across = abs(-px_ * dy + py_ * dx)
                if along < 0 or along > length:
                    continue
                if along < tip:
                    if across <= 3.0 * along / tip:
                        put(x, y, dark)
                elif across <= 2.0 and along < length - 1.0:
                    put(x, y, colour)
                elif across <= 3.0:
                    put(x, y, dark)
    else:  # the program: a camera lens on a blue disc
        for y in range(size):
            for x in range(size):
                r = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5)
                if r < size / 2 - 0.5:
                    put(x, y, (38, 84, 150, 255))
                if r < size / 4:
                    put(x, y, (230, 240, 255, 255))
                if r < size / 8:
                    put(x, y, (20, 30, 60, 255))
    return px


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "res", "pictures")
    os.makedirs(out, exist_ok=True)
    names = {"close": "Close", "minimize": "Minimize", "settings": "Settings"}
    looks = {"hover": "Hover", "normal": "Normal", "pressed": "Pressed", "disabled": "Disabled"}
    for kind, name in names.items():
        for look, suffix in looks.items():
            if look == "disabled" and kind != "settings":
                continue
            with open(os.path.join(out, name + suffix + ".bmp"), "wb") as f:
                f.write(bmp_bytes(title_button(kind, look), 30, 22))
    icons = {"Quillfen.png": ("program", 32), "TickEmpty.png": ("tick-empty", 24), "TickChecked.png": ("tick-checked", 24),
             "Pen.png": ("pen", 24), "PenGrey.png": ("pen-grey", 24), "PenHighlight.png": ("pen-highlight", 24)}
    # The main window's background (stretched over it), its title bar (stretched to 73 pixels
    # high) and the repair picture with its alpha channel.
    width, height = 64, 64
    background = [[mix((250, 251, 253), (226, 232, 242), y / (height - 1)) for _ in range(width)] for y in range(height)]
    with open(os.path.join(out, "DLG_BKGROUND.bmp"), "wb") as f:
        f.write(bmp_bytes(background, width, height))
    bar_height = 73
    bar = [[mix((52, 104, 176), (24, 58, 112), y / (bar_height - 1)) for _ in range(width)] for y in range(bar_height)]
    with open(os.path.join(out, "DLG_TITLE_BAR.bmp"), "wb") as f:
        f.write(bmp_bytes(bar, width, bar_height))
    size = 40
    repair = canvas(size, size, (0, 0, 0, 0))
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5)
            if r < size / 2 - 1:
                repair[y][x] = (255, 255, 255, 230)
            if size / 2 - 7 < r < size / 2 - 3:
                repair[y][x] = (250, 170, 40, 255)
    for i in range(8, size - 8):
        for t in range(-1, 2):
            repair[size - i - 1 + t][i] = (40, 60, 90, 255)
    with open(os.path.join(out, "DeviceRepair.png"), "wb") as f:
        f.write(png_bytes(repair, size, size))
    for file, (kind, size) in icons.items():
        with open(os.path.join(out, file), "wb") as f:
            f.write(png_bytes(icon(kind, size), size, size))


if __name__ == "__main__":
    main()
