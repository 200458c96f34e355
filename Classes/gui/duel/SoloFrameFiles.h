#pragma once

#include <map>
#include <string>
#include <vector>

// The files of a general's duel model folder: picture sheets "res/generalactionimage/<folder>/solo_NN.plist"
// (NN from 00, at most 20) and the anchor file "maodian.xml", one top-level element per clip name with one child
// element per frame (the first named header), each with an anchor "x,y" in its value attribute.

// One frame of a side's action pictures, in play order.
struct SoloFrameRecord {
    int index = 0;         // within its clip
    std::string frameName; // "<folder>/<letter>_<clip>/bin/NNN.png"
    std::string plistFile; // the sheet that holds it
    float anchorX = 0.0f;
    float anchorY = 0.0f;
};

// Frame name -> the first sheet that lists it.
using SoloFrameSheets = std::map<std::string, std::string>;

// Model folders come from stage files and the people database: only a plain folder name is used in a path.
bool isPlainSoloModelFolder(const std::string& folder);

// The sheet's frame names (the key children of the plist's frames dictionary) into names, unless already there.
// A text that does not parse adds nothing.
void readPlistFrameNames(const std::string& plistPath, SoloFrameSheets& names);
void readPlistFrameNamesFromText(const std::string& text, const std::string& plistPath, SoloFrameSheets& names);

// The frame records of a clip list (clip 30 switches the letter between r and b) from an anchor file's text: a
// clip gets its frames only when its element has exactly the clip table's frame count of children; a frame that
// no sheet lists is skipped. A text that does not parse gives no frames.
std::vector<SoloFrameRecord> readSoloAnchors(const std::string& anchorText, const std::string& folder, char letter,
                                             const std::vector<int>& clips, const SoloFrameSheets& names);
