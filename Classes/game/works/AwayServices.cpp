/*
 * Supplies the fallback behaviour of the away works' screens and rules, and the switch between it
 * and an installed implementation. Works reach both through screens() and rules(). The callbacks
 * here run before the call returns, so a work goes on without any window and must be ready for its
 * answer by then.
 */
#include "game/works/AwayServices.h"

#include "game/TournamentRules.h"
#include "story/CMissionManager.h"
#include "system/SetInfo.h"
#include "world/CCity.h"

#include <cstdio>

namespace {

IAwayScreens defaultScreens;
IAwayRules defaultRules;
IAwayScreens* installedScreens = nullptr;
IAwayRules* installedRules = nullptr;

} // namespace

void IAwayScreens::askQuestion(CGeneral*, const std::string&, std::function<void(int)> onAnswer)
{
    // Calling an empty std::function throws, so the test lets a caller pass no callback.
    if (onAnswer)
        onAnswer(0);
}

void IAwayScreens::startCardGame(bool, CGeneral*, CGeneral*, int, std::function<void(int)> onResult)
{
    if (onResult)
        onResult(0);
}

void IAwayScreens::startCardMatch(CGeneral*, CGeneral*, std::function<void(int)> onResult,
                                  std::function<void(int, int)> onMatchResult)
{
    // One callback at most is run: onMatchResult goes first when both are given.
    if (onMatchResult)
        onMatchResult(0, 0);
    else if (onResult)
        onResult(0);
}

bool IAwayScreens::flowerCardGame()
{
    return theSetInfo().SZMS == 1;
}

void IAwayScreens::talk(CGeneral*, CCamp*, int, const std::string&, bool, std::function<void()> onClose)
{
    if (onClose)
        onClose();
}

void IAwayScreens::showDuelReady(CGeneral* general, CGeneral* opponent, std::function<void(int)> onResult)
{
    if (onResult)
        onResult(duelByMartial(general, opponent));
}

void IAwayScreens::whenIllustrationFinished(std::function<void()> onFinished)
{
    if (onFinished)
        onFinished();
}

TMissionInfo* IAwayRules::findMission(int id)
{
    return CMissionManager::getInstance()->findMissionById(id);
}

int IAwayRules::dispatchTaskDuration(int)
{
    return 0;
}

int IAwayRules::satrapRebellion(CCity* city)
{
    return CCity::isValid(city) ? city->satrapRebellion() : 0;
}

void IAwayRules::columnCaption(int, char* buffer, std::size_t size)
{
    // Even an empty text needs one byte for its terminator, so a zero-sized buffer stays
    // untouched.
    if (buffer && size > 0)
        buffer[0] = '\0';
}

void IAwayRules::healthText(const CGeneral*, char* buffer, std::size_t size)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
}

namespace awayservices {

IAwayScreens* screens()
{
    // Chosen anew on each call: a replacement counts from the next call, while a pointer fetched
    // earlier still leads to the previous object.
    return installedScreens ? installedScreens : &defaultScreens;
}

IAwayRules* rules()
{
    return installedRules ? installedRules : &defaultRules;
}

void setScreens(IAwayScreens* value)
{
    installedScreens = value;
}

void setRules(IAwayRules* value)
{
    installedRules = value;
}

} // namespace awayservices
