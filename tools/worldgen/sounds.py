"""Short generated tones encoded as Ogg Vorbis with oggenc (vorbis-tools) and a fixed stream serial."""

import math
import os
import shutil
import struct
import subprocess
import tempfile
import wave

from tables import MUSIC

RATE = 22050
MENU = {"sound/menu/buttonok.ogg": (880, 0.12), "sound/menu/buttoncancel.ogg": (440, 0.12),
        "sound/menu/checkboxclick1.ogg": (1320, 0.06), "sound/menu/checkboxclick2.ogg": (990, 0.06)}
ENVIRONMENT = {"sound/environment/environment_%d.ogg" % k: (110 * (k + 2), 1.0) for k in range(3)}
# The defeat screen's ambient loop, low and slow.
ENVIRONMENT["sound/environment/slmw.ogg"] = (147, 2.0)
# One-shot effects: the horse race's calming skill plays a falling pair of tones.
EFFECTS = {"sound/newbattlemusiccalmdown.ogg": ([523, 392], 0.5)}
# The horse race's result: the cheer for a player who rides in first or second, a rising triad.
RACE_EFFECTS = {"sound/environment/cg.ogg": ([392, 523, 659], 0.6)}
# The battle map's sound table: one short tone per entry (the looped marching, burning and rain ones longer).
BATTLE_FILES = [
    "riflemanmove", "cavalrymanmove", "elephantmanmove", "weaponmove", "smallboatmove", "bigboatmove", "swordattack",
    "swordbeattacked", "arrowattack", "lanceattack", "lancebeattacked", "elephamanbeattacked", "elephanmanattack",
    "riflemanrush", "cavalrymansurpriseattack", "elephantmansurpriseattack", "steaddefendstart",
    "steaddefendprocess", "steaddefendbeattacked", "steaddefendend", "puttrap", "triggerfiretrap",
    "triggerwatertrap", "triggerpoisontrap", "triggerfalltrap", "boatnearattack", "carattackdoor",
    "stonecarattack", "stonecarhit", "bedcrossbowattack", "bedcrossbowhit", "firetile", "arrowbeattacked",
    "fireing", "bepoisoned", "frantic", "provokecast", "provokehit", "chaos", "grounded", "holdhigh",
    "riflemandead", "cavalrymandead", "elephantmandead", "retreat", "ambush", "infighting", "inspire",
    "linkgrounded", "fireskill", "crossarray", "forcewalk", "astronomy", "fallstone", "calmdown", "wronginfo",
    "fireboat", "weapondead", "citydoordead", "boatdead", "outfire", "smallrain", "franticrain", "climbladder",
    "citydooropen", "weaponbehit", "qingjiaclick", "zhongjiaclick", "clickweapon", "boatclick", "horseclick",
    "rifmenBweiyi", "skillstart"]
BATTLE_LOOPED = {0, 1, 2, 3, 4, 5, 33, 61, 62}
# The duel screen's sounds: the looped drum first, then one short strike or fall for each of the eleven others.
DUEL_DRUM = "dtbj"
DUEL_FILES = ["zj", "aq", "bpk", "ds", "lqm", "bq", "sw", "td", "wqxz", "dtsl", "dtsb"]
# The title's music gallery plays these by key ("sound/<key>.ogg"): short silent stand-ins for the pieces.
GALLERY_TRACKS = [
    "gameStartBg", "affair_1", "affair_3", "affair_2", "affair_4", "bigmap_internal", "bigmap_continuous",
    "bigmap_going", "bigmap_denfence", "affair_1_1", "battlefieldLayoutBg", "Battle_Weakness", "Battle_Balance",
    "Battle_Strength", "Battle_Victory", "Battle_Weakness1", "Battle_Balance1", "Battle_Strength1", "Battle_Victory1",
    "soloBg", "LeafCard", "diplomacy", "Battle_Balance2", "Battle_Strength2", "affair_1_2", "slmw", "tytx1", "tytx2"]


def tone_wav(path, notes, seconds):
    """A plain sine melody with a short fade at both ends so it loops without clicks."""
    frames = bytearray()
    n = int(RATE * seconds)
    per = max(1, n // len(notes))
    for i in range(n):
        f = notes[min(len(notes) - 1, i // per)]
        fade = min(1.0, i / 400, (n - i) / 400)
        frames += struct.pack("<h", int(9000 * fade * math.sin(2 * math.pi * f * i / RATE)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def encode(out, rel, notes, seconds, serial):
    if shutil.which("oggenc") is None:
        raise SystemExit("oggenc not found: install vorbis-tools or run with --no-sound")
    with tempfile.TemporaryDirectory() as tmp:
        wav, ogg = os.path.join(tmp, "t.wav"), os.path.join(tmp, "t.ogg")
        tone_wav(wav, notes, seconds)
        subprocess.run(["oggenc", "-Q", "-q", "0", "-s", str(serial), "-o", ogg, wav], check=True)
        with open(ogg, "rb") as f:
            out.write_bytes("res/" + rel, f.read())


def write_all(out):
    serial = 31000
    scale = [262, 294, 330, 349, 392, 440, 494, 523]
    for k, rel in enumerate(MUSIC):
        notes = [scale[(k + j * (k + 2)) % 8] for j in range(8)]
        encode(out, rel, notes, 2.0, serial + k)
    for k, (rel, (f, s)) in enumerate(sorted(MENU.items())):
        encode(out, rel, [f], s, serial + 100 + k)
    for k, (rel, (f, s)) in enumerate(sorted(ENVIRONMENT.items())):
        encode(out, rel, [f, f * 5 // 4], s, serial + 200 + k)
    for k, (rel, (notes, s)) in enumerate(sorted(EFFECTS.items())):
        encode(out, rel, notes, s, serial + 300 + k)
    write_battle_sounds(out, serial + 400)
    write_duel_sounds(out, serial + 500)
    for k, (rel, (notes, s)) in enumerate(sorted(RACE_EFFECTS.items())):
        encode(out, rel, notes, s, serial + 600 + k)
    write_gallery_tracks(out, serial + 700)


def write_gallery_tracks(out, serial):
    # A tone of 0 Hz is silence; a second of it is enough for a track to end and the next to start.
    for k, key in enumerate(GALLERY_TRACKS):
        encode(out, "sound/%s.ogg" % key, [0], 1.0, serial + k)


def write_battle_sounds(out, serial):
    scale = [196, 220, 247, 262, 294, 330, 370, 392, 440]
    for k, name in enumerate(BATTLE_FILES):
        notes = [scale[k % 9], scale[(k // 9) % 9]]
        encode(out, "sound/newbattlemusic/%s.ogg" % name, notes, 0.6 if k in BATTLE_LOOPED else 0.2, serial + k)


def write_duel_sounds(out, serial):
    encode(out, "sound/solo/%s.ogg" % DUEL_DRUM, [98, 98, 131, 98], 1.6, serial)
    scale = [587, 523, 466, 440, 392, 349, 330, 294, 262]
    for k, name in enumerate(DUEL_FILES, 1):
        notes = [scale[k % 9], scale[(k * 4) % 9]]
        encode(out, "sound/solo/%s.ogg" % name, notes, 0.25, serial + k)
