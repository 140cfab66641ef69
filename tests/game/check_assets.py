"""Fails if the code names an asset that is not shipped, or one is shipped that nothing names."""

import re
import sys
from pathlib import Path

NAME = re.compile(r'[">]([^"<>\n]+\.(?:png|plist|mp3|ttf))["<]')

sources, assets = map(Path, sys.argv[1:])
shipped = {path.name for path in assets.iterdir()}
texts = [*sources.rglob("*.cpp"), *sources.rglob("*.h"), *assets.glob("*.plist")]
named = {name for path in texts for line in path.read_text().splitlines()
         if not line.lstrip().startswith("//") for name in NAME.findall(line)}

unused, faults = set(shipped), []
for name in sorted(named):
    family = set(filter(re.compile(re.escape(name).replace("%d", r"\d+")).fullmatch, shipped))
    unused -= family
    if not family:
        faults.append(f"missing: {name}")
faults += [f"unused: {name}" for name in sorted(unused)]
sys.exit("\n".join(faults) or 0)
