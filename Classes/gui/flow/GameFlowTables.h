#pragma once

#include <string>
#include <string_view>
#include <vector>

// One step of an ending: a talk-box line (type 0) or an illustration (type 1), with its text made up front.
struct GameVictoryEntry {
    int finalType = 0;
    int type = 0;
    int illustrationId = 0;
    int textId = 0;
    int namePattern = 0;
    std::string text;
};

// One picture of a stage's opening story.
struct GameStartEntry {
    float seconds = 0.f;
    std::string picture; // "res/illustration/<ImageStr>.jpg"
    int textId = 0;
};

// The rows of the endings' table for one final type, in file order. A row lacking one of its integer keys, or
// holding it as another JSON type, is skipped. False only when the text is not one JSON document (the caller
// stops the game: the table is shipped).
bool readVictoryRows(std::string_view text, int finalType, std::vector<GameVictoryEntry>& out);

// The rows of the opening stories' table for one stage GUID, in file order; rows of other stages, and rows
// lacking a key or holding it as another JSON type, are skipped. False only for a text that does not parse.
bool readGameStartRows(std::string_view text, const std::string& stageGuid, std::vector<GameStartEntry>& out);
