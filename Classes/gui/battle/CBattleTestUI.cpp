#include "gui/battle/CBattleTestUI.h"
#include "gui/framework/ScreenSingleton.h"

#include "common/SoundManager.h"
#include "ui/UIWidget.h"

CBattleTestUI* CBattleTestUI::getInstance()
{
    // The reference of new keeps it for the rest of the run.
    static CBattleTestUI* screen = nullptr;
    return screenSingleton(
        screen, [] { return new (std::nothrow) CBattleTestUI; },
        [](CBattleTestUI* made) { return made->init() && made->BuildUI(); });
}

void CBattleTestUI::onForecastClicked()
{
    SoundManager::getInstance()->playUISound(1);
    forecastPanel->setVisible(false);
}
