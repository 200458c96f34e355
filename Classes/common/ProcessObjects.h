#pragma once

#include <functional>
#include <vector>

class CGameElementList;
class CMapSprite;
class ITask;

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

// The containers that exist before the game's entry point and live until the process ends. Each starts empty
// and is filled by the subsystem that owns it; none is ever replaced by a new object.
struct CProcessObjects {
    // The live game-element lists.
    std::vector<CGameElementList*> gameElementLists;
    // The display modes the monitor supports, in the order of the game's candidates; built on first use.
    std::vector<DisplayMode> displayModes;
    // Units one battle behaviour tree keeps between its runs; emptied when a battle map opens and closes.
    std::vector<CMapSprite*> battleAiUnits[2];
    // While set, receives the next duel resource loading task in place of the task manager, once.
    std::function<void(ITask*)> duelLoadingHandOver;
    // Set when the formation screens open: the chooser hands the format shown back through it.
    std::function<void(int)> formationResult;

    // Hands the task to the duel hand-over when one is set and clears it; false when none was set.
    bool handOverDuelLoading(ITask* task);
};

CProcessObjects& processObjects();
