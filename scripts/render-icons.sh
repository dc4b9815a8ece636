#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG (needs rsvg-convert, from librsvg2-bin),
# and the sizes the windows use also as raw RGBA pixels (needs convert, from imagemagick), which
# the program shows without decoding anything. The files are committed, so building Corvanta
# needs neither tool; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" corvanta.svg -o "corvanta-$size.png"
done
for size in 16 22 24 32 48 64; do
    convert "corvanta-$size.png" -depth 8 "rgba:corvanta-$size.rgba"
done
