#!/usr/bin/env bash
# Bakes one drawing: art.sh NAME.svg OUT/NAME.png
#
# Every <g id="layer-X" class="layer"> of the drawing is also baked on its own, on the same canvas, as
# OUT/NAME.X.png. That is how a part's icon and its moving pieces come from one file.
set -euo pipefail
source=$1
target=$2

mkdir -p "$(dirname "$target")"
rm -f "${target%.png}".*.png
for layer in $(grep -o 'id="layer-[A-Za-z0-9_]*"' "$source" | sed 's/id="layer-//; s/"//'); do
    style=$(mktemp)
    echo ".layer { display: none !important } #layer-$layer { display: inline !important }" >"$style"
    rsvg-convert --stylesheet "$style" --output "${target%.png}.$layer.png" "$source"
    rm "$style"
done
rsvg-convert --output "$target" "$source"
