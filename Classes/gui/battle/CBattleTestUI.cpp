#include "gui/battle/CBattleTestUI.h"

#include "common/SoundManager.h"
#include "ui/UIWidget.h"

CBattleTestUI* CBattleTestUI::getInstance()
{
    static CBattleTestUI* screen = nullptr;
    if (screen == nullptr) {
        auto* made = new CBattleTestUI;
        if (!made->init() || !made->BuildUI()) {
            delete made;
            return nullptr;
        }
        screen = made; // the reference of new keeps it for the rest of the run
    }
    return screen;
}

void CBattleTestUI::onForecastClicked()
{
    SoundManager::getInstance()->playUISound(1);
    forecastPanel->setVisible(false);
}
