#!/usr/bin/env bash
# Writes the C++ list of the pictures that art.sh bakes: pictures.sh ART_FOLDER OUT.cpp DRAWING.svg...
#
# Each drawing, by its path under ART_FOLDER without ".svg", and each of its layers after a dot. The file is rewritten
# only when the list changes, so that what includes it is not built again for nothing.
set -euo pipefail
source "$(dirname "$0")/layers.sh"
folder=$1
target=$2
shift 2

list=$(mktemp)
{
    echo '// Written by tools/bake/pictures.sh from the drawings of content/art, as the build bakes them.'
    echo '#include "scenes/BakedPictures.h"'
    echo
    echo 'namespace Korvex {'
    echo
    echo 'std::span<const std::string_view> BakedPictures() {'
    echo '    static constexpr std::string_view names[] = {'
    for drawing in "$@"; do
        name=${drawing%.svg}
        echo "        \"$name\","
        for layer in $(layers "$folder/$drawing"); do echo "        \"$name.$layer\","; done
    done
    echo '    };'
    echo '    return names;'
    echo '}'
    echo
    echo '}  // namespace Korvex'
} >"$list"
mkdir -p "$(dirname "$target")"
if ! cmp -s "$list" "$target"; then mv "$list" "$target"; else rm "$list"; fi
