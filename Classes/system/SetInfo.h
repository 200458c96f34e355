#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <string>

// The settings record: the player's preferences and the choices for the next new game. One process-wide
// instance; the settings screen edits a copy of it. Fields whose comment says "not saved" start from their
// default on every run; the others are kept in "setinfo.json" under their own names.
struct SetInfo {
    SetInfo();

    // Not saved. 1 from the camp selection's new game until loading has played the story's opening.
    int newGameStarted = 0;
    // Not saved. Difficulty preset 1 to 6 (6 = custom), copied into the campaign at a new game.
    int difficultyPreset = 1;
    // New-game rule levels 1 to 3 and options of the settings screen.
    int life = 2;
    int story = 1;
    int expandSpeed = 3;
    int soldierRecovery = 2;
    int gernalGrow = 3;
    int moneyProduce = 2;
    int foodProduce = 2;
    int receivedFeat = 2;
    int hurt = 1;
    int exprank = 2;
    int pictureLevel = 2;
    int developmentSpeed = 3;
    // Not saved. Position of the current mode in the display-mode list, -1 when it is not there.
    int displayModeIndex = -1;
    int resolutionwidth = 1280;
    int resolutionheight = 720;
    // 1 = window, anything else = full screen.
    int iswindowed = 1;
    int infoSpeed = 1;
    // Pace of timed text: 1 slow, 3 fast, anything else between.
    int reelSpeed = 1;
    int tacticsEffect = 1;
    int gameTeach = 1;
    // Language choice of the settings screen; -1 = none.
    int isLangId = -1;
    // Not saved. The engine's key codes (W, S, A, D, space) that scroll the maps and pause the month.
    int keyUp = 146;
    int keyDown = 142;
    int keyLeft = 124;
    int keyRight = 127;
    int keyPause = 59;
    // Not saved. Escape: released while no key box of the settings screen's key page waits for a key, it
    // closes the screen on top.
    int keyMenu = 6;
    // Not saved. Enter and backspace, shown on the key page.
    int keyConfirm = 10;
    int keyBack = 7;
    int bgMusicVolume = 100;
    int effectVolume = 50;
    int speechVolume = 95;
    int speechMode = 1;
    unsigned recordLog = 0;
    // Not saved. Positions 0 to 5 of game options 1 to 30 of a new game (option n at index n - 1).
    static constexpr int kGameOptionCount = 30;
    int gameOptions[kGameOptionCount];
    // Not saved. Sum of the options' weights, copied into the campaign at a new game. The default is the
    // preset's, not the sum of the default options (120): the new-game opening recomputes it.
    int difficultyScore = 124;
    std::string userid;
    std::string guid;
    unsigned isAutoShowHelp = 1;
    unsigned isCanModify = 1;
    int functionMode = 1;
    // Not saved. New-game choices: 1 = normal saving, 0 = hard mode; children born or not.
    int gameIsSave = 1;
    int haveChild = 1;
    // Not saved. Base folder of the current scenario's files: the writable folder at launch, the scenario's
    // location once one is started or restored.
    std::string storyBasePath;
    // Tutorial progress.
    int guideLevel = 0;
    unsigned isFirst4Event = 1;
    unsigned isShowCityAnimation = 1;
    unsigned isWYW = 0;
    // 1 = contests are settled by the flower-card game, else by the leaf-card game.
    int SZMS = 1;
    int DLCportrait = 1;
    int DLCBigMap = 1;
    int DLCMainCity = 1;
    // Portrait id to the chosen portrait variant (0 to 3).
    std::map<int, int> dlcPortraitIndexMap;
    // The server address and port text of the settings screen.
    std::string isIP;
    std::string isPort;
    // The notice and time servers' addresses ("http://host:port"); empty (the default) asks no server.
    std::string noticeServer;
    std::string timeServer;

    // Not saved. The language number (the platform's numbering; 0 English) until the platform answers it.
    int language = 0;

    // The longest texts the settings file keeps, in bytes.
    static constexpr std::size_t kIdLength = 31;
    static constexpr std::size_t kAddressLength = 255;
    static constexpr std::size_t kPathLength = 255;

    // Stored paths are built in 256-byte buffers elsewhere: longer roots are cut at 255 bytes.
    void setStoryBasePath(const std::string& path);
};

SetInfo& theSetInfo();

// Beside the record and not copied with it: the first-visit help words and the difficulty page's 256 bits,
// used as 32 bytes (byte n is bits 8(n-1) to 8(n-1)+7).
struct SetInfoBeside {
    int nd0 = 0;
    int nd1 = 0;
    int nd2 = 0;
    int nd3 = 0;
    std::bitset<256> difficulty_items;
};

SetInfoBeside& theSetInfoBeside();
