#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the grounds of the audio pages (5 to 11 and 13 to 18).

Every audio page has the same ground except for two things that change from page
to page: how many track rows stand on it (the panel behind the rows is as long as
they are) and which part it belongs to (the ground rims that part's tab in gold
and joins it to the panel, so the tab of the part shown reads as the open one).
So the grounds are written from this one description rather than by hand; run it
again after changing it:

    content/art/make_audio_grounds.py
"""
import pathlib
import re
import subprocess

ART = pathlib.Path(__file__).resolve().parent

# (file name, pages, rows, part index 0-2) per collection.
COLLECTIONS = {
    "lectures": {
        "what": "lectures",
        "heading": "سخنرانی\u200cها",
        "sky": ("#0f1a2e", "#2a1f3d"),
        "letterbox": "#0f1a2e",
        "grounds": [("part1", "5,6", 6, 0), ("part2", "7,8", 6, 1), ("part2-end", "9", 2, 1),
                    ("part3", "10,11", 6, 2)],
    },
    "eulogies": {
        "what": "eulogies",
        "heading": "مداحی\u200cها",
        "sky": ("#4a1020", "#2a1f3d"),
        "letterbox": "#4a1020",
        "grounds": [("part1", "13", 6, 0), ("part1-end", "14", 5, 0), ("part2", "15", 6, 1),
                    ("part2-end", "16", 5, 1), ("part3", "17", 6, 2), ("part3-end", "18", 1, 2)],
    },
}

# Where the pieces stand (stage units), as the track rows and the tab bar place them.
FIRST_ROW_TOP = 150
ROW_PITCH = 96
TAB_BAR_TOP = 150
TAB_HEIGHT = 150
PANEL_LEFT = 76
PANEL_RIGHT = 474


def lettering(text, size, fill, x, y):
    out = subprocess.run([str(ART / "letter.py"), "--face", "Font_4", "--size", str(size), "--fill", fill,
                          "--x", str(x), "--y", str(y), "--anchor", "start", text],
                         check=True, capture_output=True, text=True).stdout
    return re.sub(r"\s+", " ", out.strip())


def ground(collection, name, pages, rows, part):
    sky_top, sky_bottom = collection["sky"]
    panel_top = FIRST_ROW_TOP - 10
    panel_bottom = FIRST_ROW_TOP + rows * ROW_PITCH - 2
    tab_top = TAB_BAR_TOP + part * TAB_HEIGHT
    # The third tab's face reaches 6 units lower, under the end of its caption.
    rim_top = tab_top - 3
    rim_bottom = tab_top + TAB_HEIGHT + (9 if part == 2 else 3)
    separators = "".join(f"M92 {FIRST_ROW_TOP + i * ROW_PITCH - 3} H458 " for i in range(1, rows))
    heading = lettering(collection["heading"], 40, "#d9a520", 462, 96)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="480" height="800" viewBox="0 0 480 800"
     data-pages="{pages}" data-letterbox="{collection['letterbox']}">
  <!-- The {collection['what']}' {("first", "second", "third")[part]} part, {"pages " + pages.replace(",", " and ") if "," in pages else "page " + pages} ({rows} {"row" if rows == 1 else "rows"} a page): the collection's name at the
       top right, the rows on a panel, and a gold rim that joins the open part's
       tab to the panel. Written by make_audio_grounds.py. -->
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{sky_top}"/><stop offset="1" stop-color="{sky_bottom}"/>
    </linearGradient>
  </defs>
  <rect width="480" height="800" fill="url(#sky)"/>
  <path d="M0 800 V772 H60 V748 H66 V772 H150 C150 748 166 736 182 732 V722 H186 V732 C202 736 218 748 218 772 H262 V744 H268 V772 H300 C300 756 310 748 320 746 C330 748 340 756 340 772 H420 V752 H426 V772 H480 V800 Z" fill="#000000" opacity="0.25"/>
  {heading}
  <path d="M{PANEL_LEFT + 8} 118 H462" stroke="#d9a520" stroke-opacity="0.6" stroke-width="1" stroke-linecap="round"/>
  <path d="M{PANEL_LEFT + 1} {rim_top} H13 A12 12 0 0 0 1 {rim_top + 12} V{rim_bottom - 12} A12 12 0 0 0 13 {rim_bottom} H{PANEL_LEFT + 1} Z" fill="#d9a520"/>
  <rect x="{PANEL_LEFT}" y="{panel_top}" width="{PANEL_RIGHT - PANEL_LEFT}" height="{panel_bottom - panel_top}" rx="10"
        fill="#ffffff" fill-opacity="0.06" stroke="#d9a520" stroke-width="2"/>
  <path d="{separators.strip() or 'M0 0'}" stroke="#ffffff" stroke-opacity="0.14" stroke-width="1" stroke-linecap="round"/>
</svg>
"""


def main():
    for key, collection in COLLECTIONS.items():
        for name, pages, rows, part in collection["grounds"]:
            (ART / f"ground-{key}-{name}.svg").write_text(ground(collection, name, pages, rows, part))


if __name__ == "__main__":
    main()
