#include "gui/StartupQueryBoxes.h"

#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "gui/CQueryMissionUI.h"
#include "launch/StartupDialogs.h"
#include "platform/Platform.h"

#include "base/CCConsole.h"

#include <utility>

namespace {

constexpr int kQuitQuestionText = 1778;

// The box holds a delegate it deletes; the title's answer is a plain callback.
class AnswerDelegate final : public galehold::IDelegate1<int> {
public:
    explicit AnswerDelegate(std::function<void(int)> answer) : m_answer(std::move(answer)) {}
    void invoke(int value) override
    {
        if (m_answer)
            m_answer(value);
    }
    bool equals(const galehold::IDelegate1<int>* other) const override { return other == this; }

private:
    std::function<void(int)> m_answer;
};

class QueryBoxDialogs final : public IStartupDialogs {
public:
    void askTutorial() override { cocos2d::log("title: the tutorial question would open here"); }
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
        delete box->resultDelegate;
        box->resultDelegate = new AnswerDelegate(std::move(answer));
    }
    void closeQuit() override
    {
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
    }
    void showError(const std::string& text) override { platform::showMessageBox(text.c_str(), "error"); }
};

QueryBoxDialogs s_boxes;

} // namespace

void installStartupQueryBoxes()
{
    // Dialogs installed before the application starts (a test's, a tool's) keep answering.
    if (IStartupDialogs* earlier = setStartupDialogs(&s_boxes))
        setStartupDialogs(earlier);
}
