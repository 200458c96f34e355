#pragma once

#include <functional>
#include <string>

// The boxes the start-up sections ask through: the tutorial question of the title menu, the quit question
// and the error box of a failed start or load. The common dialogs answer them once they exist; until then
// the stand-in below writes the questions to the log and answers the quit question with yes.
class IStartupDialogs {
public:
    virtual ~IStartupDialogs() = default;
    // Whether to play the tutorial (no save yet and no tutorial level).
    virtual void askTutorial() = 0;
    // Whether to quit; the answer (0 no, 1 yes) goes to the callback.
    virtual void askQuit(std::function<void(int)> answer) = 0;
    // Closes the quit question.
    virtual void closeQuit() = 0;
    virtual void showError(const std::string& text) = 0;
};

IStartupDialogs* startupDialogs();
// Replaces the dialogs (null restores the stand-in); returns the previous ones. The caller keeps ownership.
IStartupDialogs* setStartupDialogs(IStartupDialogs* dialogs);
