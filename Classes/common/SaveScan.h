#pragma once

#include "common/SaveHeader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The save list's reading of the save files: which files of the writable folder are offered, with the summary
// of each, and the 21 rows of slots they fill. Headless: the save screen, the title menu and the benchmark
// share it.

// Limits of the listing, read once from config/gameInfo.json (members below); the defaults stand when a member
// is missing or unusable.
struct SaveScanSettings {
    // A bigger file is not read at all: every listing reads each candidate whole.
    long long maxFileBytes = 64LL * 1024 * 1024;
    // In the tail's size or hash it waives that test, and the save is marked altered. The hash is unkeyed: the
    // tail finds damage, not tampering.
    std::uint32_t tailMaster = 0x7E1A9C35u;
};
inline constexpr const char* kSaveMaxBytesSetting = "saveFileMaxBytes";
inline constexpr const char* kSaveTailMasterSetting = "saveTailMaster";

SaveScanSettings saveScanSettingsFromGameInfo(std::string_view gameInfoJson);
const SaveScanSettings& saveScanSettings();
// Replaces the settings in use (tests); returns the previous ones.
SaveScanSettings setSaveScanSettings(const SaveScanSettings& settings);

// Rows and slots: row 0 holds slot 0 (zv_auto.xml), row 1 slot 100 (zv_hard_auto.xml), rows 2..20 slots 1..19.
inline constexpr int kSaveListRows = 21;
inline constexpr int kSaveTailBytes = 67;
int saveSlotOfRow(int row);
// -1 for a number that is no slot.
int saveRowOfSlot(int slot);

// Checks one save text as the list does (tail, header, version, stage, slot name) and fills summary. fileName
// is the file's own name in the folder. False when the file is not offered.
bool readSaveListing(const std::string& fileName, const char* text, std::size_t length, TSaveSummary& summary);
// Whether the file at path reads as a whole save text: a regular file within the size cap, tagged as a save,
// that parses and whose tail matches its bytes, as the list checks it first. A save of a stage that is not
// installed is whole; a file cut short, altered, empty or not a file at all is not.
bool saveFileIsWhole(const std::string& path);
// Reads the file of that name in folder (refused above the size cap) and checks it with readSaveListing.
bool scanSaveFile(const std::string& folder, const std::string& fileName, TSaveSummary& summary);
// Appends the summary of every offered save of folder, in file name order. With damaged given, a slot's file
// that is not offered (it does not read, or fails its checks) goes there, marked damaged with its file name
// and slot: the list shows it as such, and asks before a save goes over it.
void scanSaveFiles(const std::string& folder, std::vector<TSaveSummary>& out,
                   std::vector<TSaveSummary>* damaged = nullptr);

// The 21 rows: empty rows (empty fileName) with their slot numbers, each listed summary in the row of its slot,
// and each damaged file in the row of its slot.
std::array<TSaveSummary, kSaveListRows> buildSaveRows(const std::vector<TSaveSummary>& listed,
                                                      const std::vector<TSaveSummary>& damaged = {});
// The slot of the newest listed save (greatest save time, the first one met on a tie), or -1.
int newestSaveSlot(const std::vector<TSaveSummary>& listed, std::uint64_t* newestTime = nullptr);
