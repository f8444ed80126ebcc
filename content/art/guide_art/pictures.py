# SPDX-License-Identifier: MIT
"""The guide's three picture pages, its most practical: the road with its
stretches and stops, what to pack, and how to stay well on the road. content/SOURCES.md
lists what each caption says, with its source or among the advice the sources
do not give."""
import sys

from .health_picture import draw_health_picture
from .packing_picture import draw_needs_picture
from .road_picture import draw_route_picture

# The topics' pictures, by the name the guide's tables give them.
PICTURES = {"routePicture": draw_route_picture, "needsPicture": draw_needs_picture,
            "healthPicture": draw_health_picture}


def draw(t):
    for name, page in t.picture_pages().items():
        if name not in PICTURES:
            sys.exit(f"make_guide_art.py: a topic ends on the picture {name}, which guide_art/pictures.py does not draw")
        PICTURES[name](t, page)
