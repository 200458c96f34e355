/*
 * Asks the player a yes/no question and keeps the step running until the answer arrives. Entering
 * opens the box, the callback stores the result in a script variable, and leaving closes the box.
 */
#include "story/CQueryTalkMission.h"

#include "general/CGeneral.h"
#include "story/MissionScreens.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <string>

namespace {

// "icon" 3000 stands for the holder of the player camp's im office, 9000 when the office is empty.
constexpr int kImSpeaker = 3000;
constexpr int kNoSpeaker = 9000;

} // namespace

void CQueryTalkMission::enter()
{
    std::string speaker = getText(operand(kIcon));
    bool byId = false;
    if (getInt(operand(kIcon)) == kImSpeaker) {
        const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
        const CGeneral* im = camp ? camp->getIm() : nullptr;
        // Without a player camp the empty-office speaker is used too.
        speaker = std::to_string(im ? im->getId() : kNoSpeaker);
        byId = true;
    }
    // Set before the box opens, so an answer given during the call is not overwritten.
    m_running = 1;
    missionscreens::screens()->askQuestion(speaker, byId, getText(operand(kText)),
                                           guard([this](int answer) { onAnswer(answer); }));
}

void CQueryTalkMission::onAnswer(int answer)
{
    m_running = 0;
    // Any answer other than 1 counts as no.
    setVariable(operand(kReturn), answer == 1 ? "1" : "0");
}

void CQueryTalkMission::leave()
{
    missionscreens::screens()->closeQuestion();
}
