/*
 * Connects two interfaces, one for the affairs and one for the turn loop, to the battle screen,
 * the battlefield manager, the big map and the loading screens. Neither adapter has state of its
 * own: each call looks its screen up again and does nothing, or reports failure or readiness, when
 * there is none. The turn calls come in pairs: leaveBattleMap pauses the fight and puts the
 * loading screen up, openBigMap takes it down over the map, and returnToBattleMap releases the map
 * and resumes the fight.
 */
#include "gui/battle/BattleFieldScreens.h"

#include "battlefield/CBattleFieldManager.h"
#include "bigmap/CBigMapUI.h"
#include "game/AffairsServices.h"
#include "game/CFightWork.h"
#include "game/CTurnBased.h"
#include "game/TurnServices.h"
#include "game/CAutoBattleUI.h"
#include "gui/battle/CBattleFieldUI.h"
#include "gui/battle/CBattlefieldLoading.h"

#include "base/CCConsole.h"

#include <utility>

namespace {

constexpr int kEnteringLoading = 0;

// Instance 0 is the entering screen; any other number gives the second one. The result may be
// null, so callers check it.
CBattlefieldLoading* loading(int instance)
{
    return instance == kEnteringLoading ? CBattlefieldLoading::getInstance() : CBattlefieldLoading::getSecondInstance();
}

class AffairsBattleScreen final : public IAffairsBattleScreen {
public:
    bool openBattle(const TBattleSite& site, bool otherAnsweredElsewhere, CWork* work, CWork* other,
                    CCombatStatistics* stats, std::function<void(int mode)> onModePicked) override
    {
        // Without a screen this returns false before anything is changed, and the callback is
        // dropped uncalled.
        CBattleFieldUI* screen = CBattleFieldUI::getInstance();
        if (screen == nullptr)
            return false;
        // The callback and the water flag are in place before openBattle runs, so whatever the
        // opening reads or calls finds this battle's values and not the last one's.
        screen->resultDelegate = std::move(onModePicked);
        CBattleFieldManager::battleValues().waterBattle = site.waterBattle;
        screen->openBattle(site.map, otherAnsweredElsewhere ? 1 : 0, work, other, site.mapFile, site.name, site.defence,
                           site.area, site.inField, site.level, site.city, stats);
        screen->bringToFront();
        return true;
    }
    void closeBattle() override
    {
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->closeBattle();
    }
    void showRound(int round) override
    {
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->setDay(round);
    }
    void setHidden(int hide) override
    {
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->setHidden(hide);
    }
};

class TurnBattleCalls final : public ITurnBattle {
public:
    void setTurnStop(bool on) override
    {
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->setTurnStop(on ? 1 : 0);
    }
    void setPanelShown(bool shown) override
    {
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->setPanelShown(shown ? 1 : 0);
    }
    // Stops the fight in both places that drive it, the campaign's battle work and the current
    // manager, before the loading screen comes up. returnToBattleMap has to undo each step, so a
    // step added here needs its opposite there.
    void leaveBattleMap() override
    {
        if (CWork* fight = campaignInPlay().battleWork)
            CFightWork::setBattleMapPause(*fight, 1);
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->hide();
        if (CBattleFieldManager* manager = CBattleFieldManager::getCurrent())
            manager->pause();
        showLoading();
    }
    void showLoading() override
    {
        if (CBattlefieldLoading* screen = loading(kEnteringLoading))
            screen->show();
    }
    bool loadingReady() override { return fightLoadingReady(kEnteringLoading); }
    void openBigMap() override
    {
        // The map's resources come back before the map opens, since returnToBattleMap releases
        // them. The loading screen goes last and covers the work until then.
        closeAutoBattle();
        if (CBigMapUI* map = CBigMapUI::existing()) {
            map->reloadMapResources();
            map->openMapUI();
        }
        hideFightLoading(kEnteringLoading);
    }
    void returnToBattleMap() override
    {
        // Reverse of leaving: map resources are released first, then the manager resumes and the
        // work's pause is set back to 0. The loading screen is hidden after the battle screen is
        // on top again.
        if (CBigMapUI* map = CBigMapUI::existing())
            map->releaseMapResources();
        if (CBattleFieldManager* manager = CBattleFieldManager::getCurrent())
            manager->resume();
        if (CWork* fight = campaignInPlay().battleWork)
            CFightWork::setBattleMapPause(*fight, 0);
        // Leaving took the battle screen off the open screens: back on top of them, it takes the presses on the
        // field again instead of whatever the month's turn left open (or the big map, with none open).
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->bringToFront();
        hideFightLoading(kEnteringLoading);
    }
    void showFightLoading(int instance) override
    {
        CBattlefieldLoading* screen = loading(instance);
        if (screen == nullptr)
            return;
        // The two screens are started by different calls, show for the entering one and showAgain
        // for the second, so they cannot share one line as hiding does.
        if (instance == kEnteringLoading)
            screen->show();
        else
            screen->showAgain();
    }
    bool fightLoadingReady(int instance) override
    {
        // Without its screen file the loading screen has nothing to wait for.
        CBattlefieldLoading* screen = loading(instance);
        // A missing screen counts as ready; false here would keep a caller that waits for
        // readiness waiting forever.
        return screen == nullptr || screen->isReady();
    }
    void hideFightLoading(int instance) override
    {
        if (CBattlefieldLoading* screen = loading(instance))
            screen->hide();
    }
    void afterBattleMapFight() override
    {
        // Same map steps as openBigMap, but the loading screens are left as they are; taking one
        // down is up to the caller, through hideFightLoading.
        closeAutoBattle();
        if (CBigMapUI* map = CBigMapUI::existing()) {
            map->reloadMapResources();
            map->openMapUI();
        }
    }

private:
    static void closeAutoBattle()
    {
        CAutoBattleUI* screen = CAutoBattleUI::getInstance();
        if (screen && screen->isShowing())
            screen->close();
    }
};

// Both objects live as long as the program, so the references handed out below stay valid and
// nobody has to free them.
AffairsBattleScreen s_affairsScreen;
TurnBattleCalls s_turnCalls;

} // namespace

IAffairsBattleScreen& battleFieldAffairsScreen()
{
    return s_affairsScreen;
}

ITurnBattle& battleFieldTurnCalls()
{
    return s_turnCalls;
}
