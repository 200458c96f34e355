/*
 * Sends the start-up questions to the yes/no box, the platform's message box and an optional
 * tutorial function. One static object does this, so the pointer handed to setStartupDialogs stays
 * valid while the program runs.
 */
#include "gui/dialogs/StartupQueryBoxes.h"

#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/dialogs/StartupDialogs.h"
#include "platform/Platform.h"

#include "base/CCConsole.h"

#include <utility>

namespace {

constexpr int kQuitQuestionText = 1778;

class QueryBoxDialogs final : public IStartupDialogs {
public:
    void askTutorial() override
    {
        if (tutorialOffer != nullptr)
            tutorialOffer();
        else
            cocos2d::log("title: the tutorial question would open here");
    }
    void askQuit(std::function<void(int)> answer) override
    {
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        if (box == nullptr) {
            // Without its screen file the box cannot ask; the player's click still means to quit.
            if (answer)
                answer(1);
            return;
        }
        box->setQueryGeneral(nullptr, CLanguageManager::getInstance()->getText(kQuitQuestionText), 0);
        box->showQuery();
        box->setResultCallback(std::move(answer));
    }
    void closeQuit() override
    {
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
    }
    void showError(const std::string& text) override { platform::showMessageBox(text.c_str(), "error"); }
    void (*tutorialOffer)() = nullptr;
};

QueryBoxDialogs s_boxes;

} // namespace

// setStartupDialogs can only report the former dialogs by replacing them, so they are put back at
// once when there were some. On a second call the former dialogs are s_boxes itself, and only the
// tutorial offer changes. The offer is stored even when other dialogs stay in place.
void installStartupQueryBoxes(void (*askTutorial)())
{
    s_boxes.tutorialOffer = askTutorial;
    // Dialogs installed before the application starts (a test's, a tool's) keep answering.
    if (IStartupDialogs* earlier = setStartupDialogs(&s_boxes))
        setStartupDialogs(earlier);
}
