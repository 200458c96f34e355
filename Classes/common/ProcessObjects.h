#pragma once

#include "game/CCombatStatistics.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cocos2d {
class Node;
}
class CGameElementList;
class CMapSprite;
class CWork;
class ITask;

// One notice of the notice server.
struct TNoticeEntry {
    std::string name;
    std::string caption;
    std::string description;
};

// A display mode the game offers: a size in pixels, windowed 1 = window, 0 = full screen.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int windowed = 0;

    bool operator==(const DisplayMode& other) const
    {
        return width == other.width && height == other.height && windowed == other.windowed;
    }
};

// One army of a network battle's side.
struct TOnlineArmyEntry {
    int general = 0;
    int viceGeneral = 0;
    int armyType = 0;
    int soldiers = 0;
};

// The texts and the four army lists of a network battle.
struct TOnlineMatchRecord {
    std::vector<std::string> texts;
    std::vector<TOnlineArmyEntry> armies[4];
};

// A row of a small table, by column name.
using TTableRow = std::map<std::string, std::string>;

// The containers that exist before the game's entry point and live until the process ends. Each starts empty
// and is filled by the subsystem that owns it; none is ever replaced by a new object.
struct CProcessObjects {
    // The statistics of the last fight the battle statement showed.
    CCombatStatistics battleStatement;
    // Rows of "config/utility/gameelementlistinfo.txt", and the live game-element lists.
    std::vector<TTableRow> gameElementColumns;
    std::vector<CGameElementList*> gameElementLists;
    // Icon ids of "config/utility/itemiconconfig.txt".
    std::vector<int> itemIcons;
    // Rows of "config/battlefield/shenshoubattlefieldmapinfo.txt".
    std::vector<TTableRow> specialBattlefieldMaps;
    // Filled with the item reward tables.
    std::map<std::int32_t, std::int32_t> itemTypeRates;
    // The editor's new items by id, written with "newitemlist.xml".
    std::map<int, std::string> newItems;
    std::vector<TNoticeEntry> notices;
    // The display modes the monitor supports, in the order of the game's candidates; built on first use.
    std::vector<DisplayMode> displayModes;
    // The live world-map sprites; each adds and removes itself.
    std::vector<cocos2d::Node*> worldSprites;
    // Units one battle behaviour tree keeps between its runs; emptied when a battle map opens and closes.
    std::vector<CMapSprite*> battleAiUnits[2];
    // Scratch lists the camp operations empty at the start of each use.
    std::vector<CWork*> campWorkLists[2];
    // Set when the formation screens open.
    std::function<void(int)> formationResult;
    // While set, receives the next duel resource loading task in place of the task manager, once.
    std::function<void(ITask*)> duelLoadingHandOver;
    TOnlineMatchRecord onlineMatch;

    // Hands the task to the duel hand-over when one is set and clears it; false when none was set.
    bool handOverDuelLoading(ITask* task);
};

CProcessObjects& processObjects();

// Creates every process-wide object of the game that must exist before start-up: the settings record with its
// defaults, the containers above and the tables and lists their owners keep (banned words, affair experience,
// civil-servant ratios, city outlines, cities by area). The program entry calls it first; a second call
// changes nothing.
void createProcessWideObjects();
