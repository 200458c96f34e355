/*
 * Puts one object in front of the installed fight-work services: it runs the fights and looks up
 * battlefields itself and hands the screens' questions to the services it found. install has to
 * come after those are set, because their pointer is taken once and used from then on.
 */
#include "battlefield/CBattlefieldFightServices.h"

#include "game/TurnServices.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "battlefield/CFastFightWork.h"
#include "battlefield/CManualFightWork.h"
#include "battlefield/CUnopposedFightWork.h"
#include "game/CAutoFightWorkForAI.h"
#include "game/CAutoFightWorkForPlayer.h"

namespace {

// Owns the instance, while fightworkservices is given a bare pointer; being non-null is also the
// mark of being installed.
std::unique_ptr<CBattlefieldFightServices> g_installed;

} // namespace

void CBattlefieldFightServices::install()
{
    if (g_installed)
        return;
    // The earlier services are fetched before set replaces them; the other way round the object
    // would forward to itself.
    g_installed = std::make_unique<CBattlefieldFightServices>(fightworkservices::get());
    fightworkservices::set(g_installed.get());
}

void CBattlefieldFightServices::uninstall()
{
    if (!g_installed)
        return;
    // The earlier services go back first, so the registered pointer never names a deleted object.
    fightworkservices::set(g_installed->m_screens);
    g_installed.reset();
}

bool CBattlefieldFightServices::battlefieldAt(int tileX, int tileY, int& cityId)
{
    // When no record is found, cityId keeps the caller's value.
    const TBattleFieldInfo* field = CBattleFieldInfoManager::getInstance()->findAt(tileX, tileY);
    if (!field)
        return false;
    cityId = field->cityId;
    return true;
}

std::unique_ptr<IFightAutoRun> CBattlefieldFightServices::newAutoFight(bool playerKind)
{
    if (playerKind)
        return std::make_unique<CAutoFightWorkForPlayer>();
    return std::make_unique<CAutoFightWorkForAI>();
}

std::unique_ptr<IFightManualRun> CBattlefieldFightServices::newManualFight()
{
    return std::make_unique<CManualFightWork>();
}

int CBattlefieldFightServices::fastFight(CWork* attacker, CWork* defender, int type)
{
    // The fight lives for this call alone and runs through all its steps before the result is
    // read.
    CFastFightWork fight;
    fight.init(attacker, defender, type);
    fight.start();
    fight.resolve();
    fight.finish();
    fight.reportStatistics();
    return fight.getFightResult();
}

void CBattlefieldFightServices::unopposedCapture(CWork* attacker, CWork* defender, int type)
{
    CUnopposedFightWork capture;
    capture.init(attacker, defender, type);
    capture.settle();
    capture.reportStatistics();
}

void CBattlefieldFightServices::askSeizeFigurehead(CWork* work, std::function<void(bool)> onAnswer)
{
    m_screens->askSeizeFigurehead(work, std::move(onAnswer));
}

void CBattlefieldFightServices::chooseCountryTitle(CWork* work, std::function<void()> onDone)
{
    m_screens->chooseCountryTitle(work, std::move(onDone));
}

void CBattlefieldFightServices::openPolicyPage(CWork* work, std::function<void()> onClosed)
{
    m_screens->openPolicyPage(work, std::move(onClosed));
}

void CBattlefieldFightServices::showGameVictory(int kind)
{
    // The end of the campaign goes to the one game-end screen the turn loop also opens.
    m_screens->showGameVictory(kind);
    turnservices::screens()->showGameEnd(kind);
}
