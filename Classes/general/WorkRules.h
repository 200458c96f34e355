#pragma once

#include "general/CWork.h"

class CXMLNode;

// What a work's cancel, getPath and load do by type: the rules' part, defined in game (the type's row in its
// work types' table). The record's members call through these, so the records' floors (a camp's fall, a
// city's capture, a called visitor) cancel and read works without reaching game. The start-up installs game's
// (gameWorkRules, game/WorkTypeTable) for the game and the headless campaign alike; a call with none
// installed stops the program with a message.
struct TWorkRules {
    int (*cancel)(CWork& work) = nullptr;
    const CWork::TileList* (*path)(const CWork& work) = nullptr;
    int (*load)(CWork& work, const CXMLNode& element) = nullptr;
};

// Installs the rules (null takes them out); returns the ones in place before. The caller keeps ownership.
const TWorkRules* setWorkRules(const TWorkRules* rules);
// The rules in place, or null.
const TWorkRules* workRules();
