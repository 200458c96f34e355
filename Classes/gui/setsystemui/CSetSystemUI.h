#pragma once

#include <cstdint>

// The settings screen. Its file reader and writer and the byte accessors act on the process-wide settings
// record and the values beside it, so they need no screen.
class CSetSystemUI {
public:
    // Lays "setinfo.json" of the writable folder over the current values; a missing, empty or damaged file
    // changes nothing.
    static void readConfig();
    // Replaces "setinfo.json" with the current values; a failed write keeps the old file and is logged.
    static void saveConfig();
    // Byte n (1 to 32) of the difficulty set; 0 for any other n.
    static int getDifficultyItem(int n);
    // Replaces byte n (1 to 32) of the difficulty set; any other n changes nothing.
    static void setDifficultyItem(int n, std::uint8_t value);
};
