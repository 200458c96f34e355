#include "launch/PlatformServices.h"

#include "gui/CInputTextUI.h"
#include "gui/CInputTextUI2.h"
#include "gui/PlayTimeDialogScreens.h"
#include "platform/CPlatformSdk.h"
#include "platform/InputBoxInfo.h"
#include "platform/PlayTimeDialogs.h"

void installPlatformServices()
{
    static CPlayTimeDialogScreens playTimeScreens;
    setPlayTimeDialogs(&playTimeScreens);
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
