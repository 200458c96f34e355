#!/usr/bin/python3
"""Regenerates the sample world (res/, config/, story/) from world.json.

Usage: /usr/bin/python3 tools/worldgen/generate.py [--out FOLDER] [--no-sound]

The output depends only on world.json and the fixed seeds in it: no clock, no environment. Sound files need
oggenc (vorbis-tools); --no-sound skips them, as the data check does.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import agreements  # noqa: E402
import datacenter  # noqa: E402
import armydetails  # noqa: E402
import autobattle  # noqa: E402
import battlefields  # noqa: E402
import battlemaps  # noqa: E402
import battlesprites  # noqa: E402
import battleviews  # noqa: E402
import bigmap  # noqa: E402
import deployment  # noqa: E402
import cachesheets  # noqa: E402
import contactgifts  # noqa: E402
import cityscene  # noqa: E402
import duelmodels  # noqa: E402
import elementcolumns  # noqa: E402
import faces  # noqa: E402
import gameflow  # noqa: E402
import horserace  # noqa: E402
import flowercards  # noqa: E402
import leafcards  # noqa: E402
import itemicons  # noqa: E402
import itemscreen  # noqa: E402
import guide  # noqa: E402
import maincity  # noqa: E402
import npctasks  # noqa: E402
import peopletables  # noqa: E402
import pictures  # noqa: E402
import portraits  # noqa: E402
import recruiting  # noqa: E402
import screenpanels  # noqa: E402
import sounds  # noqa: E402
import stage  # noqa: E402
import strongpoints  # noqa: E402
import startup  # noqa: E402
import styles  # noqa: E402
import tables  # noqa: E402
import tasks  # noqa: E402
from common import Output  # noqa: E402
from texts import main_texts  # noqa: E402


def load_world():
    with open(os.path.join(HERE, "world.json"), encoding="utf-8") as f:
        return json.load(f)


def generate(root, with_sound=True):
    world = load_world()
    out = Output(root)
    texts = main_texts(world)
    tables.write_all(out, world, texts)
    strongpoints.write_all(out, world, texts)
    gameflow.write_all(out, world)
    startup.write_all(out, world, texts)
    agreements.write_all(out)
    datacenter.write_all(out, texts)
    battlefields.write_all(out, world, texts)
    battlemaps.write_all(out)
    battleviews.write_all(out)
    battleviews.write_city_signs(out, world)
    battlesprites.write_all(out, tables.army_rows(world))
    elementcolumns.write_all(out, texts)
    stage.write_all(out, world, texts, [guide.story_entry()])
    guide.write_all(out, world)
    guide.add_texts(texts)
    pictures.write_all(out, world)
    portraits.write_all(out, world)
    itemicons.write_all(out, texts)
    armydetails.write_all(out, texts, len(tables.army_rows(world)))
    contactgifts.write_texts(texts)
    maincity.write_all(out, pictures.Sheet)
    bigmap.write_all(out, world)
    cachesheets.write_all(out, world)
    cityscene.write_all(out, with_sound)
    tasks.write_all(out, texts)
    npctasks.write_all(out, texts, world["meta"]["seed"])
    faces.write_all(out, texts)
    duelmodels.write_all(out)
    peopletables.write_all(out, world, texts)
    horserace.write_all(out)
    flowercards.write_all(out)
    leafcards.write_all(out)
    autobattle.write_all(out)
    styles.write_all(out)
    screenpanels.write_all(out, os.path.dirname(os.path.dirname(HERE)))
    if with_sound:
        sounds.write_all(out)
    horserace.add_texts(texts)
    flowercards.add_texts(texts)
    leafcards.add_texts(texts)
    deployment.write_all(out)
    deployment.add_texts(texts)
    recruiting.add_texts(texts)
    itemscreen.write_all(out, texts)
    out.write_text("config/language/language_en.txt", texts.render())
    return out.written


def main():
    repo = os.path.dirname(os.path.dirname(HERE))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=repo, help="folder that receives res/, config/ and story/")
    ap.add_argument("--no-sound", action="store_true", help="do not encode the Ogg files")
    args = ap.parse_args()
    written = generate(args.out, not args.no_sound)
    print("wrote %d files under %s" % (len(written), args.out))


if __name__ == "__main__":
    main()
