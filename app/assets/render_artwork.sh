#!/usr/bin/env bash
# Renders the vector sources in artwork/ into the pictures the screens load from images/, at
# each source's own size. The results are kept in git, so a build needs nothing of this; drawing
# them again needs librsvg2-bin, python3-pil (for the JPEG) and the DejaVu fonts.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The screens load these as JPEG; every other picture is a PNG.
jpeg_pictures=(dovrel_logo)

for source in "$here"/artwork/*.svg; do
  name=$(basename "$source" .svg)
  if [[ " ${jpeg_pictures[*]} " == *" $name "* ]]; then
    rsvg-convert --background-color=white "$source" |
      /usr/bin/python3 -c 'import sys, PIL.Image; PIL.Image.open(sys.stdin.buffer).convert("RGB").save(sys.argv[1], quality=90)' \
        "$here/images/$name.jpg"
  else
    rsvg-convert "$source" -o "$here/images/$name.png"
  fi
done
