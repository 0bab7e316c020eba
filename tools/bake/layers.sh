# The layers of a drawing, a name a line: each <g id="layer-X" class="layer"> is baked on its own as NAME.X.png.
# Sourced by art.sh, which bakes them, and by pictures.sh, which lists them.
layers() {
    grep -o 'id="layer-[A-Za-z0-9_]*"' "$1" | sed 's/id="layer-//; s/"//' || true
}
