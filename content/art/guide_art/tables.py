# SPDX-License-Identifier: MIT
"""The app's own tables, as `amud-art-check --guide-tables` prints them: the
map's layout, its road with the spot of every pillar, each category's
selector with its panels and point buttons where the map places them, and
each topic's title, cards and pages. The drawings take every box, place and
page from here, so they stand where the code puts their objects."""
import json
import subprocess
import sys


class Tables:
    def __init__(self, doc):
        self.stage = tuple(doc["stage"])
        m = doc["map"]
        self.map_page = m["page"]
        self.map_drawing = tuple(m["drawing"])
        self.selector_area = tuple(m["selectorArea"])
        x, y, w, h = m["panelArea"]
        inset = m["panelInset"]
        self.interfk_at, self.interfk_size = (x, y), (w, h)
        self.panel_at, self.panel_size = (x + inset, y + inset), (w - 2 * inset, h - 2 * inset)
        c = m["chooser"]
        self.chooser_at, self.chooser_size, self.chooser_pitch = tuple(c["at"]), (c["width"], c["buttonHeight"]), c["pitch"]
        s = m["slider"]
        self.slider_button, self.slider_gap = s["buttonSize"], s["buttonGap"]
        self.pin_size = m["pointButtonSize"]
        road = m["road"]
        self.road = [tuple(p) for p in road["path"]]
        self.first_pillar, self.last_pillar = road["firstPillar"], road["lastPillar"]
        self._spots = [tuple(p) for p in road["spots"]]
        # In chooser order: {selector, chooserButtonClass, panels, buttons, captions}.
        self.categories = m["categories"]
        self.card_top = doc["guide"]["tipCardTop"]
        self.topics = doc["guide"]["topics"]

    def spot(self, pillar):
        """Where a pillar stands on the map's road, in stage units."""
        return self._spots[pillar - self.first_pillar]

    def pin_places(self, category):
        """{button: (corner, spot or None)}: a listed point's pin stands at its
        pillar's spot, an unlisted one has none."""
        return {b["name"]: (tuple(b["corner"]), self.spot(b["pillar"]) if b["pillar"] is not None else None)
                for b in category["buttons"]}

    def cards(self):
        return [card for topic in self.topics for card in topic["cards"]]

    def titles(self):
        return [topic["title"] for topic in self.topics]

    def card_pages(self):
        """The pages that show a tip card, as a ground's data-pages list."""
        ranges = []
        for topic in self.topics:
            first, last = topic["firstPage"], topic["lastCardPage"]
            if ranges and ranges[-1][1] + 1 == first:
                ranges[-1][1] = last
            else:
                ranges.append([first, last])
        return ",".join(f"{a}-{b}" if a != b else f"{a}" for a, b in ranges)

    def picture_pages(self):
        """{picture name: page} of the topics that end on a picture."""
        return {topic["picture"]: topic["picturePage"] for topic in self.topics if topic["picture"]}


def load(art_check=None, tables_file=None):
    """Reads the tables from a saved dump, or from the art check's own output."""
    if tables_file:
        with open(tables_file, encoding="utf-8") as f:
            return Tables(json.load(f))
    try:
        out = subprocess.run([str(art_check), "--guide-tables"], check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit(f"make_guide_art.py: cannot read the guide's tables from {art_check} ({e}); "
                 "build it first (make build) or name it with --art-check")
    return Tables(json.loads(out))
