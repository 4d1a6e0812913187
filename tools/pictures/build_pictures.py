"""Draws every picture the game names into assets/sprites/NAME.png, writes the manifest of
sources and licences beside them and the name list that the pictures test walks.

Run through run.sh, which installs the packages this needs; the build itself never runs it.
"""

import argparse
import collections
import concurrent.futures
import json
import pathlib
import re
import subprocess
import tempfile

import emblems
import icon_glyphs
import picture_names
import portraits
from home_countries import HOME_COUNTRIES

# Map colours of the 17 countries (ids 1..17) and of the outside powers, for their portraits' backdrops.
MAP_COLOURS = dict(zip(picture_names.COUNTRIES, [
    "#D0AC58", "#C2DDB4", "#98BB43", "#DA5B9A", "#40C29F", "#B72424", "#B98465", "#C5BB7E", "#8349CC",
    "#2D8512", "#85325F", "#49C533", "#EBEA5D", "#EF614F", "#01139E", "#DA1010", "#FFF715"]))
MAP_COLOURS.update({"usa": "#3C3B6E", "russia": "#0039A6", "europe": "#003399", "china": "#DE2910"})

ISO = dict(HOME_COUNTRIES)
ISO["europe"] = "eu"

SIZES = {"flag": (emblems.FLAG_W, emblems.FLAG_H), "leader": (portraits.SIZE, portraits.SIZE),
         "icon": (emblems.ICON, emblems.ICON), "dot": (emblems.ICON, emblems.ICON)}

OURS = {"source": "Kestrion", "licence": "same as the game", "credit": "drawn for Kestrion"}


def flag_colours(svg_text):
    counts = collections.Counter(c.lower() for c in re.findall(r'fill="(#[0-9a-fA-F]{6})"', svg_text))
    shorts = re.findall(r'fill="#([0-9a-fA-F]{3})"', svg_text)
    counts.update("#" + "".join(ch * 2 for ch in s.lower()) for s in shorts)

    def plain(c):
        r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
        return max(r, g, b) > 40 and min(r, g, b) < 225

    usable = [c for c, _ in counts.most_common() if plain(c)]
    return (usable + ["#5f7388", "#ffffff"])[:2]


class Builder:
    def __init__(self, packages, root):
        self.packages = packages
        self.sprites = root / "assets" / "sprites"
        self.name_list = root / "tests" / "pictures" / "picture_names.txt"
        flags_pkg = json.loads((packages / "flag-icons" / "package.json").read_text())
        icons_dir = packages / "@iconify-json" / "game-icons"
        icons_pkg = json.loads((icons_dir / "package.json").read_text())
        self.glyphs = json.loads((icons_dir / "icons.json").read_text())
        author = flags_pkg.get("author")
        author = author.get("name") if isinstance(author, dict) else author or "flag-icons contributors"
        author = re.sub(r"\s*<[^>]*>", "", author)  # the credits screen shows names, not addresses
        self.flag_licence = (packages / "flag-icons" / "LICENSE").read_text()
        self.flag_source = {"source": f"npm flag-icons {flags_pkg['version']}", "licence": "MIT",
                            "credit": f"Flags from flag-icons by {author} (MIT)"}
        self.icon_source = {"source": f"npm @iconify-json/game-icons {icons_pkg['version']}", "licence": "CC BY 3.0",
                            "credit": "Icons from game-icons.net by Lorc, Delapouite and contributors (CC BY 3.0)"}
        self.portrait_looks = set()

    def flag_file(self, word):
        return self.packages / "flag-icons" / "flags" / "4x3" / f"{ISO[word]}.svg"

    def glyph(self, glyph_name):
        icon = self.glyphs["icons"][glyph_name]
        return icon["body"], icon.get("width", self.glyphs.get("width", 512)), icon.get("height", self.glyphs.get("height", 512))

    def portrait(self, word):
        if word == "zombies":
            return portraits.zombie_svg()
        if word == "unknown":
            return portraits.unknown_svg()
        if word in MAP_COLOURS:
            accent = MAP_COLOURS[word].lower()
            second = flag_colours(self.flag_file(word).read_text())[0] if word in ISO else "#ffffff"
            if second == accent:
                second = "#ffffff"
        elif word.startswith("multi_leader_"):
            accent, second = emblems.EMBLEM_COLOURS[int(word.rsplit("_", 1)[1]) % len(emblems.EMBLEM_COLOURS)], "#ffffff"
        else:
            accent, second = flag_colours(self.flag_file(word).read_text())
        attempt = 0
        while True:
            features = portraits.choose_features(word, attempt)
            look = portraits.signature(features)
            if look not in self.portrait_looks:
                self.portrait_looks.add(look)
                return portraits.portrait_svg(features, accent, second)
            attempt += 1

    def source_of(self, name, kind):
        """(svg text or svg file, manifest fields) for one picture."""
        if kind == "dot":
            return emblems.dot_svg(name), OURS
        if kind == "icon":
            glyph_name, family = icon_glyphs.ICONS[name]
            body, w, h = self.glyph(glyph_name)
            fields = dict(self.icon_source, origin=f"game-icons:{glyph_name}")
            return emblems.icon_svg(body, icon_glyphs.FAMILIES[family], w, h), fields
        if kind == "flag":
            word = name[len("flag_"):] if name.startswith("flag_") else name
            if name == "flag_white":
                return emblems.white_flag_svg(), OURS
            if name == "flag_unknown":
                return emblems.unknown_flag_svg(), OURS
            if name.startswith("multi_flag"):
                return emblems.emblem_svg(int(name[len("multi_flag"):])), OURS
            return self.flag_file(word), dict(self.flag_source, origin=f"flags/4x3/{ISO[word]}.svg")
        word = name[len("leader_"):] if name.startswith("leader_") else name
        return self.portrait(word), dict(OURS, credit="illustrated portrait drawn for Kestrion; a fictional person")

    def run(self, jobs):
        pictures = picture_names.all_pictures()
        self.sprites.mkdir(parents=True, exist_ok=True)
        entries = []
        with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            work = []
            for name, kind in pictures.items():
                source, fields = self.source_of(name, kind)
                if isinstance(source, str):
                    svg = pathlib.Path(tmp) / f"{name}.svg"
                    svg.write_text(source)
                    source = svg
                width, height = SIZES[kind]
                work.append(pool.submit(self.rasterise, source, self.sprites / f"{name}.png", width, height))
                entries.append({"name": name, "kind": kind, "width": width, "height": height, **fields})
            for done in work:
                done.result()
        # The manifest is shared with other asset tools: keep their entries, replace ours, and
        # remove only the files of our own kinds that the game no longer names.
        manifest_file = self.sprites / "manifest.json"
        previous = json.loads(manifest_file.read_text())["pictures"] if manifest_file.exists() else []
        others = [e for e in previous if e.get("kind") not in SIZES]
        for gone in previous:
            if gone.get("kind") in SIZES and gone["name"] not in pictures:
                (self.sprites / f"{gone['name']}.png").unlink(missing_ok=True)
        everything = others + entries
        credits = sorted({e["credit"] for e in everything if e["source"] != "Kestrion"})
        manifest = {"credits": credits, "pictures": sorted(everything, key=lambda e: e["name"])}
        manifest_file.write_text(json.dumps(manifest, indent=1, ensure_ascii=False) + "\n")
        # MIT asks for its notice to travel with the flags.
        (self.sprites / "LICENSE-flag-icons.txt").write_text(self.flag_licence)
        self.name_list.parent.mkdir(parents=True, exist_ok=True)
        picture_names.write_name_list(self.name_list)
        print(f"{len(entries)} pictures written to {self.sprites}")

    @staticmethod
    def rasterise(svg, png, width, height):
        subprocess.run(["rsvg-convert", "--width", str(width), "--height", str(height), "--format", "png",
                        "--output", str(png), str(svg)], check=True)
        subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", str(png)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--packages", type=pathlib.Path, required=True, help="node_modules with the icon sets")
    parser.add_argument("--root", type=pathlib.Path, required=True, help="the source tree")
    parser.add_argument("--jobs", type=int, default=8)
    args = parser.parse_args()
    Builder(args.packages, args.root).run(args.jobs)


if __name__ == "__main__":
    main()
