/*
 * Hands the platform layer the functions and objects through which it reaches settings, texts and
 * input screens, so it needs no direct knowledge of them.
 */
#include "launch/PlatformServices.h"

#include "common/InputDialogs.h"
#include "common/LanguageManager.h"
#include "gui/dialogs/CInputTextUI.h"
#include "gui/dialogs/CInputTextUI2.h"
#include "gui/dialogs/PlayTimeDialogScreens.h"
#include "litedataserver/PlayTimeDialogs.h"
#include "platform/AddressLauncher.h"
#include "platform/CPlatformSdk.h"
#include "platform/InputBoxInfo.h"
#include "system/SetInfo.h"

#include <cstdint>
#include <string>

void installPlatformLinks()
{
    // Both functions go to the settings record at each call, so no second copy of the language
    // number is kept here.
    CPlatformSdk::setLanguageSetting(
        {[] { return theSetInfo().language; }, [](int id) { theSetInfo().language = id; }});
    CPlatformSdk::setInputBoxServices(
        [](int textId) { return std::string(CLanguageManager::getInstance()->getText(std::uint32_t(textId))); },
        [](const TInputBoxInfo& request, bool multiLine) {
            return multiLine ? showMultiLineInputDialog(request) : showSingleLineInputDialog(request);
        });
}

void installPlatformServices()
{
    installPlatformLinks();
    setAddressLauncher(&systemAddressLauncher());
    // Static because its address is handed over below and has to stay valid after this function
    // returns.
    static CPlayTimeDialogScreens playTimeScreens;
    setPlayTimeDialogs(&playTimeScreens);
    // Single-line and multi-line input have separate screens; either one reports its result
    // through the request's own callback.
    CPlatformSdk::setInGameInputOpener([](const TInputBoxInfo& request, bool multiLine) {
        if (multiLine) {
            CInputTextUI2* screen = CInputTextUI2::getInstance();
            screen->showInputBox(request);
            screen->resultCallback = request.onResult;
            return;
        }
        CInputTextUI* screen = CInputTextUI::getInstance();
        screen->showInputBox(request);
        screen->resultCallback = request.onResult;
    });
}
