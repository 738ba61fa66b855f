#!/usr/bin/env python3
"""window_shows.py DISPLAY PNG SCALE SECONDS: waits up to SECONDS until the
window named "kalderon" on the X display DISPLAY shows the 640 x 432 picture
PNG (a shot of kalderon-headless) at the whole scale SCALE, centred, black
around it, pixel for pixel (read with xwd). Exits 0 when it does, else 1 with
what the window showed last."""
import struct
import subprocess
import sys
import time
import zlib


def read_png(path):
    """The picture's rows of 0xRRGGBB values (8-bit RGB or RGBA, as the shots are)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("a PNG format this check does not read")
    n = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * n
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, cur = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = cur[i - n] if i >= n else 0
            b = prev[i]
            c = prev[i - n] if i >= n else 0
            if kind == 1:
                cur[i] = (cur[i] + a) & 255
            elif kind == 2:
                cur[i] = (cur[i] + b) & 255
            elif kind == 3:
                cur[i] = (cur[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cur[i] = (cur[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([cur[x * n] << 16 | cur[x * n + 1] << 8 | cur[x * n + 2] for x in range(width)])
        prev = cur
    return width, height, rows


def compare(dump, picture, scale):
    """None when the xwd dump shows the picture at the scale, else why not."""
    if len(dump) < 100:
        return "no window"
    f = struct.unpack(">25I", dump[:100])
    header, width, height, byte_order, bpp, line = f[0], f[4], f[5], f[7], f[11], f[12]
    masks, ncolors = f[14:17], f[19]
    pw, ph, rows = picture
    if (width, height) != (pw * scale, ph * scale):
        return f"a window of {width}x{height}"
    if bpp != 32:
        return f"{bpp} bits a pixel"
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    order = ">" if byte_order else "<"
    start = header + ncolors * 12
    packed = {}  # a picture row as the dump holds it (padding bits 0)
    wrong = 0
    for y in range(height):
        gy = y // scale
        if gy not in packed:
            values = [(v >> 16 & 255) << shifts[0] | (v >> 8 & 255) << shifts[1] | (v & 255) << shifts[2]
                      for v in rows[gy] for _ in range(scale)]
            packed[gy] = (values, struct.pack(f"{order}{width}I", *values))
        values, row_bytes = packed[gy]
        at = start + y * line
        if dump[at:at + width * 4] == row_bytes:
            continue
        got = struct.unpack_from(f"{order}{width}I", dump, at)
        rgb = masks[0] | masks[1] | masks[2]
        wrong += sum((a & rgb) != b for a, b in zip(got, values))
    return f"{wrong} pixels differ" if wrong else None


def main():
    display, png, scale, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4])
    picture = read_png(png)
    end, why = time.monotonic() + seconds, "no window"
    while time.monotonic() < end:
        time.sleep(0.5)
        shot = subprocess.run(["xwd", "-silent", "-display", display, "-name", "kalderon"],
                              capture_output=True)
        if shot.returncode != 0:
            continue
        why = compare(shot.stdout, picture, scale)
        if why is None:
            return 0
    print(f"the window does not show the picture at {scale} x: {why}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
