# SPDX-License-Identifier: MIT
"""The route guide's artwork, by what it draws: the route map (map), the
pictograms of its categories (pictograms), the tip cards, topic titles and the
guide's ground (guide_pages), and the three picture pages (pictures). They
share the palette and drawing helpers of common, and take every box, place and
page from the app's own tables (tables). content/art/make_guide_art.py runs them."""
