#!/usr/bin/env bash
# Checks that the source folders stay layered: a quoted include names a header of the same
# folder or of a folder below it, and the plain core includes no Qt header.
#   check-layers.sh SOURCE_DIR
# The folders from the bottom up; each may include only itself and those before it.
set -euo pipefail
source_dir=${1:?usage: check-layers.sh SOURCE_DIR}
layers=(core handlers plans windows printing app)

rank() {
    local i
    for i in "${!layers[@]}"; do
        [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

problems=0
while IFS= read -r file; do
    folder=${file#"$source_dir"/}
    folder=${folder%%/*}
    own=$(rank "$folder")
    if [ "$own" -lt 0 ]; then
        echo "$file: the folder $folder is not one of the layers (${layers[*]})"
        problems=$((problems + 1))
        continue
    fi
    while IFS= read -r included; do
        target=${included%%/*}
        if [ "$target" = "$included" ]; then
            echo "$file: #include \"$included\" names no folder"
            problems=$((problems + 1))
            continue
        fi
        their=$(rank "$target")
        if [ "$their" -lt 0 ] || [ "$their" -gt "$own" ]; then
            echo "$file: #include \"$included\" reaches up from $folder to $target"
            problems=$((problems + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if [ "$folder" = core ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
        echo "$file: the core is plain C++ and includes no Qt header"
        problems=$((problems + 1))
    fi
done < <(find "$source_dir" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) | LC_ALL=C sort)

if [ "$problems" -gt 0 ]; then
    echo "$problems include(s) break the layering"
    exit 1
fi
echo "layers: every include points to its own folder or one below"
