#!/bin/bash
# ImageMagick must read the host's bitmap and JPEG files with the size and resolution they were written
# with: sample.bmp 123 x 45 at 150 dots per inch, sample.jpg 77 x 31 at 200.
set -euo pipefail
folder=$1

check() {
    local file=$1 width=$2 height=$3 dpi=$4
    local line
    line=$(identify -format "%w %h %x %y %U" "$folder/$file")
    read -r w h x y units <<<"$line"
    local factor=1
    [[ $units == PixelsPerCentimeter ]] && factor=2.54
    local xdpi ydpi
    xdpi=$(awk -v v="$x" -v f="$factor" 'BEGIN { printf "%d", v * f + 0.5 }')
    ydpi=$(awk -v v="$y" -v f="$factor" 'BEGIN { printf "%d", v * f + 0.5 }')
    if [[ $w != "$width" || $h != "$height" || $xdpi != "$dpi" || $ydpi != "$dpi" || $units == Undefined ]]; then
        echo "$file: ImageMagick reads \"$line\", expected $width x $height at $dpi dpi" >&2
        exit 1
    fi
    echo "$file: $line"
}

check sample.bmp 123 45 150
check sample.jpg 77 31 200
