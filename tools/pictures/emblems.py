"""Pictures drawn here rather than taken from a package: the 28 player emblems, the white and
unknown flags, the status dots and the icon badges that carry a game-icons glyph."""

import random

from portraits import _shade

FLAG_W, FLAG_H = 320, 240
ICON = 192

EMBLEM_COLOURS = ["#c8102e", "#0033a0", "#007a3d", "#ffcd00", "#000000", "#ffffff", "#ff8200", "#6a1b9a",
                  "#00a3e0", "#8b4513", "#e4002b", "#004b87", "#009739", "#f1c400"]

STAR = "M0 -1 L0.2245 -0.309 L0.951 -0.309 L0.363 0.118 L0.588 0.809 L0 0.382 L-0.588 0.809 L-0.363 0.118 " \
       "L-0.951 -0.309 L-0.2245 -0.309 Z"


def _luminance(colour):
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def _contrast(x, y):
    return abs(_luminance(x) - _luminance(y))


def _flag(inner):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{FLAG_W}" height="{FLAG_H}" '
            f'viewBox="0 0 {FLAG_W} {FLAG_H}">{inner}</svg>')


def emblem_svg(k):
    """A made-up flag for player emblem k: a layout and three colours drawn from seed k."""
    rnd = random.Random(f"emblem{k}")
    a, b, c = rnd.sample(EMBLEM_COLOURS, 3)
    layout = (k - 1) % 7
    w, h = FLAG_W, FLAG_H
    parts = [f'<rect width="{w}" height="{h}" fill="{a}"/>']
    if layout == 0:
        parts.append(f'<rect y="{h / 3}" width="{w}" height="{h / 3}" fill="{b}"/>')
    elif layout == 1:
        parts.append(f'<rect x="{w / 3}" width="{w / 3}" height="{h}" fill="{b}"/><rect x="{2 * w / 3}" '
                     f'width="{w / 3}" height="{h}" fill="{c}"/>')
    elif layout == 2:
        parts.append(f'<path d="M0 {h} L{w} 0 L{w} {h} Z" fill="{b}"/>')
    elif layout == 3:
        parts.append(f'<rect x="{w * 0.28}" width="{w * 0.14}" height="{h}" fill="{b}"/>'
                     f'<rect y="{h * 0.43}" width="{w}" height="{h * 0.14}" fill="{b}"/>')
    elif layout == 4:
        parts.append(f'<path d="M0 0 L{w * 0.45} {h / 2} L0 {h} Z" fill="{b}"/>')
    elif layout == 5:
        parts.append(f'<rect y="{h / 2}" width="{w}" height="{h / 2}" fill="{b}"/>')
    else:
        parts.append(f'<rect width="{w * 0.45}" height="{h * 0.5}" fill="{b}"/>')
    symbol = rnd.choice(["star", "circle", "stars", "ring"])
    cx, cy, r = (w * 0.22, h * 0.25, 22) if layout == 6 else (w / 2, h / 2, 44)
    # The symbol must stand out from every field it touches.
    c = max((x for x in EMBLEM_COLOURS if x not in (a, b)), key=lambda x: min(_contrast(x, a), _contrast(x, b)))
    if symbol == "star":
        parts.append(f'<path d="{STAR}" fill="{c}" stroke="#000000" stroke-opacity="0.25" stroke-width="0.04" '
                     f'transform="translate({cx} {cy}) scale({r})"/>')
    elif symbol == "circle":
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}" stroke="{_shade(c, 0.7)}" stroke-width="3"/>')
    elif symbol == "ring":
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{c}" stroke-width="{r / 3}"/>')
    else:
        for i in range(3):
            parts.append(f'<path d="{STAR}" fill="{c}" transform="translate({cx + (i - 1) * r * 1.2} {cy}) '
                         f'scale({r / 2.4})"/>')
    parts.append(f'<text x="{w - 12}" y="{h - 12}" font-family="DejaVu Sans, sans-serif" font-weight="bold" '
                 f'font-size="28" text-anchor="end" fill="#ffffff" stroke="#000000" stroke-width="1.5" '
                 f'stroke-opacity="0.6">{k}</text>')
    return _flag("".join(parts))


def white_flag_svg():
    return _flag(f'<rect width="{FLAG_W}" height="{FLAG_H}" fill="#f7f7f5"/>'
                 f'<path d="M0 60 Q80 30 160 60 T320 60 M0 180 Q80 150 160 180 T320 180" stroke="#e2e2de" '
                 'stroke-width="26" fill="none"/>'
                 f'<rect x="1.5" y="1.5" width="{FLAG_W - 3}" height="{FLAG_H - 3}" fill="none" stroke="#c8c8c4" '
                 'stroke-width="3"/>')


def unknown_flag_svg():
    return _flag(f'<rect width="{FLAG_W}" height="{FLAG_H}" fill="#7d8690"/>'
                 f'<rect y="{FLAG_H / 2}" width="{FLAG_W}" height="{FLAG_H / 2}" fill="#5c636b"/>'
                 f'<text x="{FLAG_W / 2}" y="{FLAG_H / 2 + 44}" font-family="DejaVu Sans, sans-serif" '
                 'font-weight="bold" font-size="132" text-anchor="middle" fill="#e8eaec">?</text>')


DOTS = {"icon_greendot": "#2fbf4a", "icon_reddot": "#d8302a", "icon_orangedot": "#f29a1f",
        "icon_greendot_btn": "#2fbf4a", "icon_reddot_btn": "#d8302a"}


def dot_svg(name):
    colour = DOTS[name]
    ring = ('<circle cx="96" cy="96" r="86" fill="none" stroke="#ffffff" stroke-width="10"/>'
            if name.endswith("_btn") else "")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON}" height="{ICON}" viewBox="0 0 {ICON} {ICON}">'
            f'<defs><radialGradient id="g" cx="38%" cy="32%" r="70%"><stop offset="0" stop-color="{_shade(colour, 1.5)}"/>'
            f'<stop offset="0.6" stop-color="{colour}"/><stop offset="1" stop-color="{_shade(colour, 0.6)}"/>'
            '</radialGradient></defs>'
            f'<circle cx="96" cy="96" r="{70 if ring else 84}" fill="url(#g)"/>{ring}'
            '<ellipse cx="78" cy="66" rx="26" ry="16" fill="#ffffff" opacity="0.35"/></svg>')


def icon_svg(glyph_body, family_colours, glyph_width=512, glyph_height=512):
    """A rounded badge in the family's colours with the white glyph centred on it."""
    top, bottom = family_colours
    scale = 132 / max(glyph_width, glyph_height)
    offset_x = (ICON - glyph_width * scale) / 2
    offset_y = (ICON - glyph_height * scale) / 2
    body = glyph_body.replace("currentColor", "#ffffff")
    shadow = glyph_body.replace("currentColor", "#000000")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON}" height="{ICON}" viewBox="0 0 {ICON} {ICON}">'
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="6" y="6" width="{ICON - 12}" height="{ICON - 12}" rx="36" fill="url(#g)"/>'
            f'<rect x="9" y="9" width="{ICON - 18}" height="{ICON - 18}" rx="33" fill="none" stroke="#ffffff" '
            'stroke-opacity="0.35" stroke-width="4"/>'
            f'<g opacity="0.3" transform="translate({offset_x + 3} {offset_y + 4}) scale({scale})">{shadow}</g>'
            f'<g transform="translate({offset_x} {offset_y}) scale({scale})">{body}</g></svg>')
