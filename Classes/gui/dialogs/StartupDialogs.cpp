#include "gui/dialogs/StartupDialogs.h"

#include "platform/Platform.h"

#include "base/CCConsole.h"

namespace {

class LoggedDialogs final : public IStartupDialogs {
public:
    void askTutorial() override { cocos2d::log("title: the tutorial question would open here"); }
    void askQuit(std::function<void(int)> answer) override
    {
        if (answer)
            answer(1);
    }
    void closeQuit() override {}
    void showError(const std::string& text) override { platform::showMessageBox(text.c_str(), "error"); }
};

LoggedDialogs s_logged;
IStartupDialogs* s_dialogs = nullptr;

} // namespace

IStartupDialogs* startupDialogs()
{
    return s_dialogs ? s_dialogs : &s_logged;
}

IStartupDialogs* setStartupDialogs(IStartupDialogs* dialogs)
{
    IStartupDialogs* previous = s_dialogs;
    s_dialogs = dialogs;
    return previous;
}
