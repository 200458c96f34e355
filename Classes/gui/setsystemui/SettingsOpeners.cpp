/*
 * Lets other screens open the settings or read their language names through free functions that
 * fetch the shared CSetSystemUI on each call. When there is no instance, nothing is opened or
 * called.
 */
#include "gui/setsystemui/SettingsOpeners.h"

#include "gui/setsystemui/CSetSystemUI.h"

#include <utility>

bool openNewGameSettings(std::function<void()> onConfirm, std::function<void()> onCancel)
{
    CSetSystemUI* settings = CSetSystemUI::getInstance();
    if (settings == nullptr)
        return false;
    settings->showSettings(CSetSystemUI::kNewGameMask);
    settings->onConfirmCallback = std::move(onConfirm);
    settings->onCancelCallback = std::move(onCancel);
    return true;
}

bool openSettingsTelling(int tabMask, std::function<void(int)> told)
{
    // The check comes before told is moved, so a failure hands nothing over.
    CSetSystemUI* settings = CSetSystemUI::getInstance();
    if (settings == nullptr)
        return false;
    // Set before the opening, so that it hears it.
    settings->setOpenerDelegate(new galehold::CFunctionDelegate<int>([told = std::move(told)](int open) {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (told)
            told(open);
    }));
    settings->showSettings(tabMask);
    return true;
}

std::vector<std::string> settingsLanguageNames()
{
    std::vector<std::string> names;
    if (CSetSystemUI* settings = CSetSystemUI::getInstance())
        settings->getLanguageNames(names);
    return names;
}
