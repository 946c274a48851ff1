#!/bin/sh
# The manuals: both PDFs exist beside the programs, their text holds the
# chapter titles, and every figure that their Markdown names is in the PDF.
# Usage: manuals_test.sh BIN_DIR DOCS_SOURCE_DIR
set -eu
bin=$1 docs=$2
fail() { echo "FAIL: $1"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() { # PDF MARKDOWN
    pdf="$bin/$1" md="$docs/$2"
    [ -s "$pdf" ] || fail "$1 is missing"
    # The typeface sets fi, fl and ff as ligatures; read them as letters.
    pdftotext -layout "$pdf" - | sed 's/ﬁ/fi/g; s/ﬂ/fl/g; s/ﬀ/ff/g; s/ﬃ/ffi/g; s/ﬄ/ffl/g' >"$work/text.txt" ||
        fail "$1 cannot be read"
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    # Every chapter and section title of the text (the contents list them
    # too), with Markdown emphasis removed.
    grep -E '^#{1,2} ' "$md" | sed -E 's/^#+ //; s/[*`]//g' | while IFS= read -r title; do
        n=$(grep -cF -- "$title" "$work/text.txt" || true)
        [ "$n" -ge 1 ] || fail "$1: no section \"$title\""
    done
    named=$(grep -oE '!\[[^]]*\]\([^)]+\)' "$md" | wc -l)
    images=$(pdfimages -list "$pdf" | awk 'NR > 2 && $3 == "image"' | wc -l)
    echo "$1: $pages pages, $images images, $named figures named"
    [ "$images" -ge "$named" ] || fail "$1 holds $images images for $named figures"
    [ "$named" -ge 1 ] || fail "$2 names no figure"
}
check "Qarvo 2017 Users Manual.pdf" users-manual.md
check "Qarvo Technical Manual.pdf" technical-manual.md
echo PASS
