#pragma once

#include <string_view>

struct TMissionInfo;

// Step kinds of a task script; 5 has no element and no class, 10 and 15 are built by the game only.
namespace missionkind {
constexpr int kQueryTalk = 0;
constexpr int kIf = 1;
constexpr int kTalk = 2;
constexpr int kSelectGeneral = 3;
constexpr int kEnd = 4;
constexpr int kGoto = 6;
constexpr int kAddMission = 7;
constexpr int kFunction = 8;
constexpr int kCommonTalk = 9;
constexpr int kOpenUI = 10;
constexpr int kTradeUI = 11;
constexpr int kSoloUI = 12;
constexpr int kWeaponType = 13;
constexpr int kWeaponMake = 14;
constexpr int kADCommonTalk = 15;
constexpr int kMilitaryUI = 16;
constexpr int kBlockPestilence = 17;
} // namespace missionkind

// Comparison words of if, citycondition and filtercondition.
namespace missiontest {
constexpr int kEqual = 0;
constexpr int kGreater = 1;
constexpr int kLess = 2;
} // namespace missiontest

// Fills the definition from the shipped task script at the resource path. False when the file is missing or the
// script is refused; a file that is there but does not parse is a broken install and stops the program, naming
// it (requireShippedXml). A script that parses but lacks a required
// attribute or element, exceeds a text limit or defines more than 64 variables is refused with a log line naming
// the file and the element, and the definition is left with no steps.
bool readMissionScript(TMissionInfo& definition, const char* path);
// The same over a script text; source names it in the log lines.
bool readMissionScriptText(TMissionInfo& definition, std::string_view text, const char* source);
