#!/usr/bin/python3
"""Draws every sprite sheet of the game from simple vector shapes and writes the PNGs and the list
of their grids (sheets.json) into the given folder.

    draw_sheets.py OUT_DIR

A sheet is a grid of frames read row by row from the top; the last `skipLast` cells of the last
row stay empty. Each frame is drawn at twice its size and scaled down, for smooth edges.
"""
import json
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

FRAME = 256
SCALE = 2
S = FRAME * SCALE  # drawing size of one frame

# Grids by family: (columns, rows, skipLast).
GRIDS = {"war": (4, 3, 2), "spy": (4, 3, 1), "diplomacy": (5, 2, 0), "un": (4, 2, 1), "end": (4, 4, 2),
         "resource": (3, 3, 1), "news": (4, 3, 2)}

BACKGROUNDS = {"war": ((70, 30, 25), (150, 70, 40)), "spy": ((15, 20, 45), (40, 55, 95)),
               "diplomacy": ((25, 60, 45), (90, 150, 110)), "un": ((20, 60, 120), (90, 150, 210)),
               "end": ((40, 35, 20), (120, 100, 50)), "resource": ((50, 40, 30), (120, 95, 70)),
               "news": ((60, 60, 65), (140, 140, 150))}


def P(x, y):
    """A point given in units of the frame (0..1)."""
    return (x * S, y * S)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(lerp(a, b, t)) for a, b in zip(c1, c2))


# --- primitives --------------------------------------------------------------------------------

def circle(d, cx, cy, r, fill, outline=None, width=0):
    d.ellipse([P(cx - r, cy - r), P(cx + r, cy + r)], fill=fill, outline=outline, width=int(width * S))


def poly(d, points, fill, outline=None):
    d.polygon([P(x, y) for x, y in points], fill=fill, outline=outline)


def line(d, points, fill, width):
    d.line([P(x, y) for x, y in points], fill=fill, width=max(1, int(width * S)), joint="curve")


def rect(d, x0, y0, x1, y1, fill):
    d.rectangle([P(x0, y0), P(x1, y1)], fill=fill)


def explosion(d, cx, cy, r, t, colours=((255, 220, 80), (255, 120, 30), (120, 40, 20))):
    if r <= 0:
        return
    spikes = 12
    pts = []
    for k in range(spikes * 2):
        a = k * math.pi / spikes + t * 2
        rr = r * (1.0 if k % 2 == 0 else 0.55)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    poly(d, pts, colours[1])
    circle(d, cx, cy, r * 0.5, colours[0])
    circle(d, cx, cy, r * 0.22, (255, 255, 230))


def smoke(d, cx, cy, r, colour=(90, 90, 90)):
    for dx, dy, k in ((-0.6, 0.1, 0.7), (0.5, 0.0, 0.8), (0.0, -0.4, 1.0)):
        circle(d, cx + dx * r, cy + dy * r, r * k, colour)


def ground(d, colour, level=0.8):
    rect(d, 0, level, 1, 1, colour)


def sea(d, t, level=0.72, colour=(30, 80, 150)):
    rect(d, 0, level, 1, 1, colour)
    for k in range(6):
        x = (k / 5 + t * 0.2) % 1.2 - 0.1
        line(d, [(x - 0.06, level + 0.03), (x, level), (x + 0.06, level + 0.03)], (200, 230, 255), 0.008)


def missile(d, x, y, angle, length=0.16, body=(220, 220, 225)):
    ca, sa = math.cos(angle), math.sin(angle)

    def at(u, v):
        return (x + u * ca - v * sa, y + u * sa + v * ca)
    poly(d, [at(length, 0), at(length * 0.6, -0.025), at(-length, -0.025), at(-length, 0.025),
             at(length * 0.6, 0.025)], body)
    poly(d, [at(-length, -0.025), at(-length * 1.3, -0.06), at(-length * 0.75, -0.025)], (200, 40, 40))
    poly(d, [at(-length, 0.025), at(-length * 1.3, 0.06), at(-length * 0.75, 0.025)], (200, 40, 40))
    circle(d, *at(-length * 1.35, 0), 0.03, (255, 170, 40))


def plane(d, x, y, size=1.0, colour=(180, 190, 200), facing=1):
    s = 0.12 * size * facing
    poly(d, [(x + s, y), (x - s, y - 0.02 * size), (x - s, y + 0.02 * size)], colour)
    poly(d, [(x + s * 0.2, y), (x - s * 0.4, y - 0.1 * size), (x - s * 0.55, y - 0.1 * size), (x - s * 0.2, y)], colour)
    poly(d, [(x + s * 0.2, y), (x - s * 0.4, y + 0.1 * size), (x - s * 0.55, y + 0.1 * size), (x - s * 0.2, y)], colour)
    poly(d, [(x - s * 0.8, y), (x - s, y - 0.06 * size), (x - s * 1.05, y)], colour)


def tank(d, x, y, size=1.0, colour=(90, 110, 60), facing=1):
    w, h = 0.13 * size, 0.05 * size
    rect(d, x - w, y - h, x + w, y + h * 0.3, colour)
    rect(d, x - w * 0.45, y - h * 2, x + w * 0.35, y - h, mix(colour, (0, 0, 0), 0.2))
    line(d, [(x, y - h * 1.5), (x + facing * w * 1.3, y - h * 1.7)], mix(colour, (0, 0, 0), 0.3), 0.015 * size)
    for k in range(4):
        circle(d, x - w + (k + 0.5) * w / 2, y + h * 0.6, h * 0.45, (40, 40, 40))


def ship(d, x, y, size=1.0, colour=(120, 125, 135), tilt=0.0):
    w = 0.2 * size
    pts = [(x - w, y - 0.03), (x + w, y - 0.03), (x + w * 0.8, y + 0.05), (x - w * 0.85, y + 0.05)]
    pts = [(px, py + tilt * (px - x)) for px, py in pts]
    poly(d, pts, colour)
    rect(d, x - w * 0.3, y - 0.1 + tilt * -0.03, x + w * 0.2, y - 0.03, mix(colour, (255, 255, 255), 0.2))
    line(d, [(x + w * 0.1, y - 0.07), (x + w * 0.6, y - 0.1)], (60, 60, 60), 0.012)


def submarine(d, x, y, colour=(50, 60, 70)):
    d.rounded_rectangle([P(x - 0.2, y - 0.04), P(x + 0.2, y + 0.04)], radius=int(0.04 * S), fill=colour)
    rect(d, x - 0.04, y - 0.1, x + 0.04, y - 0.04, colour)
    line(d, [(x, y - 0.1), (x, y - 0.15), (x + 0.03, y - 0.15)], colour, 0.01)


def person(d, x, y, size=1.0, colour=(30, 30, 35), arm=0.0, hat=False):
    circle(d, x, y - 0.11 * size, 0.035 * size, colour)
    line(d, [(x, y - 0.075 * size), (x, y + 0.02 * size)], colour, 0.02 * size)
    line(d, [(x - 0.04 * size, y + 0.09 * size), (x, y + 0.02 * size), (x + 0.04 * size, y + 0.09 * size)], colour, 0.02 * size)
    line(d, [(x - 0.05 * size, y - 0.02 * size - arm * 0.06), (x, y - 0.06 * size),
             (x + 0.05 * size, y - 0.02 * size - arm * 0.08 * size)], colour, 0.016 * size)
    if hat:
        rect(d, x - 0.05 * size, y - 0.15 * size, x + 0.05 * size, y - 0.14 * size, colour)
        rect(d, x - 0.03 * size, y - 0.19 * size, x + 0.03 * size, y - 0.14 * size, colour)


def flag(d, x, y, colour, t, size=1.0):
    line(d, [(x, y), (x, y - 0.3 * size)], (90, 70, 50), 0.012)
    wave = math.sin(t * 2 * math.pi) * 0.02
    poly(d, [(x, y - 0.3 * size), (x + 0.18 * size, y - 0.28 * size + wave), (x + 0.18 * size, y - 0.18 * size + wave),
             (x, y - 0.2 * size)], colour)


def cross(d, cx, cy, r, colour=(220, 40, 40)):
    line(d, [(cx - r, cy - r), (cx + r, cy + r)], colour, 0.04)
    line(d, [(cx - r, cy + r), (cx + r, cy - r)], colour, 0.04)


def tick(d, cx, cy, r, colour=(60, 200, 80)):
    line(d, [(cx - r, cy), (cx - r * 0.3, cy + r * 0.7), (cx + r, cy - r * 0.8)], colour, 0.045)


def coin(d, cx, cy, r=0.04):
    circle(d, cx, cy, r, (240, 200, 60), (170, 130, 30), 0.006)


def money_bag(d, cx, cy, r=0.12):
    circle(d, cx, cy + r * 0.2, r, (170, 130, 80))
    poly(d, [(cx - r * 0.4, cy - r * 0.7), (cx + r * 0.4, cy - r * 0.7), (cx + r * 0.2, cy - r * 0.9),
             (cx - r * 0.2, cy - r * 0.9)], (150, 110, 60))
    line(d, [(cx - r * 0.2, cy + r * 0.2), (cx + r * 0.2, cy + r * 0.2)], (250, 220, 90), 0.02)
    line(d, [(cx, cy - r * 0.1), (cx, cy + r * 0.5)], (250, 220, 90), 0.02)


def gear(d, cx, cy, r, t, colour=(170, 175, 185)):
    teeth = 8
    pts = []
    for k in range(teeth * 2):
        a = k * math.pi / teeth + t * math.pi / 2
        rr = r if k % 2 == 0 else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    poly(d, pts, colour)
    circle(d, cx, cy, r * 0.3, mix(colour, (0, 0, 0), 0.5))


def chain(d, cx, cy, t, broken=False):
    gap = 0.04 + (0.12 * t if broken else 0)
    for side in (-1, 1):
        x = cx + side * (0.08 + gap)
        d.rounded_rectangle([P(x - 0.1, cy - 0.05), P(x + 0.1, cy + 0.05)], radius=int(0.05 * S),
                            outline=(210, 210, 220), width=int(0.025 * S))


def handshake(d, cx, cy, t, colour_l=(230, 190, 150), colour_r=(170, 120, 90)):
    off = 0.08 * (1 - min(1, t * 2))
    rect(d, cx - 0.35 - off, cy - 0.04, cx - 0.02 - off, cy + 0.04, (60, 80, 140))
    rect(d, cx + 0.02 + off, cy - 0.04, cx + 0.35 + off, cy + 0.04, (140, 60, 60))
    circle(d, cx - 0.02 - off, cy, 0.06, colour_l)
    circle(d, cx + 0.02 + off, cy, 0.06, colour_r)


def bars(d, t, colour=(240, 200, 60)):
    for k, h in enumerate((0.25, 0.45, 0.35)):
        grow = min(1, t * 1.5)
        rect(d, 0.25 + k * 0.18, 0.8 - h * grow, 0.38 + k * 0.18, 0.8, colour if k == 1 else mix(colour, (255, 255, 255), 0.4))


def spiral(d, cx, cy, t, colour=(210, 220, 230)):
    for arm in range(3):
        pts = []
        for k in range(40):
            a = arm * 2 * math.pi / 3 + k * 0.18 + t * 2 * math.pi
            r = 0.02 + k * 0.009
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a) * 0.8))
        line(d, pts, colour, 0.02)


def radar(d, cx, cy, r, t, blip=True):
    circle(d, cx, cy, r, (10, 40, 20), (60, 200, 90), 0.008)
    circle(d, cx, cy, r * 0.6, None, (60, 200, 90), 0.004)
    a = t * 2 * math.pi
    line(d, [(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a))], (120, 255, 140), 0.01)
    if blip:
        circle(d, cx + r * 0.5, cy - r * 0.3, 0.02 + 0.01 * math.sin(t * 12), (200, 255, 200))


def binary(d, t, colour=(80, 230, 120)):
    for row in range(6):
        for col in range(8):
            on = (row * 3 + col * 5 + int(t * 10)) % 3 == 0
            if on:
                rect(d, 0.1 + col * 0.1, 0.2 + row * 0.1, 0.16 + col * 0.1, 0.26 + row * 0.1, colour)


def drone(d, x, y, size=0.05, colour=(60, 60, 70)):
    line(d, [(x - size, y - size * 0.5), (x + size, y + size * 0.5)], colour, 0.01)
    line(d, [(x - size, y + size * 0.5), (x + size, y - size * 0.5)], colour, 0.01)
    for sx, sy in ((-1, -0.5), (1, 0.5), (-1, 0.5), (1, -0.5)):
        circle(d, x + sx * size, y + sy * size, size * 0.35, None, colour, 0.004)


def speech(d, cx, cy, t, text_lines=3):
    d.rounded_rectangle([P(cx - 0.22, cy - 0.12), P(cx + 0.22, cy + 0.1)], radius=int(0.05 * S), fill=(250, 250, 250))
    poly(d, [(cx - 0.1, cy + 0.1), (cx - 0.16, cy + 0.18), (cx - 0.02, cy + 0.1)], (250, 250, 250))
    shown = int(t * (text_lines + 1) + 0.999)
    for k in range(min(text_lines, shown)):
        rect(d, cx - 0.17, cy - 0.07 + k * 0.055, cx + 0.17 - 0.08 * (k % 2), cy - 0.045 + k * 0.055, (120, 130, 150))


def podium(d, colour=(230, 230, 235)):
    poly(d, [(0.35, 0.62), (0.65, 0.62), (0.6, 0.92), (0.4, 0.92)], colour)
    circle(d, 0.5, 0.75, 0.05, (90, 150, 210))


def figure_crowd(d, t, colour=(30, 30, 35), fists=False, count=5):
    for k in range(count):
        x = 0.15 + k * 0.7 / max(1, count - 1)
        person(d, x, 0.8 + 0.01 * math.sin(t * 6 + k), 0.9, colour, arm=(1 + math.sin(t * 2 * math.pi + k)) if fists else 0)


# --- the animations ----------------------------------------------------------------------------

def war_missile(d, t, success, warhead=None):
    ground(d, (70, 60, 40))
    p = min(1.0, t / 0.6)
    x, y = lerp(0.1, 0.75, p), 0.75 - math.sin(p * math.pi) * 0.5
    if t < 0.6 or not success:
        angle = -math.cos(p * math.pi) * 0.9
        if not success and t >= 0.5:
            explosion(d, lerp(0.1, 0.75, 0.5 / 0.6), 0.75 - math.sin(0.5 / 0.6 * math.pi) * 0.5, 0.06 * (t - 0.4) * 8, t)
            smoke(d, 0.55, 0.3, 0.05 + 0.05 * t, (110, 110, 110))
        else:
            missile(d, x, y, angle)
    if success and t >= 0.55:
        g = (t - 0.55) / 0.45
        colours = {None: ((255, 220, 80), (255, 120, 30), (0, 0, 0)), "chemical": ((220, 255, 120), (120, 200, 50), (0, 0, 0)),
                   "biological": ((230, 160, 255), (150, 70, 200), (0, 0, 0)), "wave": ((255, 250, 200), (255, 180, 60), (0, 0, 0))}
        if warhead == "atom":
            rect(d, 0.7, lerp(0.75, 0.45, g), 0.8, 0.8, (200, 150, 100))
            circle(d, 0.75, lerp(0.7, 0.38, g), 0.05 + 0.15 * g, (250, 200, 120))
            circle(d, 0.75, lerp(0.7, 0.38, g), 0.03 + 0.08 * g, (255, 250, 220))
        else:
            explosion(d, 0.75, 0.75, 0.05 + 0.2 * g, t, colours[warhead])
            if warhead == "wave":
                circle(d, 0.75, 0.75, 0.1 + 0.35 * g, None, (255, 240, 200), 0.01)
            if warhead in ("chemical", "biological"):
                smoke(d, 0.55, 0.7, 0.08 * g, colours[warhead][1])


def war_scene(kind):
    def draw(d, t, success):
        if kind == "fullattack":
            ground(d, (80, 75, 45))
            for k in range(3):
                x = (0.1 + k * 0.28 + t * 0.25) % 1.0
                tank(d, x, 0.76 - k * 0.02, 0.9)
                if int(t * 10 + k) % 3 == 0:
                    explosion(d, x + 0.15, 0.68, 0.03, t)
            if success:
                flag(d, 0.88, 0.8, (60, 160, 80), t)
            else:
                explosion(d, 0.3 + 0.4 * t, 0.72, 0.08, t)
        elif kind in ("bombingrun", "blackjack", "stealthattack"):
            ground(d, (70, 80, 50))
            colour = (40, 40, 50) if kind == "stealthattack" else (180, 190, 200)
            x = lerp(-0.1, 1.1, t)
            plane(d, x, 0.25, 1.3 if kind == "blackjack" else 1.0, colour)
            if kind == "bombingrun":
                for k in range(3):
                    bt = t - k * 0.1
                    if bt > 0:
                        bx = lerp(-0.1, 1.1, k * 0.1) + bt * 0.6
                        by = 0.3 + bt * 0.9
                        if by < 0.8:
                            circle(d, bx, by, 0.018, (30, 30, 30))
                        elif success:
                            explosion(d, bx, 0.8, 0.07, t)
            elif t > 0.5:
                explosion(d, 0.6, 0.78, 0.15 * (t - 0.5) * 2 if success else 0.04, t)
        elif kind == "artillerybarrage":
            ground(d, (80, 70, 40))
            line(d, [(0.12, 0.78), (0.25, 0.68)], (60, 70, 50), 0.03)
            circle(d, 0.12, 0.8, 0.05, (60, 70, 50))
            for k in range(3):
                p = (t * 2 + k / 3) % 1.0
                sx, sy = lerp(0.25, 0.85, p), 0.68 - math.sin(p * math.pi) * 0.4
                circle(d, sx, sy, 0.015, (30, 30, 30))
            if success:
                explosion(d, 0.85, 0.78, 0.06 + 0.04 * math.sin(t * 12), t)
            else:
                smoke(d, 0.7, 0.78, 0.05)
        elif kind == "seekanddestroy":
            ground(d, (60, 70, 50))
            radar(d, 0.5, 0.42, 0.3, t, blip=True)
            if success and t > 0.6:
                explosion(d, 0.65, 0.33, 0.1 * (t - 0.6) * 2.5, t)
        elif kind in ("shipsattack", "stormatsea"):
            rect(d, 0, 0, 1, 0.72, (40, 50, 70) if kind == "stormatsea" else (120, 160, 200))
            sea(d, t)
            tilt = math.sin(t * 2 * math.pi) * (0.25 if kind == "stormatsea" else 0.05)
            ship(d, 0.3, 0.7, 1.0, tilt=tilt)
            ship(d, 0.78, 0.7, 0.7, (110, 100, 100))
            if kind == "stormatsea":
                if int(t * 8) % 3 == 0:
                    line(d, [(0.6, 0.05), (0.52, 0.3), (0.6, 0.32), (0.5, 0.6)], (255, 255, 200), 0.015)
                for k in range(12):
                    x = (k * 0.09 + t * 0.3) % 1.0
                    line(d, [(x, 0.1 + (k % 3) * 0.15), (x - 0.04, 0.2 + (k % 3) * 0.15)], (170, 190, 220), 0.005)
            elif t > 0.4:
                explosion(d, 0.78, 0.65, 0.1 if success else 0.0, t)
                if not success:
                    circle(d, 0.7, 0.72, 0.04, (220, 240, 255))
        elif kind == "deepsea":
            rect(d, 0, 0, 1, 1, (10, 40, 80))
            for k in range(8):
                circle(d, (k * 0.13 + t * 0.1) % 1.0, (0.9 - t * 0.8 - k * 0.1) % 1.0, 0.01, (120, 170, 220))
            submarine(d, 0.25, 0.55)
            tx = lerp(0.45, 0.8, t)
            line(d, [(0.45, 0.56), (tx, 0.56)], (180, 210, 240), 0.008)
            ship(d, 0.8, 0.12, 0.7)
            if success and t > 0.7:
                explosion(d, 0.8, 0.18, 0.12, t)
        elif kind == "rebelsattack":
            ground(d, (90, 80, 50))
            figure_crowd(d, t, (40, 30, 30), fists=True, count=4)
            flag(d, 0.85, 0.8, (200, 40, 40) if success else (120, 120, 120), t)
        elif kind == "commandoattack":
            rect(d, 0, 0, 1, 1, (20, 30, 40))
            ground(d, (40, 50, 40))
            for k in range(3):
                person(d, lerp(0.05, 0.5, t) + k * 0.1, 0.78, 0.8, (20, 25, 20))
            rect(d, 0.7, 0.55, 0.92, 0.8, (90, 90, 100))
            if success and t > 0.6:
                explosion(d, 0.8, 0.6, 0.15 * (t - 0.6) * 2.5, t)
        elif kind == "attackdrones":
            ground(d, (80, 80, 60))
            for k in range(9):
                drone(d, (k % 3) * 0.12 + lerp(0.05, 0.55, t), 0.2 + (k // 3) * 0.1 + 0.01 * math.sin(t * 20 + k))
            rect(d, 0.72, 0.62, 0.9, 0.8, (100, 100, 110))
            if success and t > 0.6:
                explosion(d, 0.81, 0.65, 0.12, t)
        elif kind == "cyberattackmilitary":
            rect(d, 0, 0, 1, 1, (5, 15, 10))
            binary(d, t)
            gear(d, 0.5, 0.5, 0.12, t, (200, 60, 60))
        if not success and kind not in ("cyberattackmilitary",):
            if t > 0.7:
                cross(d, 0.5, 0.45, 0.12)
    return draw


def moveforces(d, t, back=False):
    ground(d, (90, 90, 55), 0.7)
    for k in range(3):
        x = ((t + k / 3) % 1.0) if not back else (1 - (t + k / 3) % 1.0)
        tank(d, x, 0.68, 0.7, facing=-1 if back else 1)
    ax = 0.2 if not back else 0.8
    line(d, [(ax, 0.3), (1 - ax, 0.3)], (240, 230, 120), 0.03)
    tip = 1 - ax
    direction = 1 if not back else -1
    poly(d, [(tip, 0.25), (tip + 0.07 * direction, 0.3), (tip, 0.35)], (240, 230, 120))


def hurricane(d, t):
    rect(d, 0, 0, 1, 1, (60, 70, 90))
    sea(d, t, 0.8, (40, 70, 110))
    spiral(d, 0.5, 0.45, t)


# spy icons drawn beside an agent
def spy_scene(kind):
    def draw(d, t, success=True):
        person(d, 0.22, 0.75, 1.3, (15, 15, 20), hat=True)
        circle(d, 0.22, 0.6, 0.01, (240, 240, 240))
        cx, cy = 0.65, 0.45
        if kind in ("militaryintelligence", "economicintelligence", "techintelligence"):
            rect(d, 0.45, 0.25, 0.85, 0.7, (240, 235, 220))
            if kind == "militaryintelligence":
                tank(d, 0.65, 0.5, 0.8)
            elif kind == "economicintelligence":
                line(d, [(0.5, 0.62), (0.6, 0.5), (0.7, 0.55), (0.8, 0.35)], (40, 150, 60), 0.02)
            else:
                gear(d, 0.65, 0.47, 0.1, t)
            circle(d, lerp(0.5, 0.8, t), 0.45, 0.08, None, (40, 40, 40), 0.015)  # magnifier
        elif kind == "bombairbase":
            ground(d, (60, 70, 50))
            plane(d, 0.7, 0.72, 0.8)
            if t > 0.5:
                explosion(d, 0.7, 0.7, 0.15 * (t - 0.5) * 2, t)
        elif kind in ("sabotagetechnology", "cyberattackindustry"):
            gear(d, cx, cy, 0.15, t if t < 0.6 else 0.6)
            if kind == "cyberattackindustry":
                binary(d, t, (60, 160, 255))
            if t > 0.6:
                smoke(d, cx, cy - 0.1, 0.06 * (t - 0.4) * 3)
        elif kind == "damageeconomy":
            line(d, [(0.45, 0.3), (0.6, 0.45), (0.7, 0.4), (0.88, 0.7 * min(1, 0.5 + t))], (220, 50, 50), 0.025)
        elif kind in ("stealmoney", "stealmoneyfail"):
            money_bag(d, lerp(0.75, 0.4, t) if kind == "stealmoney" else 0.7, 0.6)
            if kind == "stealmoneyfail":
                circle(d, 0.85, 0.2, 0.04, (255, 40, 40) if int(t * 8) % 2 else (40, 40, 255))
                if t > 0.5:
                    cross(d, 0.7, 0.6, 0.1)
        elif kind in ("causedissension", "rebels", "infiltraterebels", "encouragerevolution"):
            for k in range(3):
                person(d, 0.5 + k * 0.14, 0.8, 0.8, (80, 30, 30), arm=1 + math.sin(t * 2 * math.pi + k))
            if kind == "encouragerevolution":
                flag(d, 0.9, 0.8, (200, 40, 40), t)
            if kind == "causedissension":
                line(d, [(0.55, 0.45), (0.85, 0.55)], (255, 200, 40), 0.012)
        elif kind == "framecountry":
            rect(d, 0.45, 0.25, 0.85, 0.65, (150, 110, 60))
            rect(d, 0.49, 0.29, 0.81, 0.61, (230, 230, 240))
            person(d, 0.65, 0.55, 0.9, (120, 40, 40))
        elif kind == "sabotagemissiles":
            missile(d, 0.65, 0.55, -1.2, 0.18)
            if t > 0.5:
                explosion(d, 0.65, 0.55, 0.14 * (t - 0.5) * 2, t)
        elif kind == "assassinateleader":
            person(d, 0.7, 0.75, 1.2, (60, 60, 90))
            circle(d, 0.7, 0.6, 0.12 - 0.05 * t, None, (220, 40, 40), 0.01)
            line(d, [(0.55, 0.6), (0.85, 0.6)], (220, 40, 40), 0.006)
            line(d, [(0.7, 0.45), (0.7, 0.75)], (220, 40, 40), 0.006)
        elif kind == "satellite":
            circle(d, 0.62, 0.55, 0.18, (40, 100, 180))
            a = t * 2 * math.pi
            sx, sy = 0.62 + 0.3 * math.cos(a), 0.55 + 0.15 * math.sin(a)
            rect(d, sx - 0.03, sy - 0.02, sx + 0.03, sy + 0.02, (220, 220, 220))
            rect(d, sx - 0.09, sy - 0.01, sx - 0.04, sy + 0.01, (60, 100, 200))
            rect(d, sx + 0.04, sy - 0.01, sx + 0.09, sy + 0.01, (60, 100, 200))
        elif kind in ("uavsuccess", "uavfail"):
            ground(d, (70, 90, 60))
            x = lerp(0.35, 0.95, t)
            plane(d, x, 0.25, 0.6, (140, 150, 160))
            if kind == "uavsuccess":
                poly(d, [(x, 0.27), (x - 0.12, 0.8), (x + 0.12, 0.8)], (255, 255, 180))
            elif t > 0.5:
                explosion(d, x, 0.25, 0.07, t)
        elif kind == "rigelections":
            rect(d, 0.5, 0.5, 0.82, 0.8, (230, 230, 240))
            rect(d, 0.6, 0.49, 0.72, 0.52, (40, 40, 40))
            rect(d, 0.62, lerp(0.2, 0.48, t), 0.7, lerp(0.3, 0.58, t), (250, 250, 250))
        elif kind == "investigate":
            for k in range(3):
                rect(d, 0.45 + k * 0.04, 0.3 + k * 0.04, 0.8 + k * 0.04, 0.7 + k * 0.04, (240, 235, 220))
            circle(d, lerp(0.55, 0.8, t), 0.5, 0.08, None, (40, 40, 40), 0.015)
        elif kind in ("spyfail1", "spyfail2"):
            blink = int(t * 8) % 2
            circle(d, 0.65, 0.35, 0.08, (255, 40, 40) if blink else (120, 20, 20))
            if kind == "spyfail2":
                for k in range(4):
                    line(d, [(0.45 + k * 0.1, 0.5), (0.45 + k * 0.1, 0.85)], (150, 150, 160), 0.015)
            cross(d, 0.65, 0.65, 0.08)
        if kind not in ("spyfail1", "spyfail2", "stealmoneyfail", "uavfail") and t > 0.75:
            tick(d, 0.88, 0.15, 0.06)
    return draw


def diplomacy_scene(kind):
    def draw(d, t, success=True):
        flag(d, 0.12, 0.85, (60, 80, 160), t, 0.8)
        flag(d, 0.74, 0.85, (160, 60, 60), t + 0.3, 0.8)
        if kind in ("improverelations", "signpeacetreaty", "agreetohelp"):
            handshake(d, 0.5, 0.45, t)
            if kind == "signpeacetreaty":
                circle(d, 0.5, 0.22, 0.05, (250, 250, 250))  # a dove's body
                poly(d, [(0.5, 0.22), (0.4, 0.12 + 0.05 * math.sin(t * 12)), (0.47, 0.22)], (250, 250, 250))
        elif kind == "signmilitaryalliance":
            chain(d, 0.5, 0.45, t)
        elif kind in ("breakmilitaryalliance", "breakpeacetreaty"):
            chain(d, 0.5, 0.45, t, broken=True)
        elif kind == "stateofwar":
            line(d, [(0.3, 0.65), (0.7, 0.25)], (200, 200, 210), 0.03)
            line(d, [(0.7, 0.65), (0.3, 0.25)], (200, 200, 210), 0.03)
            explosion(d, 0.5, 0.45, 0.05 + 0.04 * math.sin(t * 2 * math.pi), t)
        elif kind in ("ceasefire", "ceasefireno"):
            flag(d, 0.45, 0.7, (250, 250, 250), t, 1.2)
            if kind == "ceasefireno" and t > 0.4:
                cross(d, 0.55, 0.45, 0.12)
        elif kind in ("threatmilitaryaction", "threatmilitaryactionno"):
            rect(d, 0.47, 0.2, 0.53, 0.5, (250, 200, 40))
            circle(d, 0.5, 0.6, 0.035, (250, 200, 40))
            if kind == "threatmilitaryactionno" and t > 0.4:
                cross(d, 0.5, 0.45, 0.12)
            elif int(t * 6) % 2:
                circle(d, 0.5, 0.42, 0.2, None, (250, 120, 40), 0.01)
        elif kind == "sourrelations":
            circle(d, 0.5, 0.45, 0.14, (240, 200, 80))
            d.arc([P(0.42, 0.48), P(0.58, 0.6)], 200, 340, fill=(60, 40, 20), width=int(0.015 * S))
            circle(d, 0.45, 0.4, 0.015, (60, 40, 20))
            circle(d, 0.55, 0.4, 0.015, (60, 40, 20))
        elif kind == "sendmoney":
            for k in range(3):
                p = (t + k / 3) % 1.0
                coin(d, lerp(0.25, 0.75, p), 0.45 - math.sin(p * math.pi) * 0.15)
        elif kind == "internationalrelations":
            circle(d, 0.5, 0.45, 0.17, (60, 130, 200))
            d.arc([P(0.33, 0.28), P(0.67, 0.62)], int(t * 360), int(t * 360) + 120, fill=(90, 180, 90), width=int(0.05 * S))
        elif kind == "gotgifts":
            lift = 0.05 * math.sin(t * 2 * math.pi)
            rect(d, 0.38, 0.38 + lift, 0.62, 0.62 + lift, (200, 50, 60))
            rect(d, 0.48, 0.38 + lift, 0.52, 0.62 + lift, (250, 220, 80))
            rect(d, 0.36, 0.33 + lift - 0.05 * t, 0.64, 0.39 + lift - 0.05 * t, (220, 60, 70))
        elif kind == "leaderboards":
            bars(d, t)
        elif kind == "independence":
            flag(d, 0.45, 0.8 - 0.2 * t, (60, 170, 90), t, 1.2)
        elif kind == "rebuildcountry":
            for k in range(int(1 + t * 5)):
                rect(d, 0.38 + (k % 2) * 0.12, 0.72 - (k // 2) * 0.1, 0.49 + (k % 2) * 0.12, 0.8 - (k // 2) * 0.1, (190, 150, 110))
    return draw


def un_scene(kind):
    def draw(d, t, success=True):
        circle(d, 0.5, 0.3, 0.17, None, (230, 240, 255), 0.012)
        circle(d, 0.5, 0.3, 0.1, (230, 240, 255))
        podium(d)
        person(d, 0.5, 0.6, 0.9, (30, 30, 40), arm=(1 + math.sin(t * 2 * math.pi)) if kind.startswith("speak") else 0)
        if kind == "i_won":
            tick(d, 0.82, 0.2, 0.08)
        elif kind == "vote_lost":
            cross(d, 0.82, 0.2, 0.07)
        elif kind == "waiting_vote":
            poly(d, [(0.76, 0.1), (0.9, 0.1), (0.83, 0.2)], (240, 220, 140))
            poly(d, [(0.83, 0.2), (0.76, 0.3), (0.9, 0.3)], (240, 220, 140))
            rect(d, 0.81, 0.2 - 0.08 * (1 - t), 0.85, 0.2, (250, 250, 250))
        else:
            speech(d, 0.75, 0.2 if kind == "speak1" else 0.55, t)
    return draw


def end_scene(kind):
    def draw(d, t, success=True):
        if kind == "gamewin":
            poly(d, [(0.35, 0.25), (0.65, 0.25), (0.6, 0.5), (0.4, 0.5)], (240, 200, 60))
            rect(d, 0.47, 0.5, 0.53, 0.65, (220, 180, 50))
            rect(d, 0.38, 0.65, 0.62, 0.72, (200, 160, 40))
            for k in range(8):
                a = k * math.pi / 4 + t * 2
                circle(d, 0.5 + 0.3 * math.cos(a), 0.45 + 0.3 * math.sin(a), 0.015, (255, 250, 200))
        elif kind == "gamelost":
            flag(d, 0.4, 0.85, (100, 100, 100), t, 1.3)
            line(d, [(0.4, 0.85), (0.4 + 0.1 * t, 0.55 + 0.3 * t)], (60, 50, 40), 0.02)
            smoke(d, 0.65, 0.35, 0.06 + 0.03 * t, (80, 80, 80))
        elif kind == "zombieswin":
            rect(d, 0.46, 0.3, 0.54, 0.62, (220, 230, 240))  # a syringe of the cure
            rect(d, 0.47, 0.4 - 0.08 * t, 0.53, 0.6, (80, 220, 120))
            line(d, [(0.5, 0.62), (0.5, 0.75)], (180, 180, 190), 0.008)
            figure_crowd(d, t, (40, 90, 160), count=3)
        else:  # zombies lost
            ground(d, (60, 70, 40))
            for k in range(4):
                x = 0.15 + k * 0.22
                h = 0.1 * min(1, t * 2 + k * 0.1)
                rect(d, x - 0.02, 0.8 - h, x + 0.02, 0.8, (110, 160, 90))
                circle(d, x, 0.8 - h, 0.03, (110, 160, 90))
    return draw


RESOURCES = {"wood": (150, 100, 50), "coal": (30, 30, 30), "iron": (140, 80, 60), "copper": (200, 110, 60),
             "aluminium": (200, 205, 215), "silver": (220, 220, 230), "titanium": (160, 165, 175), "gold": (240, 200, 50),
             "platinum": (225, 228, 235), "gas": (80, 160, 255), "petroleum": (20, 15, 10), "gems": (60, 200, 120),
             "diamonds": (200, 240, 255), "uranium": (120, 230, 60), "rare_minerals": (190, 90, 200)}


def resource_scene(kind):
    def draw(d, t, success=True):
        ground(d, (90, 70, 45), 0.7)
        swing = math.sin(t * 2 * math.pi)
        hx, hy = 0.3, 0.45
        tip = (hx + 0.2 * math.cos(-0.6 + swing * 0.5), hy + 0.2 * math.sin(-0.6 + swing * 0.5))
        line(d, [(hx - 0.1, hy + 0.1), tip], (120, 90, 60), 0.02)  # the pick
        line(d, [(tip[0] - 0.06, tip[1] - 0.04), (tip[0] + 0.06, tip[1] + 0.04)], (150, 150, 160), 0.02)
        if kind.startswith("not_found"):
            circle(d, 0.65, 0.75, 0.12, (50, 35, 25))
            if kind == "not_found1":
                d.arc([P(0.6, 0.3), P(0.72, 0.42)], 180, 90, fill=(250, 250, 250), width=int(0.02 * S))
                circle(d, 0.66, 0.55, 0.012, (250, 250, 250))
            else:
                smoke(d, 0.65, 0.6, 0.04 + 0.04 * t, (160, 140, 110))
                cross(d, 0.65, 0.35, 0.07)
            return
        colour = RESOURCES[kind]
        if kind == "wood":
            for k in range(3):
                rect(d, 0.5 + k * 0.12, 0.45, 0.56 + k * 0.12, 0.7, colour)
                circle(d, 0.53 + k * 0.12, 0.4, 0.07, (60, 130, 60))
        elif kind == "gas":
            for k in range(3):
                circle(d, 0.65, 0.6 - k * 0.07 - 0.05 * t, 0.07 - k * 0.015, colour)
        elif kind == "petroleum":
            line(d, [(0.55, 0.7), (0.65, 0.3), (0.75, 0.7)], (70, 70, 80), 0.015)
            circle(d, 0.65, 0.3 + 0.3 * t, 0.03, colour)
        else:
            for k in range(5):
                x = 0.5 + (k % 3) * 0.1
                y = 0.66 - (k // 3) * 0.08 - 0.04 * math.sin(t * 2 * math.pi + k)
                pts = [(x, y - 0.04), (x + 0.04, y), (x, y + 0.04), (x - 0.04, y)]
                poly(d, pts, colour)
                if kind in ("gems", "diamonds", "gold", "silver", "platinum") and int(t * 6 + k) % 3 == 0:
                    circle(d, x + 0.02, y - 0.02, 0.01, (255, 255, 255))
    return draw


def nonews(d, t, success=True):
    rect(d, 0.22, 0.25 + 0.02 * math.sin(t * 2 * math.pi), 0.78, 0.75, (235, 235, 225))
    rect(d, 0.28, 0.3, 0.72, 0.37, (90, 90, 95))
    for k in range(5):
        rect(d, 0.28, 0.43 + k * 0.06, 0.72 - 0.1 * (k % 2), 0.46 + k * 0.06, (170, 170, 175))


# name -> (family, draw, success)
def catalogue():
    c = {}
    for name, warhead in (("nwsballisticmissiles_l", None), ("nwsballisticmissileschemical_l", "chemical"),
                          ("nwsballisticmissilesbiological_l", "biological"), ("nwatombomb_l", "atom"),
                          ("nwsballisticmissilesw_l", "wave")):
        c[name] = ("war", lambda d, t, s, w=warhead: war_missile(d, t, True, w), True)
    c["nwfballisticmissiles_l"] = ("war", lambda d, t, s: war_missile(d, t, False), False)
    for kind in ("fullattack", "bombingrun", "shipsattack", "deepsea", "blackjack", "artillerybarrage", "seekanddestroy",
                 "stealthattack", "stormatsea", "commandoattack", "rebelsattack"):
        c[f"nwf{kind}_l"] = ("war", war_scene(kind), False)
        c[f"nws{kind}_l"] = ("war", war_scene(kind), True)
    c["nwscyberattackmilitary_l"] = ("war", war_scene("cyberattackmilitary"), True)
    c["nwfattackdrones"] = ("war", war_scene("attackdrones"), False)
    c["nwsattackdrones"] = ("war", war_scene("attackdrones"), True)
    c["moveforces_l"] = ("war", lambda d, t, s: moveforces(d, t), True)
    c["bringforces_l"] = ("war", lambda d, t, s: moveforces(d, t, back=True), True)
    c["hurricane_l"] = ("war", lambda d, t, s: hurricane(d, t), True)
    for kind in ("militaryintelligence", "economicintelligence", "techintelligence", "bombairbase", "sabotagetechnology",
                 "damageeconomy", "stealmoney", "stealmoneyfail", "causedissension", "framecountry", "sabotagemissiles",
                 "assassinateleader", "satellite", "rebels", "uavsuccess", "uavfail", "rigelections", "infiltraterebels",
                 "cyberattackindustry", "investigate", "spyfail1", "spyfail2"):
        c[f"ns{kind}_l"] = ("spy", spy_scene(kind), True)
    c["nssencouragerevolution"] = ("spy", spy_scene("encouragerevolution"), True)
    for kind in ("ceasefire", "ceasefireno", "stateofwar", "threatmilitaryaction", "threatmilitaryactionno",
                 "improverelations", "signpeacetreaty", "signmilitaryalliance", "breakmilitaryalliance",
                 "breakpeacetreaty", "sourrelations", "sendmoney", "internationalrelations", "agreetohelp",
                 "independence", "rebuildcountry"):
        c[f"nr{kind}_l"] = ("diplomacy", diplomacy_scene(kind), True)
    c["gotgifts_l"] = ("diplomacy", diplomacy_scene("gotgifts"), True)
    c["leaderboards_l"] = ("diplomacy", diplomacy_scene("leaderboards"), True)
    for kind in ("i_won", "vote_lost", "waiting_vote", "speak1", "speak2"):
        c[f"un_{kind}_l"] = ("un", un_scene(kind), True)
    for kind in ("gamewin", "gamelost", "zombieswin", "zombieslost"):
        c[f"{kind}_l"] = ("end", end_scene(kind), True)
    for kind in list(RESOURCES) + ["not_found1", "not_found2"]:
        c[f"resource_{kind}"] = ("resource", resource_scene(kind), True)
    c["nonews_l"] = ("news", nonews, True)
    return c


def background(family):
    top, bottom = BACKGROUNDS[family]
    img = Image.new("RGB", (S, S))
    d = ImageDraw.Draw(img)
    for y in range(0, S, 4):
        d.rectangle([0, y, S, y + 4], fill=mix(top, bottom, y / S))
    return img


def render_sheet(family, draw, success):
    columns, rows, skip_last = GRIDS[family]
    frames = columns * rows - skip_last
    base = background(family)
    sheet = Image.new("RGB", (columns * FRAME, rows * FRAME), (0, 0, 0))
    for k in range(frames):
        img = base.copy()
        draw(ImageDraw.Draw(img), k / frames, success)
        sheet.paste(img.resize((FRAME, FRAME), Image.LANCZOS), ((k % columns) * FRAME, (k // columns) * FRAME))
    # A small palette keeps the flat art small on disk.
    return sheet.quantize(colors=96, method=Image.MEDIANCUT, dither=Image.NONE), (columns, rows, skip_last)


def main(argv):
    out = Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    listing = []
    for name, (family, draw, success) in sorted(catalogue().items()):
        sheet, (columns, rows, skip_last) = render_sheet(family, draw, success)
        sheet.save(out / f"{name}.png", optimize=True)
        listing.append({"name": name, "columns": columns, "rows": rows, "skipLast": skip_last})
    (out / "sheets.json").write_text(json.dumps({"sheets": listing}, indent=1) + "\n")
    print(f"{len(listing)} sheets in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
