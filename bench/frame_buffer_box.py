#!/usr/bin/env python3
"""The box's right border read from the pixels of Xvfb's frame buffer.

For a terminal that cannot write its screen out (VTE): Xvfb started with
-fbdir keeps its screen in an XWD file. In the terminal's window, of COLS
by ROWS cells, the box's background is the second commonest colour (after
the terminal's own), and a cell is the box's where its last column of
pixels is all of it: a border's lines stand inside their cell, a shade is
of both colours. For each row of cells that holds one, the column of the
rightmost goes out as "ROW COLUMN", as terminal_query_bench.sh reads the
other terminals' frames.

Usage: frame_buffer_box.py XWD-FILE X Y WIDTH HEIGHT COLS ROWS
"""
import collections
import struct
import sys


def main():
    path = sys.argv[1]
    left, top, width, height, cols, rows = (int(a) for a in sys.argv[2:8])
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, bits_per_pixel, bytes_per_line, colours = header[0], header[11], header[12], header[19]
    if bits_per_pixel != 32:
        sys.exit("frame buffer of %d bits a pixel: only 32 are read" % bits_per_pixel)
    start = header_size + colours * 12
    pixels = [
        [p & 0xFFFFFF for p in struct.unpack_from("<%dI" % width, data, start + (top + y) * bytes_per_line + left * 4)]
        for y in range(height)
    ]
    counts = collections.Counter(p for line in pixels for p in line)
    if len(counts) < 2:
        return
    box = counts.most_common(2)[1][0]
    # The window's own border may shift the cells: the box's top left pixel
    # is a cell's.
    cell_width, cell_height = width // cols, height // rows
    x0 = min(line.index(box) for line in pixels if box in line) % cell_width
    y0 = min(y for y, line in enumerate(pixels) if box in line) % cell_height
    for row in range((height - y0) // cell_height):
        lines = pixels[y0 + row * cell_height : y0 + (row + 1) * cell_height]
        shown = [
            col
            for col in range((width - x0) // cell_width)
            if all(line[x0 + (col + 1) * cell_width - 1] == box for line in lines)
        ]
        if shown:
            print(row, shown[-1])


main()
