#include "launch/PlatformServices.h"

#include "gui/dialogs/CInputTextUI.h"
#include "gui/dialogs/CInputTextUI2.h"
#include "gui/dialogs/PlayTimeDialogScreens.h"
#include "platform/CPlatformSdk.h"
#include "platform/InputBoxInfo.h"
#include "litedataserver/PlayTimeDialogs.h"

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
