#pragma once

#include <string>
#include <vector>

class CTextBuffer;
class ISaveSource;

// A step of building a save: appends its part of the text; false when it cannot.
struct TSaveStep {
    int code; // shown in the error box when the step fails
    bool (*run)(const ISaveSource& source, CTextBuffer& buffer, int slot);
};

// Why a save was not written: the code of the failed step (the box shows it) and, when known, the reason in
// the log's words (the system's text of a failed call, "No space left on device").
struct TSaveFailure {
    int code = 0;
    std::string reason;
};

// Shows the box of a save that was not written: "SaveGame Error, Code: <code>" under "SaveGameError", the reason
// (when known) on the next line in the player's language; the log gets both.
void showSaveError(const TSaveFailure& failure);

// The reason given for a campaign that is over (its player's camp has left play): such a save is refused.
extern const char* const kSaveGameOverReason;

// The steps of a save in file order: header (code 1), the record blocks (2..12, and 13 for the hall's skill
// block with content switch 5), and last the tail, whose code follows the last block's.
std::vector<TSaveStep> saveSteps(bool lfgHallEnabled);

// Runs the steps in order into buffer. When one fails, stops at once, shows "SaveGame Error, Code: <code>" under
// "SaveGameError" and returns that code; returns 0 when every step succeeded. The reason, when known, follows in
// the box in the player's language.
int runSaveSteps(const std::vector<TSaveStep>& steps, const ISaveSource& source, CTextBuffer& buffer, int slot,
                 TSaveFailure* failure = nullptr);

// Appends the whole save text to an empty buffer: 0 on success, 1 after a failure (the error box shown).
int buildSaveText(CTextBuffer& buffer, const ISaveSource& source, int slot);

// Appends the header line. Fails without the player camp, its leader or the leader's city.
bool writeSaveHeader(CTextBuffer& buffer, const ISaveSource& source, int slot);

// Appends the 67-byte tail over everything the buffer holds. Fails when the file would outgrow its 32-bit size.
bool writeSaveTail(CTextBuffer& buffer);

// Builds the save and writes it to path through a temporary file in the same folder, so a failure at any
// point leaves the file already at path as it was. Returns 0 on success, else the code of the failed step
// (writing the file is the step after the tail); the error box has then been shown, with the system's reason
// when the file could not be written. A campaign that is over is refused with code 1 and no box. failure,
// when given, receives the code and the reason.
int saveGame(const ISaveSource& source, const std::string& path, int slot, TSaveFailure* failure = nullptr);

// saveGame over a given list of steps; saveSteps gives the list a save is made of.
int saveGameWithSteps(const std::vector<TSaveStep>& steps, const ISaveSource& source, const std::string& path, int slot,
                      TSaveFailure* failure = nullptr);
