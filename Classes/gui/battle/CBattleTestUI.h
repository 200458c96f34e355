#pragma once

#include "gui/battle/CBattleAllUiManager.h"

// The stand-alone battle's screen: the battle display with the test battle's own forecast hooks. Made once
// and kept for the rest of the run, like every screen.
class CBattleTestUI : public CBattleAllUiManager {
public:
    // Null when the display cannot be built (its screen file is missing or lacks a widget).
    static CBattleTestUI* getInstance();

    void onForecastClicked() override;

private:
    CBattleTestUI() = default;
};
