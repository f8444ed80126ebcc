#!/bin/bash
# The proof sheet: one PDF page per drawn page and per listed state, each headed
# by its page number, labels and state, in page order; every page of the app
# that is ever drawn is there and no redirect page is; text stays text (the
# embedded face is in the PDF, and pdftotext reads a track title and a topic
# caption in logical order, exactly as the content files store them).
# Usage: proof_test.sh AMUD_PROOF SOURCE_DIR
set -uo pipefail
proof="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "proof_test: $*" >&2; failures=$((failures + 1)); }

"$proof" "$work/proof.pdf" 2>"$work/err" || { cat "$work/err" >&2; fail "amud-proof failed"; exit 1; }
pages="$(pdfinfo "$work/proof.pdf" | sed -n 's/^Pages: *//p')"
pdftotext "$work/proof.pdf" "$work/proof.txt" || { fail "pdftotext cannot read the sheet"; exit 1; }
pdftotext -layout "$work/proof.pdf" "$work/proof-layout.txt" || { fail "pdftotext cannot lay out the sheet"; exit 1; }

# Each PDF page opens with its heading; pdftotext ends every page with a form feed,
# and marks the direction of lines on pages of mostly Persian text (U+202A-U+202C).
# The headings are read from the page's layout, top line first: in reading order
# pdftotext takes a page of mostly Persian text column by column from the right,
# so a long heading at the top left can come after the right-hand column.
awk 'BEGIN { RS = "\f" } NF { split($0, lines, "\n"); print lines[1] }' "$work/proof-layout.txt" \
  | sed 's/\xe2\x80\xaa//g; s/\xe2\x80\xab//g; s/\xe2\x80\xac//g; s/^ *//' >"$work/headings"
[ "$(wc -l <"$work/headings")" -eq "$pages" ] || fail "$pages PDF pages but $(wc -l <"$work/headings") headings"
grep -vE '^page [0-9]+ ' "$work/headings" | head -3 | while read -r h; do fail "a page opens with '$h', not its heading"; done

# The pages: 1 to 86 in order without the redirect pages, which are never drawn.
redirects=" 3 12 19 21 72 80 82 84 86 "
expected_pages="$(for p in $(seq 1 86); do case "$redirects" in *" $p "*) ;; *) echo "$p" ;; esac; done)"
actual_pages="$(sed -E 's/^page ([0-9]+) .*/\1/' "$work/headings" | uniq)"
[ "$actual_pages" = "$expected_pages" ] || fail "the headings' pages are not every drawn page in page order: $(echo $actual_pages)"

# The states beyond one per page, each on its own page of the sheet.
states=(
  "^page 1 .*start of the first intro stage"
  "^page 1 .*end of the first intro stage"
  "^page 2 .*\"demo1\".*start of the second intro stage"
  "^page 2 .*\"demo1\".*end of the second intro stage"
  "^page 4 .*\"main\".*after its entrance"
  "^page 20 .*after its reveal"
  "^page 20 .*topic button m1 pressed"
  "^page 81 .*\"nagh\".*no category"
  "^page 81 .*category z1 .*first panel as1 open"
  "^page 81 .*category z12 .*first panel ad1 open"
  "^page 81 .*category z13 .*first panel sd1 open"
  "^page 81 .*category z14 .*first panel sn open"
  "^page 83 .*\"dar\".*before the tap"
  "^page 83 .*\"dar\".*after the tap"
)
for state in "${states[@]}"; do
  [ "$(grep -cE -- "$state" "$work/headings")" -eq 1 ] || fail "no single sheet page for /$state/"
done
drawn="$(echo "$expected_pages" | wc -l)"
# Pages 1, 2, 20, 81 and 83 have more than one state: 2 + 2 + 2 + 5 + 2 sheet pages for 5 pages.
[ "$pages" -eq $((drawn + 8)) ] || fail "$pages sheet pages, not $drawn drawn pages and 8 further states"

# Text stays text, in logical order.
pdffonts "$work/proof.pdf" | grep -q 'Scheherazade' || fail "the main face is not in the PDF"
title="$(sed -n 's/^ *run row-title "\(.*\)"$/\1/p' "$source_dir/content/text/track_rows.blocks" | head -n1)"
caption="$(sed -n 's/^ *run caption-topic-up "\(.*\)"$/\1/p' "$source_dir/content/text/captions.blocks" | head -n1)"
[ -n "$title" ] && [ -n "$caption" ] || fail "no track title or topic caption found in the content files"
grep -qF -- "$title" "$work/proof.txt" || fail "pdftotext does not find the track title '$title'"
grep -qF -- "$caption" "$work/proof.txt" || fail "pdftotext does not find the topic caption '$caption'"

[ "$failures" -eq 0 ] || exit 1
echo "proof_test: $pages sheet pages for $drawn drawn pages"
