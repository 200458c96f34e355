#pragma once

#include "horserace/CHorseRacePlayer.h"

#include <string>

// A duel model name comes from general data (stage folders and saves) and is joined into the race's picture
// paths: only a plain folder name of at most 31 bytes is accepted, without "/", "\\" or "..".
bool isRaceModelName(const std::string& model);

// The model whose pictures a general's rider shows: his duel model when it has an anchor file, otherwise one
// of the stand-in race models (chosen by his id), so that no rider is left without a figure on the track.
std::string raceModelOf(const CGeneral* general);

// The anchor table of an anchor file's text: per race action, the "value" points ("x,y") of the children of
// the action's top-level element from its first "header" child on; an empty list for an action the text lacks.
// A text that does not parse gives an empty table.
HRAnchorTable readRaceAnchorTable(const std::string& text);

// The anchor table of a duel model's "res/generalactionimage/<model>/maodian.xml"; an empty table for a
// refused name or a missing or unreadable file (the model's actions then have no frames).
HRAnchorTable loadRaceAnchorTable(const std::string& model);
