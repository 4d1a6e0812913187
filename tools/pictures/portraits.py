"""Illustrated, clearly fictional leader portraits drawn as SVG, one look per name.

Every feature (face, skin, hair, facial hair, glasses, attire, colours) is drawn from a random
generator seeded by the picture name, so a rerun draws the same portrait and two names never share
one: `Features` of every portrait are compared and a repeat is redrawn with the next seed.
"""

import hashlib
import random

SIZE = 256

SKIN = ["#f4d3b5", "#eac09a", "#dcaa7e", "#c98f62", "#b07749", "#8f5a35", "#6e4226", "#f0c8a0", "#d9a27a"]
HAIR = ["#1d1a18", "#2e2219", "#4a3222", "#6b4a2e", "#8d8d8d", "#b9b9b9", "#e6e6e6", "#a0652f", "#c9a35a"]
SUIT = ["#1f2a44", "#2b2b2b", "#3a3f47", "#23313a", "#4a3b2f", "#19243a", "#36304a"]
UNIFORM = ["#4f5a2f", "#5c5a3a", "#2c3b5a", "#3d4a2a", "#6a5f44"]
TIE = ["#b02a2a", "#2a56b0", "#c9a227", "#2f8a4a", "#7a2a8a", "#d0d0d0", "#1a1a1a"]

# Countries whose leaders wear the Gulf headdress and robe, and those in a turban and robe.
HEADDRESS = {"saudiarabia", "uae", "kuwait", "qatar", "bahrain", "oman", "yemen"}
TURBAN = {"iran", "afghanistan"}


def _rng(seed_text):
    return random.Random(int.from_bytes(hashlib.sha256(seed_text.encode()).digest()[:8], "big"))


def _shade(colour, factor):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = (lambda c: min(255, int(c + (255 - c) * (factor - 1)))) if factor > 1 else (lambda c: int(c * factor))
    return "#%02x%02x%02x" % (mix(r), mix(g), mix(b))


def choose_features(word, attempt=0):
    rnd = _rng(f"{word}#{attempt}")
    attire = "headdress" if word in HEADDRESS else "turban" if word in TURBAN else \
        rnd.choice(["suit", "suit", "suit", "uniform", "suit_open"])
    female = attire in ("suit", "suit_open") and rnd.random() < 0.28
    older = rnd.random() < 0.45
    hair_colour = rnd.choice(HAIR[4:7] if older else HAIR[:4] + HAIR[7:])
    return {
        "attire": attire,
        "female": female,
        "skin": rnd.randrange(len(SKIN)),
        "face_w": rnd.choice([44, 47, 50, 53]),
        "face_h": rnd.choice([56, 59, 62]),
        "hair": rnd.choice(["long", "bob", "bun"] if female else ["short", "side", "bald", "receding", "curly", "flat"]),
        "hair_colour": hair_colour,
        "facial": "none" if female else
        rnd.choice(["none", "none", "moustache", "beard", "goatee", "stubble"]),
        "glasses": rnd.choice(["none", "none", "none", "round", "square"]),
        "brow": rnd.choice([0, 1, 2]),
        "mouth": rnd.choice(["smile", "flat", "grin"]),
        "cloth": rnd.randrange(len(UNIFORM if attire == "uniform" else SUIT)),
        "tie": rnd.randrange(len(TIE)),
        "cap": attire == "uniform" and rnd.random() < 0.5,
        "turban_colour": rnd.choice(["#1b1b1b", "#f2efe6"]),
        "ghutra": rnd.choice(["#f7f7f2", "#f7f7f2", "#c63a3a"]),
    }


def _head(f, skin, cx=128, cy=112):
    w, h = f["face_w"], f["face_h"]
    out = [f'<ellipse cx="{cx - w + 2}" cy="{cy + 4}" rx="9" ry="14" fill="{_shade(skin, 0.9)}"/>',
           f'<ellipse cx="{cx + w - 2}" cy="{cy + 4}" rx="9" ry="14" fill="{_shade(skin, 0.9)}"/>',
           f'<ellipse cx="{cx}" cy="{cy}" rx="{w}" ry="{h}" fill="{skin}"/>',
           f'<ellipse cx="{cx - w * 0.45}" cy="{cy + 22}" rx="9" ry="6" fill="#e88a7a" opacity="0.25"/>',
           f'<ellipse cx="{cx + w * 0.45}" cy="{cy + 22}" rx="9" ry="6" fill="#e88a7a" opacity="0.25"/>']
    return out


def _hair(f, cx=128, cy=112):
    w, h, c = f["face_w"], f["face_h"], f["hair_colour"]
    top = cy - h
    style = f["hair"]
    if style == "bald":
        return [f'<path d="M{cx - w} {cy - 6} q-2 -14 6 -22 M{cx + w} {cy - 6} q2 -14 -6 -22" stroke="{c}" '
                f'stroke-width="9" fill="none" stroke-linecap="round"/>']
    if style == "receding":
        return [f'<path d="M{cx - w - 2} {cy} C{cx - w - 4} {top + 10} {cx - w * 0.6} {top - 4} {cx - w * 0.35} {top + 6} '
                f'L{cx - w * 0.5} {cy - 20} Z" fill="{c}"/>',
                f'<path d="M{cx + w + 2} {cy} C{cx + w + 4} {top + 10} {cx + w * 0.6} {top - 4} {cx + w * 0.35} {top + 6} '
                f'L{cx + w * 0.5} {cy - 20} Z" fill="{c}"/>']
    if style == "curly":
        blobs = "".join(f'<circle cx="{cx + dx}" cy="{top + 12 + dy}" r="15" fill="{c}"/>'
                        for dx, dy in [(-42, 22), (-30, 4), (-12, -6), (10, -7), (30, 2), (43, 20)])
        return [blobs]
    if style == "flat":
        return [f'<path d="M{cx - w - 3} {cy - 4} L{cx - w - 3} {top + 16} Q{cx} {top - 14} {cx + w + 3} {top + 16} '
                f'L{cx + w + 3} {cy - 4} L{cx + w - 6} {top + 26} L{cx - w + 6} {top + 26} Z" fill="{c}"/>']
    if style == "side":
        return [f'<path d="M{cx - w - 3} {cy - 2} C{cx - w - 8} {top} {cx + w * 0.2} {top - 18} {cx + w + 3} {top + 18} '
                f'L{cx + w + 2} {cy - 6} C{cx + w - 4} {top + 30} {cx - 6} {top + 24} {cx - w * 0.4} {top + 14} '
                f'C{cx - w * 0.7} {top + 24} {cx - w + 4} {top + 34} {cx - w - 3} {cy - 2} Z" fill="{c}"/>']
    if style == "long":
        return [f'<path d="M{cx - w - 8} {cy + 70} C{cx - w - 22} {top + 20} {cx - w} {top - 16} {cx} {top - 14} '
                f'C{cx + w} {top - 16} {cx + w + 22} {top + 20} {cx + w + 8} {cy + 70} L{cx + w - 6} {cy + 40} '
                f'C{cx + w - 2} {top + 34} {cx + 10} {top + 20} {cx - 14} {top + 14} C{cx - w + 8} {top + 30} '
                f'{cx - w + 2} {cy + 10} {cx - w + 6} {cy + 40} Z" fill="{c}"/>']
    if style == "bob":
        return [f'<path d="M{cx - w - 8} {cy + 34} C{cx - w - 16} {top + 10} {cx - w + 4} {top - 16} {cx} {top - 14} '
                f'C{cx + w - 4} {top - 16} {cx + w + 16} {top + 10} {cx + w + 8} {cy + 34} L{cx + w - 8} {cy + 30} '
                f'C{cx + w - 4} {top + 34} {cx + 16} {top + 18} {cx + 2} {top + 16} C{cx - 20} {top + 24} '
                f'{cx - w + 4} {top + 30} {cx - w + 8} {cy + 30} Z" fill="{c}"/>']
    if style == "bun":
        return [f'<circle cx="{cx}" cy="{top - 8}" r="18" fill="{c}"/>',
                f'<path d="M{cx - w - 3} {cy - 2} C{cx - w - 6} {top - 2} {cx + w + 6} {top - 2} {cx + w + 3} {cy - 2} '
                f'C{cx + w - 6} {top + 22} {cx - w + 6} {top + 22} {cx - w - 3} {cy - 2} Z" fill="{c}"/>']
    # short
    return [f'<path d="M{cx - w - 3} {cy - 4} C{cx - w - 6} {top - 4} {cx + w + 6} {top - 4} {cx + w + 3} {cy - 4} '
            f'C{cx + w - 4} {top + 20} {cx - w + 4} {top + 20} {cx - w - 3} {cy - 4} Z" fill="{c}"/>']


def _features(f, skin, cx=128, cy=112):
    c = f["hair_colour"] if f["hair"] != "bald" else "#3a3a3a"
    brow_tilt = [0, -3, 3][f["brow"]]
    out = [
        f'<path d="M{cx - 30} {cy - 14 + brow_tilt} l20 {-brow_tilt - 3}" stroke="{c}" stroke-width="5" stroke-linecap="round"/>',
        f'<path d="M{cx + 30} {cy - 14 + brow_tilt} l-20 {-brow_tilt - 3}" stroke="{c}" stroke-width="5" stroke-linecap="round"/>',
        f'<ellipse cx="{cx - 19}" cy="{cy}" rx="8" ry="6" fill="#ffffff"/>',
        f'<ellipse cx="{cx + 19}" cy="{cy}" rx="8" ry="6" fill="#ffffff"/>',
        f'<circle cx="{cx - 18}" cy="{cy + 1}" r="4" fill="#2a1d14"/>',
        f'<circle cx="{cx + 20}" cy="{cy + 1}" r="4" fill="#2a1d14"/>',
        f'<path d="M{cx} {cy + 4} q-6 16 -2 20 q4 2 8 0" stroke="{_shade(skin, 0.7)}" stroke-width="3" fill="none" '
        'stroke-linecap="round"/>',
    ]
    mouth_y = cy + 36
    if f["mouth"] == "smile":
        out.append(f'<path d="M{cx - 15} {mouth_y - 2} q15 12 30 0" stroke="#7a3028" stroke-width="4" fill="none" '
                   'stroke-linecap="round"/>')
    elif f["mouth"] == "grin":
        out.append(f'<path d="M{cx - 16} {mouth_y - 3} q16 16 32 0 z" fill="#7a3028"/>'
                   f'<path d="M{cx - 12} {mouth_y - 1} h24" stroke="#ffffff" stroke-width="3"/>')
    else:
        out.append(f'<path d="M{cx - 13} {mouth_y} h26" stroke="#7a3028" stroke-width="4" stroke-linecap="round"/>')
    hair = f["hair_colour"]
    if f["facial"] == "moustache":
        out.append(f'<path d="M{cx - 20} {mouth_y - 6} q20 -12 40 0 q-20 -2 -40 0 z" fill="{hair}" stroke="{hair}" '
                   'stroke-width="4" stroke-linejoin="round"/>')
    elif f["facial"] == "beard":
        w, h = f["face_w"], f["face_h"]
        out.append(f'<path d="M{cx - w + 2} {cy + 6} C{cx - w + 4} {cy + h + 16} {cx + w - 4} {cy + h + 16} {cx + w - 2} {cy + 6} '
                   f'C{cx + w - 10} {cy + 40} {cx + 18} {mouth_y - 10} {cx} {mouth_y - 9} C{cx - 18} {mouth_y - 10} '
                   f'{cx - w + 10} {cy + 40} {cx - w + 2} {cy + 6} Z" fill="{hair}"/>'
                   f'<path d="M{cx - 12} {mouth_y + 1} q12 8 24 0" stroke="#7a3028" stroke-width="3" fill="none"/>')
    elif f["facial"] == "goatee":
        out.append(f'<path d="M{cx - 18} {mouth_y - 6} q18 -10 36 0" stroke="{hair}" stroke-width="5" fill="none"/>'
                   f'<path d="M{cx - 10} {mouth_y + 6} q10 20 20 0 z" fill="{hair}"/>')
    elif f["facial"] == "stubble":
        w = f["face_w"]
        out.append(f'<path d="M{cx - w + 6} {cy + 20} C{cx - w + 10} {cy + 62} {cx + w - 10} {cy + 62} {cx + w - 6} {cy + 20}" '
                   f'stroke="{hair}" stroke-width="10" fill="none" opacity="0.25"/>')
    if f["glasses"] == "round":
        out.append(f'<g stroke="#202020" stroke-width="3" fill="#ffffff" fill-opacity="0.15">'
                   f'<circle cx="{cx - 19}" cy="{cy}" r="12"/><circle cx="{cx + 19}" cy="{cy}" r="12"/>'
                   f'<path d="M{cx - 7} {cy} h14" fill="none"/></g>')
    elif f["glasses"] == "square":
        out.append(f'<g stroke="#202020" stroke-width="3" fill="#ffffff" fill-opacity="0.15">'
                   f'<rect x="{cx - 33}" y="{cy - 9}" width="27" height="18" rx="3"/>'
                   f'<rect x="{cx + 6}" y="{cy - 9}" width="27" height="18" rx="3"/>'
                   f'<path d="M{cx - 6} {cy - 2} h12" fill="none"/></g>')
    if f["female"]:
        out.append(f'<circle cx="{cx - f["face_w"] + 2}" cy="{cy + 22}" r="4" fill="#e0c050"/>'
                   f'<circle cx="{cx + f["face_w"] - 2}" cy="{cy + 22}" r="4" fill="#e0c050"/>')
    return out


def _body(f, skin, accent, second):
    attire = f["attire"]
    neck = f'<rect x="110" y="160" width="36" height="34" fill="{_shade(skin, 0.88)}"/>'
    shoulders = "M20 256 C24 206 60 190 100 184 L156 184 C196 190 232 206 236 256 Z"
    if attire == "headdress":
        robe = "#f4f1e8"
        return [neck, f'<path d="{shoulders}" fill="{robe}"/>',
                '<path d="M118 184 L128 214 L138 184" stroke="#d8d2c0" stroke-width="3" fill="none"/>']
    if attire == "turban":
        return [neck, f'<path d="{shoulders}" fill="#2a2622"/>',
                '<path d="M100 184 L128 256 L156 184 Z" fill="#57504a"/>',
                '<path d="M112 184 L128 226 L144 184 Z" fill="#f1eee6"/>']
    if attire == "uniform":
        cloth = UNIFORM[f["cloth"]]
        ribbons = "".join(f'<rect x="{150 + 12 * (i % 3)}" y="{206 + 7 * (i // 3)}" width="11" height="6" '
                          f'fill="{c}"/>' for i, c in enumerate([accent, second, "#c9a227", second, accent, "#2f6fb0"]))
        return [neck, f'<path d="{shoulders}" fill="{cloth}"/>',
                f'<path d="M100 184 L128 222 L156 184 Z" fill="{_shade(cloth, 0.75)}"/>',
                '<path d="M112 184 L128 206 L144 184 Z" fill="#e9e4d4"/>',
                f'<rect x="36" y="196" width="46" height="10" rx="4" fill="#c9a227" transform="rotate(-12 59 201)"/>',
                f'<rect x="174" y="196" width="46" height="10" rx="4" fill="#c9a227" transform="rotate(12 197 201)"/>',
                ribbons, '<circle cx="128" cy="236" r="4" fill="#c9a227"/><circle cx="128" cy="252" r="4" fill="#c9a227"/>']
    cloth = SUIT[f["cloth"]]
    body = [neck, f'<path d="{shoulders}" fill="{cloth}"/>']
    if f["female"]:
        body += ['<path d="M104 184 Q128 214 152 184 Z" fill="#f2f2f2"/>',
                 f'<path d="M104 184 L128 256 L86 256 L94 200 Z M152 184 L128 256 L170 256 L162 200 Z" '
                 f'fill="{_shade(cloth, 0.8)}"/>',
                 f'<circle cx="128" cy="218" r="6" fill="{accent}" stroke="#e0c050" stroke-width="2"/>']
    else:
        body += ['<path d="M104 184 L128 246 L152 184 Z" fill="#f4f4f4"/>']
        if attire == "suit":
            body.append(f'<path d="M122 190 L134 190 L137 232 L128 244 L119 232 Z" fill="{TIE[f["tie"]]}"/>')
        else:
            body.append('<path d="M116 186 L128 202 L140 186" stroke="#cfcfcf" stroke-width="3" fill="none"/>')
        body.append(f'<path d="M104 184 L128 246 L92 256 L86 256 L96 200 Z M152 184 L128 246 L164 256 L170 256 '
                    f'L160 200 Z" fill="{_shade(cloth, 0.78)}"/>')
    # Lapel pin in the country's colours.
    body.append(f'<rect x="164" y="214" width="16" height="11" rx="2" fill="{accent}" stroke="#ffffff" stroke-width="1.5"/>'
                f'<rect x="164" y="219.5" width="16" height="5.5" rx="1" fill="{second}"/>')
    return body


def _headwear(f, cx=128, cy=112):
    w, h = f["face_w"], f["face_h"]
    top = cy - h
    if f["attire"] == "headdress":
        cloth = f["ghutra"]
        pattern = ""
        if cloth != "#f7f7f2":
            pattern = (f'<g stroke="#ffffff" stroke-width="2" opacity="0.6">' +
                       "".join(f'<path d="M{x} {top - 10} l-30 130"/>' for x in range(60, 230, 14)) + '</g>')
        return [f'<clipPath id="ghutra"><path d="M{cx - w - 18} 200 C{cx - w - 30} {top + 10} {cx - w} {top - 20} {cx} {top - 20} '
                f'C{cx + w} {top - 20} {cx + w + 30} {top + 10} {cx + w + 18} 200 L{cx + w - 2} 196 '
                f'C{cx + w + 4} {cy} {cx + w} {top + 22} {cx} {top + 18} C{cx - w} {top + 22} {cx - w - 4} {cy} '
                f'{cx - w + 2} 196 Z"/></clipPath>',
                f'<path d="M{cx - w - 18} 200 C{cx - w - 30} {top + 10} {cx - w} {top - 20} {cx} {top - 20} '
                f'C{cx + w} {top - 20} {cx + w + 30} {top + 10} {cx + w + 18} 200 L{cx + w - 2} 196 '
                f'C{cx + w + 4} {cy} {cx + w} {top + 22} {cx} {top + 18} C{cx - w} {top + 22} {cx - w - 4} {cy} '
                f'{cx - w + 2} 196 Z" fill="{cloth}" stroke="#d8d8d0" stroke-width="2"/>',
                f'<g clip-path="url(#ghutra)">{pattern}</g>',
                f'<ellipse cx="{cx}" cy="{top + 6}" rx="{w + 6}" ry="9" fill="none" stroke="#1a1a1a" stroke-width="7"/>']
    if f["attire"] == "turban":
        c = f["turban_colour"]
        edge = _shade(c, 0.8) if c != "#1b1b1b" else "#3a3a3a"
        return [f'<path d="M{cx - w - 6} {top + 26} C{cx - w - 10} {top - 30} {cx + w + 10} {top - 30} {cx + w + 6} {top + 26} '
                f'Q{cx} {top + 12} {cx - w - 6} {top + 26} Z" fill="{c}"/>',
                f'<path d="M{cx - w} {top + 10} Q{cx} {top - 14} {cx + w} {top + 8} M{cx - w + 6} {top - 2} '
                f'Q{cx} {top - 22} {cx + w - 6} {top - 4}" stroke="{edge}" stroke-width="3" fill="none"/>']
    if f["cap"]:
        return [f'<path d="M{cx - w - 10} {top + 24} C{cx - w - 14} {top - 24} {cx + w + 14} {top - 24} {cx + w + 10} {top + 24} Z" '
                f'fill="{UNIFORM[f["cloth"]]}"/>',
                f'<path d="M{cx - w - 6} {top + 22} Q{cx} {top + 40} {cx + w + 6} {top + 22} Z" fill="#1a1a1a"/>',
                f'<rect x="{cx - w - 8}" y="{top + 14}" width="{2 * w + 16}" height="8" fill="#c9a227"/>',
                f'<circle cx="{cx}" cy="{top + 2}" r="7" fill="#c9a227"/>']
    return []


def _frame(accent, inner):
    light = _shade(accent, 1.45)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">'
            f'<defs><radialGradient id="bg" cx="50%" cy="38%" r="70%"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{_shade(accent, 0.55)}"/></radialGradient></defs>'
            f'<rect width="{SIZE}" height="{SIZE}" rx="28" fill="url(#bg)"/>'
            f'{inner}'
            f'<rect x="3" y="3" width="{SIZE - 6}" height="{SIZE - 6}" rx="26" fill="none" stroke="#ffffff" '
            f'stroke-opacity="0.55" stroke-width="6"/></svg>')


def portrait_svg(f, accent, second):
    skin = SKIN[f["skin"]]
    parts = []
    if f["hair"] in ("long", "bob") and f["attire"] not in ("headdress", "turban"):
        parts += _hair(f)[:1] if f["hair"] == "long" else []
    parts += _body(f, skin, accent, second)
    parts += _head(f, skin)
    if f["attire"] not in ("headdress", "turban"):
        if f["hair"] != "long":
            parts += _hair(f)
        else:
            parts += [f'<path d="M{128 - f["face_w"] - 2} 104 C{128 - f["face_w"]} 40 {128 + f["face_w"]} 40 '
                      f'{128 + f["face_w"] + 2} 104 C{128 + 20} 70 {128 - 20} 64 {128 - f["face_w"] - 2} 104 Z" '
                      f'fill="{f["hair_colour"]}"/>']
    parts += _features(f, skin)
    parts += _headwear(f)
    return _frame(accent, "".join(parts))


def zombie_svg():
    f = choose_features("zombies")
    f.update({"hair": "curly", "hair_colour": "#3b3b2a", "facial": "none", "glasses": "none", "attire": "suit",
              "female": False, "mouth": "flat", "cloth": 1})
    skin = "#9fbf7a"
    parts = _body(f, skin, "#6a7a3a", "#3a4a1a") + _head(f, skin) + _hair(f)
    parts += ['<ellipse cx="109" cy="112" rx="11" ry="9" fill="#3d4a2a"/>',
              '<ellipse cx="147" cy="112" rx="11" ry="9" fill="#3d4a2a"/>',
              '<circle cx="109" cy="113" r="4" fill="#ff3b2f"/><circle cx="147" cy="113" r="4" fill="#ff3b2f"/>',
              '<path d="M110 152 l8 -6 l8 6 l8 -6 l8 6 l8 -6" stroke="#3a1a14" stroke-width="4" fill="none"/>',
              '<path d="M150 70 l10 14 m-6 -12 l-6 6 m12 4 l-6 6" stroke="#5a6a3a" stroke-width="3"/>',
              '<path d="M60 230 l16 10 l-6 14 M196 226 l-14 14 l8 10" stroke="#0f1522" stroke-width="5" fill="none"/>']
    return _frame("#4a6b2a", "".join(parts))


def unknown_svg():
    inner = ('<path d="M20 256 C24 206 60 190 100 184 L156 184 C196 190 232 206 236 256 Z" fill="#5c636b"/>'
             '<ellipse cx="128" cy="110" rx="50" ry="60" fill="#70777f"/>'
             '<text x="128" y="136" font-family="DejaVu Sans, sans-serif" font-weight="bold" font-size="84" '
             'text-anchor="middle" fill="#e8eaec">?</text>')
    return _frame("#7d8690", inner)


def signature(f):
    return tuple(sorted((k, v) for k, v in f.items()))
