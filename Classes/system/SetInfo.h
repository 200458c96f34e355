#pragma once

#include <string>

// The settings record: the values the common services read of it. One process-wide instance.
struct SetInfo {
    int bgMusicVolume = 100;
    int effectVolume = 50;
    int speechVolume = 95;
    // The folder that holds the current stage's story folder, such as "story/".
    std::string stageRootPath;
    int DLCportrait = 1;
    int DLCBigMap = 1;
    int DLCMainCity = 1;

    // Stored paths are built in 256-byte buffers elsewhere: longer roots are cut at 255 bytes.
    void setStageRootPath(const std::string& path);
};

SetInfo& theSetInfo();
