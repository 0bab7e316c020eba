#!/usr/bin/env bash
# Bakes one drawing: art.sh NAME.svg OUT/NAME.png [ZOOM | WIDTHxHEIGHT]
#
# ZOOM scales the picture from the size that the drawing gives (1). WIDTHxHEIGHT fits it to that many pixels, which
# keeps a picture that fills its canvas opaque to the last row, where a zoom to a fraction of a pixel would not.
# Every <g id="layer-X" class="layer"> of the drawing is also baked on its own, on the same canvas, as
# OUT/NAME.X.png. That is how a part's icon and its moving pieces come from one file. A data-slice
# attribute (the unstretched border: left, top, right, bottom) is written to OUT/NAME.slice.
set -euo pipefail
source "$(dirname "$0")/layers.sh"
source=$1
target=$2
scale=(--zoom "${3:-1}")
if [[ ${3:-} =~ ^([0-9]+)x([0-9]+)$ ]]; then scale=(--width "${BASH_REMATCH[1]}" --height "${BASH_REMATCH[2]}"); fi

mkdir -p "$(dirname "$target")"
rm -f "${target%.png}".*.png "${target%.png}.slice"
slice=$(sed -n 's/.*data-slice="\([^"]*\)".*/\1/p' "$source")
[ -z "$slice" ] || echo "$slice" >"${target%.png}.slice"
for layer in $(layers "$source"); do
    style=$(mktemp)
    echo ".layer { display: none !important } #layer-$layer { display: inline !important }" >"$style"
    rsvg-convert "${scale[@]}" --stylesheet "$style" --output "${target%.png}.$layer.png" "$source"
    rm "$style"
done
rsvg-convert "${scale[@]}" --output "$target" "$source"
