#!/usr/bin/env bash
# Renders every <symbol> of the sheets in this folder to a PNG named after its id.
# Usage: render.sh [ASSETS_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
assets=${1:-$here/../../assets}

# Prints a whole SVG document that shows one symbol of a sheet, with the shared parts in reach.
document() {
  local sheet=$1 id=$2 width=$3 height=$4
  sed -e "1s/<svg /<svg width=\"$width\" height=\"$height\" /" -e '$d' "$sheet"
  sed -e '1d' -e '$d' "$here/parts.svg"
  echo "<use href=\"#$id\"/></svg>"
}

# A picture measures its viewBox times the sheet's zoom, or times its own data-zoom.
render_sheet() {
  local sheet=$here/$1 folder=$assets/$2 sheetZoom=$3
  local symbol='<symbol id="([^"]+)" viewBox="[-0-9]+ [-0-9]+ ([0-9]+) ([0-9]+)"( data-zoom="([0-9.]+)")?'
  local line id width height zoom
  mkdir -p "$folder"
  while IFS= read -r line; do
    [[ $line == *'<symbol '* ]] || continue
    if [[ ! $line =~ $symbol ]]; then
      echo "$sheet: a symbol must start with its id and a whole-number viewBox: $line" >&2
      exit 1
    fi
    id=${BASH_REMATCH[1]} width=${BASH_REMATCH[2]} height=${BASH_REMATCH[3]}
    zoom=${BASH_REMATCH[5]:-$sheetZoom}
    document "$sheet" "$id" "$width" "$height" | rsvg-convert --zoom "$zoom" --output "$folder/$id.png"
  done <"$sheet"
}

render_sheet icons.svg pictures/icons 5
render_sheet icons_colour.svg pictures/icons 1
render_sheet shapes.svg pictures/ui 2
render_sheet cards.svg pictures/ui 2
render_sheet brand.svg pictures/ui 2
render_sheet backgrounds.svg pictures/backgrounds 2
render_sheet items.svg pictures/items 1.5
render_sheet thumbnails.svg tracks 1
