"""Reads the SVG sheets in art/ and cuts single pictures out of them (see art/README.md)."""

import copy
import re
import subprocess
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

ART = Path(__file__).resolve().parent.parent / "art"
DESIGN_WIDTH, DESIGN_HEIGHT = 768, 1024
SVG = "http://www.w3.org/2000/svg"
PAINT = re.compile(r"url\(([^)#]*)#([^)]+)\)")

ET.register_namespace("", SVG)


class ArtError(Exception):
    """A mistake in a sheet, worded for whoever draws it."""


@dataclass
class Picture:
    name: str
    sheet: str
    element: ET.Element
    size: tuple  # of the PNG, in pixels
    view: tuple  # left, top, width and height of its box on the sheet


class Art:
    """Every sheet and shared part. Ids are made unique by prefixing their file's name."""

    def __init__(self, folder=ART):
        parts = {path.name: _parse(path) for path in sorted(folder.glob("parts/*.svg"))}
        sheets = {path.name: _parse(path) for path in sorted(folder.glob("pictures/*.svg"))}
        if clash := parts.keys() & sheets.keys():
            raise ArtError(f"{clash.pop()} names both a sheet and a file of parts")

        shared = {}
        for file, root in parts.items():
            for name in _ids(root):
                if shared.setdefault(name, file) != file:
                    raise ArtError(f"#{name} is in both {shared[name]} and {file}")

        self._elements = {}
        for file, root in (parts | sheets).items():
            self._qualify(file, root, shared | dict.fromkeys(_ids(root), file))

        self.pictures = {}
        for file, root in sheets.items():
            for element in root.findall("*[@data-picture]"):
                picture = _picture(file, element)
                if other := self.pictures.get(picture.name):
                    raise ArtError(f"{picture.name} is drawn in {other.sheet} and in {file}")
                self.pictures[picture.name] = picture

    def cut(self, picture):
        """The picture as an SVG document of its own."""
        return self.document([picture.element], picture.size, picture.view)

    def document(self, elements, size, view):
        """An SVG document of the elements, with exactly the definitions that they use."""
        root = ET.Element(f"{{{SVG}}}svg", {
            "width": str(size[0]), "height": str(size[1]),
            "viewBox": " ".join(f"{value:g}" for value in view), "preserveAspectRatio": "none",
            "stroke-linecap": "round", "stroke-linejoin": "round"})
        used, pending = {}, list(elements)
        while pending:
            for name in _references(pending.pop()):
                if name not in self._elements:
                    raise ArtError(f"nothing has the id {name.replace('--', '#', 1)}")
                if name not in used:
                    used[name] = self._elements[name]
                    pending.append(used[name])
        ET.SubElement(root, f"{{{SVG}}}defs").extend(used.values())
        root.extend(copy.copy(element) for element in elements)
        return ET.tostring(root)

    def _qualify(self, file, root, homes):
        def qualified(other_file, name):
            return f"{Path(other_file).name or homes.get(name, file)}--{name}"

        for element in root.iter():
            for key, value in list(element.attrib.items()):
                if key == "id":
                    element.set(key, qualified(file, value))
                    self._elements[element.get(key)] = element
                elif key == "href":
                    other_file, _, name = value.partition("#")
                    element.set(key, "#" + qualified(other_file, name))
                else:
                    element.set(key, PAINT.sub(lambda m: f"url(#{qualified(*m.groups())})", value))


def render(document, png):
    """Renders an SVG document to a PNG file."""
    result = subprocess.run(["rsvg-convert", "-o", png], input=document, capture_output=True)
    if result.returncode != 0:
        raise ArtError(f"{Path(png).name}: {result.stderr.decode().strip()}")


def _parse(path):
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as error:
        raise ArtError(f"{path.name}: {error}") from error


def _ids(root):
    return [element.get("id") for element in root.iter() if element.get("id")]


def _references(root):
    for element in root.iter():
        for key, value in element.attrib.items():
            if key == "href":
                yield value[1:]
            else:
                yield from (name for _, name in PAINT.findall(value))


def _picture(sheet, element):
    name = element.get("data-picture")
    try:
        width, height = map(int, element.get("data-size", "").split())
        x, y = map(float, element.get("data-at", f"0 {DESIGN_HEIGHT}").split())
        scale = float(element.get("data-scale", 1))
    except ValueError as error:
        raise ArtError(f"{sheet}: {name} has a bad data-size, data-at or data-scale") from error
    box = (width * scale, height * scale)
    view = (x - box[0] / 2, DESIGN_HEIGHT - y - box[1] / 2, *box)
    return Picture(name, sheet, element, (width, height), view)
