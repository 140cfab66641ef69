#!/usr/bin/env python3
"""Shows pictures without building the game.

  preview_art.py out.png bag_view_bg.png 'bag_item_*' 'glassFront.png@242,648'
      stacks them on the 768 x 1024 screen, each where its sheet has it or @X,Y[,SCALE[,TURN]]
  preview_art.py --grid out.png bag_pack.svg
      lays them side by side with their boxes; a sheet's name stands for all its pictures
"""

import argparse
import fnmatch
import sys
import xml.etree.ElementTree as ET

from sheets import DESIGN_HEIGHT, DESIGN_WIDTH, SVG, Art, ArtError, render

CELL, COLUMNS = 256, 6


def node(tag, *children, text=None, **attributes):
    attributes = {key.replace("_", "-"): str(value) for key, value in attributes.items()}
    element = ET.Element(f"{{{SVG}}}{tag}", attributes)
    element.extend(children)
    element.text = text
    return element


def placed(picture, x, y, scale=1, turn=0, *, clip, box):
    """The picture with its centre at SVG point (x, y)."""
    width, height = picture.size
    frame = dict(x=-width / 2, y=-height / 2, width=width, height=height)
    drawing = node("svg", picture.element, viewBox=" ".join(map(str, picture.view)),
                   overflow="hidden" if clip else "visible", **frame)
    outline = [node("rect", fill="none", stroke="#f00", stroke_width=1 / scale, **frame)] * box
    return node("g", drawing, *outline, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def select(art, patterns):
    for pattern in patterns:
        names, _, place = pattern.partition("@")
        found = [picture for picture in art.pictures.values()
                 if picture.sheet == names or fnmatch.fnmatchcase(picture.name, names)]
        if not found:
            raise ArtError(f"no picture matches {names}")
        yield from ((picture, place) for picture in found)


def screen(chosen, boxes):
    for picture, place in chosen:
        left, top, width, height = picture.view
        x, y, *rest = (map(float, place.split(",")) if place else
                       (left + width / 2, DESIGN_HEIGHT - top - height / 2, width / picture.size[0]))
        yield placed(picture, x, DESIGN_HEIGHT - y, *rest, clip=True, box=boxes)


def grid(chosen):
    """Nothing is clipped here, so a drawing that spills over its box shows."""
    for index, (picture, _) in enumerate(chosen):
        scale = min(1, (CELL - 40) / max(picture.size))
        caption = f"{picture.name} {picture.size[0]}x{picture.size[1]}"
        yield node("svg", placed(picture, CELL / 2, CELL / 2 - 8, scale, clip=False, box=True),
                   node("text", text=caption, x=4, y=CELL - 6, font_size=12),
                   x=index % COLUMNS * CELL, y=index // COLUMNS * CELL, width=CELL, height=CELL)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--grid", action="store_true", help="side by side, not on the screen")
    parser.add_argument("--boxes", action="store_true", help="outline the boxes on the screen")
    parser.add_argument("png")
    parser.add_argument("pictures", nargs="+")
    arguments = parser.parse_args()
    try:
        art = Art()
        chosen = list(select(art, arguments.pictures))
        if arguments.grid:
            size, elements = (COLUMNS * CELL, -(-len(chosen) // COLUMNS) * CELL), grid(chosen)
        else:
            size, elements = (DESIGN_WIDTH, DESIGN_HEIGHT), screen(chosen, arguments.boxes)
        ground = node("rect", width=size[0], height=size[1], fill="#dfe3e8")
        render(art.document([ground, *elements], size, (0, 0, *size)), arguments.png)
    except ArtError as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()
