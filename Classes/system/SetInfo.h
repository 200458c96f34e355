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
    // Text speed of the settings screen, 1 to 3: how long the talk box waits before it closes by itself.
    int reelSpeed = 1;
    // 1 when a new campaign should open with its story.
    int openingStoryPending = 0;
    // The tutorial progress level.
    int guideLevel = 0;
    // The language number (the platform's numbering; 0 English).
    int language = 0;
    // The chosen display mode; 0 x 0 until the settings name one.
    int resolutionWidth = 0;
    int resolutionHeight = 0;
    int windowFlag = 1;

    // Stored paths are built in 256-byte buffers elsewhere: longer roots are cut at 255 bytes.
    void setStageRootPath(const std::string& path);
};

SetInfo& theSetInfo();
