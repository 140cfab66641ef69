#!/usr/bin/env python3
"""Fills the asset folder from art/: pictures, particle files, sounds and the font.

Only what changed is made again, on all cores; what art/ no longer holds is removed.
"""

import argparse
import hashlib
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sheets import ART, Art, ArtError, render


def copy(content, target):
    target.write_bytes(content)


def recipes(font):
    """Maps each asset's name to its source bytes and the function that makes it from them."""
    art = Art()
    assets = {name: (art.cut(picture), render) for name, picture in art.pictures.items()}
    for path in [*ART.glob("particles/*.plist"), *ART.glob("sounds/*.mp3")]:
        assets[path.name] = (path.read_bytes(), copy)
    assets["arial.ttf"] = (font.read_bytes(), copy)
    return assets


def bake(folder, font):
    folder.mkdir(parents=True, exist_ok=True)
    ledger = folder.with_name(folder.name + ".json")
    try:
        before = json.loads(ledger.read_text())
    except (OSError, ValueError):
        before = {}

    assets = recipes(font)
    digests = {name: hashlib.sha1(source).hexdigest() for name, (source, _) in assets.items()}
    stale = [name for name in assets
             if before.get(name) != digests[name] or not (folder / name).exists()]

    # Stale entries leave the ledger first, so that an interrupted run is never taken as done.
    ledger.write_text(json.dumps({name: before[name] for name in before if name not in stale}))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for job in [pool.submit(assets[name][1], assets[name][0], folder / name) for name in stale]:
            job.result()
    for name in before.keys() - assets.keys():
        (folder / name).unlink(missing_ok=True)
    ledger.write_text(json.dumps(digests))
    if stale:
        print(f"baked {len(stale)} of {len(assets)} assets")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the asset folder to fill")
    parser.add_argument("--font", type=Path, required=True, help="the labels' TrueType font")
    arguments = parser.parse_args()
    try:
        bake(arguments.folder, arguments.font)
    except ArtError as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()
