#!/usr/bin/env python3
"""Writes the lookup table of every colour filter into a folder: make_tables.py FOLDER

A look is a function from red, green and blue, each from 0 to 1, to a new colour. Its table is a row of square
slices: blue picks the slice, and within it red runs to the right and green down.
"""

import struct
import sys
import zlib
from pathlib import Path

SIDE = 32


def clamp(value):
    return min(1.0, max(0.0, value))


def luma(colour):
    return 0.299 * colour[0] + 0.587 * colour[1] + 0.114 * colour[2]


def mix(first, second, share):
    return [a + (b - a) * share for a, b in zip(first, second)]


def saturate(colour, factor):
    return mix([luma(colour)] * 3, colour, factor)


def contrast(colour, amount):
    """Bends each channel towards an S, which keeps black and white."""
    colour = [clamp(value) for value in colour]
    return mix(colour, [value * value * (3 - 2 * value) for value in colour], amount)


def palette(*codes):
    return [[byte / 255 for byte in bytes.fromhex(code)] for code in codes]


def toned(*codes, share=1.0, saturation=1.0, punch=0.0):
    """The look that pulls shadows towards the first of these colours and highlights towards the last."""
    stops = palette(*codes)

    def look(colour):
        place = luma(colour) * (len(stops) - 1)
        index = min(int(place), len(stops) - 2)
        tone = mix(stops[index], stops[index + 1], place - index)
        return contrast(mix(saturate(colour, saturation), tone, share), punch)

    return look


GREENS = palette("0e2814", "1f4724", "35652f", "52853a", "7fab3c", "b0d05a", "dff095")


def handheld(colour):
    """A few flat greens. Red counts most, so that a face stands out from the wall."""
    light = 0.6 * colour[0] + 0.3 * colour[1] + 0.1 * colour[2]
    return GREENS[round(light * (len(GREENS) - 1))]


LOOKS = {
    "vibrant": lambda colour: contrast(saturate(colour, 1.55), 0.3),
    "inverted": lambda colour: [1 - value for value in colour],
    "blue": toned("020624", "2358e0", "dcecff", share=0.88),
    "red": toned("200204", "d81f2c", "ffdcd8", share=0.88),
    "orange": toned("240c00", "f07800", "fff0cc", share=0.88),
    "gamebob": handheld,
    "blackAndWhite": lambda colour: contrast(saturate(colour, 0), 0.45),
    # Teal everywhere but on skin and whatever else is warm.
    "blockbuster": lambda colour: contrast(
        mix(
            [colour[0] * 0.55, colour[1] * 0.95 + 0.04, colour[2] * 0.9 + 0.08],
            [colour[0] * 1.05, colour[1] * 0.92, colour[2] * 0.68],
            clamp(0.25 + 3 * (colour[0] - colour[2])),
        ),
        0.5,
    ),
    # Cold, hard steel.
    "robotAction": toned("00040c", "1c3550", "5f88a0", "eaffff", share=0.7, punch=0.9),
    # The bright, clean air of a catalogue photo.
    "stock": lambda colour: [0.05 + 0.97 * clamp(value) ** 0.68 for value in saturate(colour, 1.1)],
    "underwater": toned("001428", "00688f", "12bdb8", "c4fff0", share=0.75),
    # A faded print: no true black, no true white.
    "vintage": toned("3d2a22", "a07c52", "f2e2b8", share=0.68, saturation=0.8),
}


def table(look):
    steps = [index / (SIDE - 1) for index in range(SIDE)]
    return [
        bytes(round(255 * clamp(value)) for blue in steps for red in steps for value in look([red, green, blue]))
        for green in steps
    ]


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(rows[0]) // 3, len(rows), 8, 2, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, look in LOOKS.items():
        (folder / f"{name}.png").write_bytes(png(table(look)))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
