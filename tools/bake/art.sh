#!/usr/bin/env bash
# Bakes one drawing: art.sh NAME.svg OUT/NAME.png [ZOOM]
#
# ZOOM scales the picture from the size that the drawing gives (1).
# Every <g id="layer-X" class="layer"> of the drawing is also baked on its own, on the same canvas, as
# OUT/NAME.X.png. That is how a part's icon and its moving pieces come from one file. A data-slice
# attribute (the unstretched border: left, top, right, bottom) is written to OUT/NAME.slice.
set -euo pipefail
source=$1
target=$2
zoom=${3:-1}

mkdir -p "$(dirname "$target")"
rm -f "${target%.png}".*.png "${target%.png}.slice"
slice=$(sed -n 's/.*data-slice="\([^"]*\)".*/\1/p' "$source")
[ -z "$slice" ] || echo "$slice" >"${target%.png}.slice"
for layer in $(grep -o 'id="layer-[A-Za-z0-9_]*"' "$source" | sed 's/id="layer-//; s/"//'); do
    style=$(mktemp)
    echo ".layer { display: none !important } #layer-$layer { display: inline !important }" >"$style"
    rsvg-convert --zoom "$zoom" --stylesheet "$style" --output "${target%.png}.$layer.png" "$source"
    rm "$style"
done
rsvg-convert --zoom "$zoom" --output "$target" "$source"
