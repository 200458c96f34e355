/*
 * Puts the play-time questions on two shared dialogs and passes the player's input to the caller's
 * callback. When a dialog cannot be had, the callback runs at once with 0 or an empty code, so a
 * caller must cope with an answer that arrives before ask or askCode returns.
 */
#include "gui/dialogs/PlayTimeDialogScreens.h"

#include "common/LanguageManager.h"
#include "gui/dialogs/CPasswordInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "gui/framework/LayoutHelpers.h"

namespace {

constexpr int kSpeaker = 3000;
constexpr int kSpeakerMode = 1;

} // namespace

void CPlayTimeDialogScreens::ask(int messageId, int secondButtonId, int thirdButtonId,
                                 std::function<void(int answer)> answer)
{
    CQueryMissionUI2* box = CQueryMissionUI2::getInstance();
    if (box == nullptr) {
        answer(0);
        return;
    }
    box->setButtonTexts(0, secondButtonId, thirdButtonId);
    box->setSpeaker(kSpeaker, kSpeakerMode);
    box->setText(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(messageId)));
    box->show();
    // The delegate keeps its own copy of answer, since ask has returned by the time a button is
    // pressed. Hiding comes first, so an answer that asks again does not have its new question
    // hidden.
    box->setResultDelegate(new galehold::CFunctionDelegate<int>([answer](int pressed) {
        if (CQueryMissionUI2* shown = CQueryMissionUI2::getInstance())
            shown->hide();
        answer(pressed);
    }));
}

void CPlayTimeDialogScreens::askCode(int promptId, std::function<void(const std::string& code)> typed)
{
    CPasswordInputdlgUI* pad = CPasswordInputdlgUI::getInstance();
    if (pad == nullptr) {
        typed({});
        return;
    }
    pad->codeCallback = typed;
    // A cancelled pad is an empty entry, which never matches a code: the question comes again.
    pad->setCancelDelegate(new galehold::CFunctionDelegate<int>([typed](int) { typed({}); }));
    pad->showCodePad(promptId);
}

// The leading :: picks the global function; without it the method would call itself.
void CPlayTimeDialogScreens::exitGame()
{
    ::exitGame();
}
