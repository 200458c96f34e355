/*
 * Runs the duel step: enter() looks up both generals, opens the duel screen and waits on m_running
 * until the screen's callback hands over an outcome code, which resultText() turns into the
 * script's result.
 */
#include "story/CSoloUIMission.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "story/MissionScreens.h"

const char* CSoloUIMission::resultText(int code)
{
    switch (code) {
    case 2:
        return "1";
    case 3:
    case 5:
        return "0";
    case 0:
    case 1:
    case 4:
        return "2";
    default:
        return nullptr;
    }
}

void CSoloUIMission::enter()
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* g0 = generals->getGeneral(getInt(operand(kGeneral0)));
    CGeneral* g1 = generals->getGeneral(getInt(operand(kGeneral1)));
    if (!g0 || !g1) {
        // No duel without both fighters: the step counts as lost and changes nothing.
        setVariable(operand(kReturn), "0");
        return;
    }
    g1->worsenHealth(0);
    // Set before the screen opens, so a callback that answers from inside showDuelReady still ends
    // the wait.
    m_running = 1;
    missionscreens::screens()->showDuelReady(g0, g1, guard([this](int code) {
                                                 if (const char* text = resultText(code))
                                                     setVariable(operand(kReturn), text);
                                                 // Cleared for unlisted codes too: code 6 writes no
                                                 // result, yet the mission goes on.
                                                 m_running = 0;
                                             }));
}
