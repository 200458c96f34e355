#include "platform/CPlatformSdk.h"

#include "platform/Platform.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"

#include <string>
#include <utility>

namespace {

constexpr int kOkCaptionText = 1026;
constexpr int kCancelCaptionText = 592;
constexpr const char* kDeliveryKey = "platform.inputDelivery";

CPlatformSdk::InGameInputOpener& inGameOpener()
{
    static CPlatformSdk::InGameInputOpener opener;
    return opener;
}

CPlatformSdk::GameText& captionText()
{
    static CPlatformSdk::GameText text;
    return text;
}

CPlatformSdk::WindowInputDialog& windowDialog()
{
    static CPlatformSdk::WindowInputDialog dialog;
    return dialog;
}

std::string caption(int textId)
{
    return captionText() ? captionText()(textId) : std::string();
}

} // namespace

void CPlatformSdk::setInGameInputOpener(InGameInputOpener opener)
{
    inGameOpener() = std::move(opener);
}

void CPlatformSdk::setInputBoxServices(GameText captions, WindowInputDialog dialog)
{
    captionText() = std::move(captions);
    windowDialog() = std::move(dialog);
}

void CPlatformSdk::showSingleLineInput(const TInputBoxInfo& request)
{
    cocos2d::log("-CPlatformSdk IputBoxSingleLine----SHOW");
    showInputBox(request, false);
}

void CPlatformSdk::showMultiLineInput(const TInputBoxInfo& request)
{
    showInputBox(request, true);
}

void CPlatformSdk::showInputBox(const TInputBoxInfo& request, bool multiLine)
{
    inputRequest = request;
    inputRequest.okCaption = caption(kOkCaptionText);
    inputRequest.cancelCaption = caption(kCancelCaptionText);
    // A full screen has no room for a window of the system's: the game's own screen asks instead.
    if (platform::fullScreenFlag() && inGameOpener()) {
        inGameOpener()(inputRequest, multiLine);
        return;
    }
    const std::string typed = windowDialog() ? windowDialog()(inputRequest, multiLine) : inputRequest.initialText;
    startCallbackPump();
    deliverLater(typed);
}

// The typed text reaches the asker on a later frame, after the dialog's own events are over. A box opened
// before then takes the place of the one waiting.
void CPlatformSdk::deliverLater(const std::string& text)
{
    cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
    scheduler->unschedule(kDeliveryKey, this);
    inputResultText = text;
    scheduler->schedule(
        [this](float) {
            if (inputRequest.onResult) {
                const std::function<void(const std::string&)> deliver = inputRequest.onResult;
                deliver(std::string(inputResultText));
            }
        },
        this, 0.f, 0, kPumpSeconds, false, kDeliveryKey);
}
