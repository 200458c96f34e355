/*
 * Asks the player a two-button question and keeps the submission running until the answer arrives.
 */
#include "story/CADCommonTalk.h"

#include "common/LanguageManager.h"
#include "story/MissionScreens.h"

#include <string>

namespace {

constexpr int kQuestionTail = 71565;

} // namespace

int& CADCommonTalk::choiceFlag()
{
    static int flag = 0;
    return flag;
}

void CADCommonTalk::enter()
{
    // An earlier yes must not carry over, since no other answer clears the flag.
    choiceFlag() = 0;
    const char* tail = CLanguageManager::getInstance()->getText(kQuestionTail);
    const std::string message = getText(operand(0)) + (tail ? tail : "");
    // Set before asking, because the callback clears it and might run at once.
    m_running = 1;
    missionscreens::screens()->askTwoButtons(message, guard([this](int answer) {
                                                 m_running = 0;
                                                 if (answer == 1)
                                                     choiceFlag() = 1;
                                             }));
}
