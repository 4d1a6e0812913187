#!/usr/bin/python3
"""Synthesises every sound clip the game ships and writes them as 16-bit mono WAV files.

    synth.py OUT_DIR [NAME ...]

Each clip is made from a recipe below (tones, filtered noise, envelopes), seeded by its name, so a
run always gives the same samples. Screen ambiences are built from parts whose periods divide the
clip's length, so they loop without a click. make_sounds.sh encodes the WAVs to Ogg Vorbis.
"""
import sys
import wave
import zlib
from pathlib import Path

import numpy as np

RATE = 22050


# --- building blocks -------------------------------------------------------------------------

def rng_for(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def times(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def silence(seconds):
    return np.zeros(int(round(seconds * RATE)))


def osc(freq, seconds, shape="sine", phase=0.0):
    """An oscillator; freq may be an array (a sweep) of the clip's length."""
    t = times(seconds)
    f = np.broadcast_to(np.asarray(freq, dtype=float), t.shape)
    ph = 2 * np.pi * np.cumsum(f) / RATE + phase
    if shape == "sine":
        return np.sin(ph)
    if shape == "square":
        return np.sign(np.sin(ph)) * 0.6
    if shape == "saw":
        return 2 * ((ph / (2 * np.pi)) % 1.0) - 1
    if shape == "triangle":
        return 2 * np.abs(2 * ((ph / (2 * np.pi)) % 1.0) - 1) - 1
    raise ValueError(shape)


def sweep(f0, f1, seconds, curve="exp"):
    n = len(times(seconds))
    if curve == "exp":
        return f0 * (f1 / f0) ** np.linspace(0, 1, n)
    return np.linspace(f0, f1, n)


def decay(seconds, rate):
    return np.exp(-times(seconds) * rate)


def fade(x, attack=0.005, release=0.05):
    x = x.copy()
    a = min(len(x), max(1, int(attack * RATE)))
    r = min(len(x), max(1, int(release * RATE)))
    x[:a] *= np.linspace(0, 1, a)
    x[-r:] *= np.linspace(1, 0, r)
    return x


def noise(rng, seconds):
    return rng.standard_normal(len(times(seconds)))


def band(x, low, high, circular=False):
    """Keeps the frequencies between low and high (FFT filter; circular keeps a loop seamless)."""
    n = len(x)
    pad = 0 if circular else n
    spectrum = np.fft.rfft(np.concatenate([x, np.zeros(pad)]))
    freqs = np.fft.rfftfreq(n + pad, 1 / RATE)
    mask = 1.0 / (1 + ((freqs / max(high, 1)) ** 4)) * (1 - 1.0 / (1 + ((freqs / max(low, 1)) ** 4)))
    return np.fft.irfft(spectrum * mask, n + pad)[:n]


def lowpass(x, cutoff, circular=False):
    return band(x, 1, cutoff, circular)


def at(clip, part, start):
    """Adds part into clip at start seconds (cut at the end)."""
    i = int(start * RATE)
    if i >= len(clip):
        return clip
    end = min(len(clip), i + len(part))
    clip[i:end] += part[: end - i]
    return clip


def at_wrapped(clip, part, start):
    """Adds part at start seconds, wrapping past the end: for loops."""
    i = int(start * RATE) % len(clip)
    idx = (np.arange(len(part)) + i) % len(clip)
    np.add.at(clip, idx, part)
    return clip


def normalise(x, peak=0.8):
    m = np.max(np.abs(x))
    return x if m == 0 else x * (peak / m)


# --- effects ---------------------------------------------------------------------------------

def explosion(rng, seconds=1.4, size=1.0):
    rumble = lowpass(noise(rng, seconds), 300 + 500 * size) * decay(seconds, 3.5 / size)
    crack = band(noise(rng, seconds), 800, 5000) * decay(seconds, 25)
    thump = osc(sweep(90, 28, seconds), seconds) * decay(seconds, 4 / size)
    return fade(normalise(rumble * 1.0 + crack * 0.35 + thump * 0.9), 0.002, 0.2)


def whoosh(rng, seconds=0.8, low=300, high=3000, rising=True):
    x = band(noise(rng, seconds), low, high)
    env = np.sin(np.linspace(0, np.pi, len(x))) ** (1.5 if rising else 0.8)
    tone = osc(sweep(300, 1200, seconds) if rising else sweep(1400, 250, seconds), seconds) * 0.25
    return normalise(x * env + tone * env)


def shot(rng, seconds=0.25):
    x = band(noise(rng, seconds), 200, 6000) * decay(seconds, 30)
    return normalise(x + osc(sweep(160, 50, seconds), seconds) * decay(seconds, 25) * 0.6)


def burst(rng, count, gap, seconds):
    clip = silence(seconds)
    for k in range(count):
        at(clip, shot(rng, 0.12) * (0.7 + 0.3 * rng.random()), k * gap)
    return clip


def engine_drone(seconds, base=55, rough=0.3, circular_len=None):
    x = osc(base, seconds, "saw") * 0.5 + osc(base * 2.01, seconds, "saw") * 0.25
    x *= 1 + rough * osc(7.0, seconds)
    return lowpass(x, 900, circular=circular_len is not None)


def bell(freq, seconds=1.2, bright=1.0):
    partials = [(1, 1.0), (2.76, 0.45 * bright), (5.4, 0.25 * bright), (8.93, 0.12 * bright)]
    x = sum(a * osc(freq * p, seconds) * decay(seconds, 3 + 2 * p) for p, a in partials)
    return fade(x, 0.002, 0.05)


def pluck(freq, seconds=0.4, shape="triangle"):
    return fade(osc(freq, seconds, shape) * decay(seconds, 9), 0.002, 0.03)


def brass(freq, seconds):
    x = osc(freq, seconds, "saw") + osc(freq * 1.005, seconds, "saw")
    x = lowpass(x, 1800)
    return fade(x, 0.03, 0.08)


def notes(seq, step, voice, seconds=None, tail=0.6):
    total = seconds if seconds else step * len(seq) + tail
    clip = silence(total)
    for k, f in enumerate(seq):
        if f:
            at(clip, voice(f), k * step)
    return clip


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def beeps(rng, seconds, count, low=800, high=2400, length=0.04):
    clip = silence(seconds)
    for k in range(count):
        f = rng.uniform(low, high)
        at(clip, fade(osc(f, length, "square"), 0.002, 0.01) * 0.5, k * seconds / count)
    return clip


def thunder(rng, seconds=1.5):
    return lowpass(noise(rng, seconds), 250) * decay(seconds, 2.2) * (1 + osc(3.1, seconds))


def wind(rng, seconds, circular=False):
    x = band(noise(rng, seconds), 150, 900, circular=circular)
    return x * (0.6 + 0.4 * osc(1.0 / seconds if circular else 0.7, seconds))


def splash(rng, seconds=0.8):
    return band(noise(rng, seconds), 400, 4000) * decay(seconds, 6)


def sonar(seconds=1.6, freq=1200):
    ping = osc(freq, seconds) * decay(seconds, 5)
    echo = np.concatenate([silence(0.45), osc(freq, seconds - 0.45) * decay(seconds - 0.45, 7) * 0.35])
    return fade(ping + echo[: len(ping)], 0.002, 0.1)


def heartbeat(seconds, beats):
    clip = silence(seconds)
    thump = osc(sweep(70, 45, 0.15), 0.15) * decay(0.15, 25)
    for k in range(beats):
        at(clip, thump, k * seconds / beats)
        at(clip, thump * 0.6, k * seconds / beats + 0.18)
    return clip


def typing(rng, seconds, count):
    clip = silence(seconds)
    tick = band(noise(rng, 0.02), 2000, 8000) * decay(0.02, 300)
    for _ in range(count):
        at(clip, tick * rng.uniform(0.4, 1.0), rng.uniform(0, seconds - 0.03))
    return clip


def coin(rng):
    return bell(midi(88), 0.35, 0.6) + 0.7 * np.concatenate([silence(0.06), bell(midi(93), 0.29, 0.6)])


def crowd(rng, seconds, circular=False):
    x = band(noise(rng, seconds), 250, 1600, circular=circular)
    return x * (0.7 + 0.3 * osc(2.0 / seconds if circular else 1.3, seconds))


def buzz_fail(seconds=0.7, start=330):
    x = osc(sweep(start, start * 0.6, seconds), seconds, "square")
    return fade(lowpass(x, 2500) * decay(seconds, 1.5), 0.005, 0.1)


# --- one-shot recipes ------------------------------------------------------------------------

def missile_hit(rng, warhead=None):
    clip = silence(2.6)
    at(clip, whoosh(rng, 1.0, rising=True) * 0.6, 0)
    at(clip, explosion(rng, 1.6, 1.3 if warhead != "atom" else 2.2), 0.9)
    if warhead == "chemical":
        at(clip, band(noise(rng, 1.2), 2000, 7000) * decay(1.2, 2) * 0.25, 1.3)  # a hiss of gas
    if warhead == "biological":
        at(clip, notes([midi(50), midi(49)], 0.4, lambda f: fade(osc(f, 0.6, "triangle")) * 0.3), 1.3)
    if warhead == "wave":
        at(clip, explosion(rng, 1.0, 0.8) * 0.7, 1.4)
    return clip


def missile_miss(rng):
    clip = silence(2.2)
    at(clip, whoosh(rng, 1.0, rising=True) * 0.6, 0)
    at(clip, explosion(rng, 0.6, 0.4) * 0.5, 0.95)  # intercepted high up
    at(clip, buzz_fail(0.8), 1.3)
    return clip


def war_success_tail(clip, start):
    return at(clip, notes([midi(67), midi(72)], 0.14, lambda f: brass(f, 0.3) * 0.25), start)


def war_recipe(rng, name):
    kind = name[3:]
    success = name.startswith("nws")
    clip = None
    if kind.startswith("fullattack"):
        clip = silence(2.8)
        at(clip, engine_drone(2.8, 48) * 0.25, 0)
        at(clip, burst(rng, 10 if success else 5, 0.11, 1.4), 0.2)
        at(clip, explosion(rng, 1.4, 1.2 if success else 0.6) * (1 if success else 0.5), 1.2)
    elif kind.startswith("bombingrun"):
        clip = silence(2.8)
        at(clip, engine_drone(1.6, 80) * np.sin(np.linspace(0, np.pi, len(times(1.6)))) * 0.5, 0)
        for k in range(3 if success else 1):
            at(clip, whoosh(rng, 0.5, 500, 2500, rising=False) * 0.4, 0.6 + 0.3 * k)
            at(clip, explosion(rng, 1.0, 0.9 if success else 0.4), 1.0 + 0.3 * k)
    elif kind.startswith("artillerybarrage"):
        clip = silence(2.8)
        for k in range(5 if success else 3):
            at(clip, shot(rng, 0.3), 0.15 + 0.35 * k)
            if success:
                at(clip, explosion(rng, 0.8, 0.6) * 0.6, 0.5 + 0.35 * k)
    elif kind.startswith("seekanddestroy"):
        clip = silence(2.5)
        at(clip, sonar(1.0, 900) * 0.5, 0)
        at(clip, burst(rng, 6, 0.08, 0.8), 0.9)
        if success:
            at(clip, explosion(rng, 1.0, 0.8), 1.4)
    elif kind.startswith("shipsattack"):
        clip = silence(2.8)
        at(clip, wind(rng, 2.8) * 0.2, 0)
        for k in range(3):
            at(clip, shot(rng, 0.4), 0.2 + 0.4 * k)
            at(clip, splash(rng) * (0.4 if success else 0.8), 0.6 + 0.4 * k)
        if success:
            at(clip, explosion(rng, 1.2, 1.0), 1.4)
    elif kind.startswith("deepsea"):
        clip = silence(2.8)
        at(clip, sonar(1.4, 700) * 0.6, 0)
        at(clip, lowpass(whoosh(rng, 0.9, 100, 800), 600), 1.0)
        if success:
            at(clip, lowpass(explosion(rng, 1.2, 1.2), 400), 1.6)
    elif kind.startswith("blackjack"):
        clip = silence(2.6)
        jet = band(noise(rng, 1.6), 300, 5000) * np.sin(np.linspace(0, np.pi, len(times(1.6)))) ** 2
        at(clip, jet * 0.8, 0)
        at(clip, explosion(rng, 1.2, 1.1 if success else 0.4) * (1 if success else 0.4), 1.2)
    elif kind.startswith("rebelsattack"):
        clip = silence(2.6)
        at(clip, crowd(rng, 2.6) * 0.3, 0)
        at(clip, burst(rng, 8 if success else 4, 0.15, 1.6) * 0.8, 0.3)
    elif kind.startswith("stealthattack"):
        clip = silence(2.4)
        at(clip, band(noise(rng, 1.0), 100, 600) * np.sin(np.linspace(0, np.pi, len(times(1.0)))) * 0.5, 0)
        if success:
            at(clip, explosion(rng, 1.3, 1.0), 0.9)
    elif kind.startswith("stormatsea"):
        clip = silence(2.8)
        at(clip, wind(rng, 2.8) * 0.6, 0)
        at(clip, thunder(rng, 1.6) * (1.0 if success else 0.4), 0.5)
        for k in range(3):
            at(clip, splash(rng, 0.7) * 0.5, 0.3 + 0.7 * k)
    elif kind.startswith("commandoattack"):
        clip = silence(2.4)
        steps = silence(0.8)
        for k in range(4):
            at(steps, band(noise(rng, 0.05), 200, 2000) * decay(0.05, 80) * 0.5, k * 0.2)
        at(clip, steps, 0)
        at(clip, burst(rng, 5, 0.09, 0.6), 0.9)
        if success:
            at(clip, explosion(rng, 1.0, 0.7), 1.4)
    elif kind.startswith("attackdrones"):
        clip = silence(2.6)
        swarm = sum(osc(180 + 20 * k, 2.0, "saw") for k in range(5)) * 0.1
        at(clip, lowpass(swarm, 1500) * np.sin(np.linspace(0, np.pi, len(times(2.0)))), 0)
        if success:
            for k in range(3):
                at(clip, explosion(rng, 0.7, 0.6) * 0.6, 1.1 + 0.25 * k)
    elif kind.startswith("cyberattackmilitary"):
        clip = beeps(rng, 1.6, 24, 600, 3000)
        clip = np.concatenate([clip, silence(0.6)])
        at(clip, buzz_fail(0.6, 220) * 0.4, 1.5)
    if clip is None:
        raise KeyError(name)
    if name.startswith("nwf"):
        at(clip, buzz_fail(0.7) * 0.5, len(clip) / RATE - 0.8)
    else:
        war_success_tail(clip, len(clip) / RATE - 0.5)
    return clip


CHORDS = {"major": [0, 4, 7, 12], "minor": [0, 3, 7, 12], "sus": [0, 5, 7, 12], "dim": [0, 3, 6, 9]}


def arpeggio(root, chord, step=0.12, voice=None, up=True):
    degrees = CHORDS[chord] if up else list(reversed(CHORDS[chord]))
    voice = voice or (lambda f: bell(f, 0.8))
    return notes([midi(root + d) for d in degrees], step, voice)


def relations_recipe(rng, name):
    good = {"nrimproverelations": (72, "major"), "nrsignpeacetreaty": (67, "major"),
            "nrsignalliance": (60, "major"), "nrceasefire": (69, "sus"), "nragreetohelp": (64, "major"),
            "nrindependence": (62, "major"), "nrrebuildcountry": (65, "sus"), "nrinternational": (70, "sus")}
    bad = {"nrbreakpeacetreaty": (62, "minor"), "nrbreakalliance": (57, "minor"), "nrsourrelations": (64, "minor"),
           "nrceasefireno": (60, "dim"), "nrthreatactionno": (59, "minor")}
    if name in good:
        root, chord = good[name]
        clip = arpeggio(root, chord)
        if name in ("nrsignpeacetreaty", "nrsignalliance", "nrindependence"):
            at(clip, brass(midi(root), 0.6) * 0.25, 0.5)
        return clip
    if name in bad:
        root, chord = bad[name]
        return arpeggio(root, chord, 0.16, lambda f: pluck(f, 0.6, "saw") * 0.6, up=False)
    if name == "nrstateofwar":
        clip = silence(2.4)
        at(clip, notes([midi(45), midi(45), midi(48), midi(44)], 0.3, lambda f: brass(f, 0.35)), 0)
        at(clip, heartbeat(1.2, 2) * 0.8, 0.2)
        at(clip, explosion(rng, 1.0, 0.8) * 0.6, 1.3)
        return clip
    if name == "nrthreataction":
        clip = notes([midi(48), midi(51), midi(54)], 0.25, lambda f: brass(f, 0.3))
        return at(clip, heartbeat(0.8, 2), 0.1)
    if name == "nrsendmoney":
        clip = silence(1.2)
        for k in range(4):
            at(clip, coin(rng) * 0.6, k * 0.15)
        return clip
    raise KeyError(name)


def spy_recipe(rng, name):
    if name in ("nsmilitaryintell", "nseconomicintell", "nstechintelligence", "nsinvestigate"):
        clip = silence(2.0)
        at(clip, typing(rng, 1.2, 18), 0)
        base = {"nsmilitaryintell": 60, "nseconomicintell": 64, "nstechintelligence": 67, "nsinvestigate": 62}[name]
        at(clip, arpeggio(base, "sus", 0.1, lambda f: pluck(f, 0.3, "square") * 0.4), 1.1)
        return clip
    if name in ("nsbombairbase", "nssabotagemissiles", "nssabotagetechnology", "nsdamageeconomy"):
        clip = silence(2.4)
        tick = pluck(2000, 0.05, "square") * 0.3
        for k in range(5):
            at(clip, tick, 0.12 * k)
        at(clip, explosion(rng, 1.6, 0.9 if name != "nsdamageeconomy" else 0.6), 0.7)
        return clip
    if name == "nsstealmoney":
        clip = silence(1.6)
        at(clip, typing(rng, 0.4, 6), 0)
        for k in range(5):
            at(clip, coin(rng) * 0.5, 0.4 + k * 0.12)
        return clip
    if name == "nsstealmoneyfail":
        clip = silence(1.6)
        at(clip, coin(rng) * 0.5, 0)
        at(clip, osc(np.where(np.arange(len(times(1.0))) % 4410 < 2205, 900, 700), 1.0, "square") * 0.3, 0.4)
        return clip
    if name in ("nscausedissension", "nsrebels", "nsinfiltraterebels", "nssencouragerevolution"):
        clip = silence(2.2)
        at(clip, crowd(rng, 2.2) * 0.6, 0)
        at(clip, heartbeat(2.0, 3) * 0.5, 0.1)
        if name == "nssencouragerevolution":
            at(clip, arpeggio(62, "major", 0.15, lambda f: brass(f, 0.3) * 0.3), 1.2)
        return clip
    if name == "nsframecountry":
        clip = arpeggio(58, "dim", 0.18, lambda f: pluck(f, 0.6, "triangle") * 0.7)
        return at(clip, heartbeat(1.0, 2) * 0.5, 0)
    if name == "nsassassinateleader":
        clip = silence(2.2)
        at(clip, heartbeat(1.0, 2) * 0.6, 0)
        at(clip, band(noise(rng, 0.1), 800, 4000) * decay(0.1, 60), 1.0)  # a muffled shot
        at(clip, notes([midi(50), midi(49), midi(45)], 0.25, lambda f: brass(f, 0.4) * 0.4), 1.2)
        return clip
    if name == "nssatellite":
        clip = silence(2.6)
        at(clip, explosion(rng, 2.0, 1.5) * 0.4 * np.linspace(0.3, 1, len(times(2.0))), 0)
        at(clip, beeps(rng, 0.8, 6, 1500, 2500, 0.06), 1.6)
        return clip
    if name == "nsuavsuccess":
        clip = silence(2.2)
        at(clip, lowpass(osc(110, 2.0, "saw"), 700) * np.sin(np.linspace(0, np.pi, len(times(2.0)))) * 0.5, 0)
        at(clip, beeps(rng, 0.6, 4, 1800, 2200, 0.08), 1.2)
        return clip
    if name == "nsuavfail":
        clip = silence(2.2)
        at(clip, lowpass(osc(110, 1.0, "saw"), 700) * 0.5, 0)
        at(clip, explosion(rng, 0.8, 0.4) * 0.6, 0.9)
        at(clip, buzz_fail(0.7), 1.3)
        return clip
    if name == "nsrigelections":
        clip = silence(1.8)
        for k in range(4):
            at(clip, band(noise(rng, 0.08), 300, 2500) * decay(0.08, 40), k * 0.25)  # ballots drop
        at(clip, arpeggio(65, "sus", 0.12, lambda f: pluck(f, 0.3) * 0.5), 1.0)
        return clip
    if name == "nscyberattackindustry":
        clip = beeps(rng, 1.4, 20, 500, 3500)
        return at(np.concatenate([clip, silence(0.6)]), explosion(rng, 0.8, 0.4) * 0.5, 1.3)
    if name in ("nsspyfail1", "nsspyfail2"):
        clip = silence(1.8)
        siren = osc(700 + 200 * osc(3 if name == "nsspyfail1" else 5, 1.2), 1.2, "square") * 0.3
        at(clip, siren, 0)
        return at(clip, buzz_fail(0.6), 1.1)
    raise KeyError(name)


def game_recipe(rng, name):
    if name == "gamewin":
        clip = notes([midi(60), midi(64), midi(67), midi(72)], 0.16, lambda f: brass(f, 0.25), tail=1.2)
        return at(clip, brass(midi(72), 1.0) + brass(midi(76), 1.0) * 0.7 + brass(midi(79), 1.0) * 0.6, 0.64)
    if name == "gamelost":
        clip = notes([midi(67), midi(63), midi(60), midi(55)], 0.35, lambda f: brass(f, 0.5) * 0.8, tail=1.0)
        return at(clip, lowpass(noise(rng, 1.2), 200) * decay(1.2, 2) * 0.5, 1.4)
    if name == "click":
        tap = band(noise(rng, 0.06), 1500, 6000) * decay(0.06, 120) + pluck(1800, 0.06, "square") * 0.3
        return np.concatenate([fade(tap), silence(0.25)])
    if name == "buysell":
        return np.concatenate([coin(rng), silence(0.1)])
    if name == "buysellmany":
        clip = silence(1.3)
        for k in range(7):
            at(clip, coin(rng) * rng.uniform(0.5, 0.9), k * 0.11)
        return clip
    if name == "gotgifts":
        return arpeggio(72, "major", 0.09, lambda f: bell(f, 0.7, 1.2))
    if name in ("un_vote_lost",):
        clip = silence(1.6)
        at(clip, band(noise(rng, 0.15), 100, 1500) * decay(0.15, 30), 0)  # the gavel
        return at(clip, arpeggio(60, "minor", 0.18, lambda f: pluck(f, 0.6, "saw") * 0.5, up=False), 0.3)
    if name == "un_enter":
        clip = crowd(rng, 1.6) * 0.3
        return at(fade(clip, 0.2, 0.4), arpeggio(67, "sus", 0.12), 0.3)
    if name == "un_speak":
        clip = silence(2.2)
        at(clip, crowd(rng, 2.2) * 0.25, 0)
        voice = band(osc(140 + 30 * osc(4.5, 1.8), 1.8, "saw"), 300, 2500) * (0.5 + 0.5 * np.abs(osc(3.3, 1.8)))
        return at(clip, voice * 0.5, 0.2)
    raise KeyError(name)


# --- loops -------------------------------------------------------------------------------------

def loop_freq(freq, seconds):
    """The nearest frequency with a whole number of cycles in the loop."""
    return max(1, round(freq * seconds)) / seconds


def pad(chord_midis, seconds, shape="triangle", level=0.2):
    return sum(osc(loop_freq(midi(m), seconds), seconds, shape) for m in chord_midis) * level


def loop_noise(rng, seconds, low, high):
    return band(noise(rng, seconds), low, high, circular=True)


def pulse_pattern(clip, seconds, part, count, offset=0.05):
    # Off the loop point, so the wrap falls between two hits.
    for k in range(count):
        at_wrapped(clip, part, offset + k * seconds / count)
    return clip


def loop_recipe(rng, name):
    seconds = 2.4
    clip = silence(seconds)
    if name == "warroom":
        clip += lowpass(osc(loop_freq(45, seconds), seconds, "saw"), 300, circular=True) * 0.35
        clip += loop_noise(rng, seconds, 40, 200) * 0.25
        pulse_pattern(clip, seconds, sonar(1.0, 1100) * 0.25, 1)
    elif name == "spyroom":
        tick = pluck(2500, 0.03, "square") * 0.25
        pulse_pattern(clip, seconds, tick, 8)
        pulse_pattern(clip, seconds, heartbeat(1.2, 1) * 0.5, 2)
        clip += pad([45, 52], seconds, "sine", 0.12)
    elif name == "newsroom":
        pulse_pattern(clip, seconds, typing(rng, 0.3, 5), 8)
        clip += pad([60, 64, 67], seconds, "triangle", 0.08)
        pulse_pattern(clip, seconds, pluck(midi(72), 0.2) * 0.3, 4, 0.1)
    elif name == "unitednations":
        clip += loop_noise(rng, seconds, 250, 1400) * 0.25
        clip += pad([55, 62, 67], seconds, "sine", 0.12)
    elif name == "search":
        pulse_pattern(clip, seconds, sonar(1.2, 1500) * 0.4, 2)
        clip += loop_noise(rng, seconds, 60, 300) * 0.1
    elif name in ("resources", "z_resources", "z_factories"):
        clank = band(noise(rng, 0.12), 300, 3000) * decay(0.12, 35) + pluck(220, 0.12, "square") * 0.3
        pulse_pattern(clip, seconds, clank * 0.5, 4)
        clip += lowpass(osc(loop_freq(70, seconds), seconds, "saw"), 400, circular=True) * 0.2
        if name == "z_factories":
            clip += loop_noise(rng, seconds, 800, 3000) * 0.08  # steam
    elif name == "moveforces":
        clip += lowpass(osc(loop_freq(40, seconds), seconds, "saw"), 350, circular=True) * 0.4
        march = band(noise(rng, 0.07), 150, 1500) * decay(0.07, 60)
        pulse_pattern(clip, seconds, march * 0.5, 8)
    elif name == "bringforces":
        clip += lowpass(osc(loop_freq(36, seconds), seconds, "saw"), 300, circular=True) * 0.35
        march = band(noise(rng, 0.07), 150, 1500) * decay(0.07, 60)
        pulse_pattern(clip, seconds, march * 0.4, 6)
        clip += pad([48, 55], seconds, "sine", 0.1)
    elif name == "nonews":
        clip += pad([57, 64], seconds, "sine", 0.1)
        clip += loop_noise(rng, seconds, 100, 600) * 0.05
    elif name == "un_waiting":
        clip += pad([60, 67], seconds, "sine", 0.12)
        pulse_pattern(clip, seconds, pluck(1400, 0.05, "square") * 0.3, 4)
    elif name in ("gamestart", "gameenter"):
        root = 60 if name == "gamestart" else 62
        seq = [root, root + 4, root + 7, root + 12, root + 7, root + 4, root, root + 7]
        for k, m in enumerate(seq):
            at_wrapped(clip, pluck(midi(m), 0.35) * 0.45, 0.05 + k * seconds / len(seq))
        clip += pad([root - 12, root - 5], seconds, "triangle", 0.1)
    elif name == "hurricane":
        clip += wind(rng, seconds, circular=True) * 0.6
        at_wrapped(clip, thunder(rng, 1.2) * 0.6, 0.6)
    elif name.startswith("z_"):
        # The account and overview screens: a calm pad with its own chord and figure.
        roots = {"z_achievements": 67, "z_diplomacy": 62, "z_rank_power": 57, "z_technology": 64,
                 "z_view_player": 60, "z_weapons_market": 55}
        root = roots[name]
        clip += pad([root - 12, root - 5, root], seconds, "triangle", 0.08)
        shape = "square" if name in ("z_technology", "z_weapons_market") else "triangle"
        for k, d in enumerate([0, 7, 12, 7]):
            at_wrapped(clip, pluck(midi(root + d), 0.3, shape) * 0.3, 0.05 + k * seconds / 4)
    elif name.startswith("waitsound"):
        n = int(name[len("waitsound"):])
        progressions = ["major", "minor", "sus"]
        root = 50 + (n * 5) % 12
        chord = CHORDS[progressions[n % 3]]
        clip += pad([root + d for d in chord[:3]], seconds, "sine" if n % 2 else "triangle", 0.08)
        beats = 4 + 2 * (n % 3)
        for k in range(beats):
            at_wrapped(clip, pluck(midi(root + 12 + chord[k % 4]), 0.3) * 0.28, 0.05 + k * seconds / beats)
        if n % 4 == 0:
            clip += loop_noise(rng, seconds, 80, 400) * 0.06
    else:
        raise KeyError(name)
    return clip


LOOPS = {"warroom", "spyroom", "newsroom", "unitednations", "search", "resources", "moveforces", "bringforces",
         "nonews", "un_waiting", "gamestart", "gameenter", "hurricane", "z_achievements", "z_diplomacy",
         "z_rank_power", "z_technology", "z_view_player", "z_weapons_market", "z_resources", "z_factories"}
LOOPS |= {f"waitsound{n}" for n in range(1, 18)}

MISSILES = {"nwsballisticmissiles": None, "nwsballisticmissilesche": "chemical", "nwsballisticmissilesbio": "biological",
            "nwatombomb": "atom", "nwsballisticmissilesw": "wave"}


def render(name):
    rng = rng_for(name)
    if name in LOOPS:
        return normalise(loop_recipe(rng, name), 0.7), True
    if name in MISSILES:
        clip = missile_hit(rng, MISSILES[name])
        return normalise(war_success_tail(clip, 2.1)), False
    if name == "nwfballisticmissiles":
        return normalise(missile_miss(rng)), False
    if name.startswith(("nws", "nwf")):
        return normalise(war_recipe(rng, name)), False
    if name.startswith("nr"):
        return normalise(relations_recipe(rng, name)), False
    if name.startswith("ns"):
        return normalise(spy_recipe(rng, name)), False
    return normalise(game_recipe(rng, name)), False


def all_names():
    listed = Path(__file__).with_name("clips.txt").read_text().split()
    return [n[:-4] if n.endswith(".ogg") else n for n in listed]


def write_wav(path, samples):
    data = (np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main(argv):
    out = Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    names = argv[2:] or all_names()
    for name in names:
        samples, looped = render(name)
        if not looped:
            samples = fade(samples, 0.002, 0.08)
        seconds = len(samples) / RATE
        if not 0.3 <= seconds <= 3.0:
            raise SystemExit(f"{name}: {seconds:.2f} s is outside 0.3 to 3 s")
        write_wav(out / f"{name}.wav", samples)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
