/*
 * Opens the attack screen for a city and turns its result into a march. openMilitaryUI prepares
 * the screen and gives it a delegate to onDispatchResult, which closes the screen, reads the
 * target back from it and starts the leader's attack work. The joint cities follow only if that
 * work is a march.
 */
#include "city/CMainUI.h"
#include "city/CMilitaryUI.h"
#include "city/JointAttacks.h"

#include "common/Delegate.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "vm/CCampVMManager.h"
#include "world/CCity.h"

namespace {

// The main attack marches: the joint cities go with it.
constexpr int kMarchWork = 6;

} // namespace

void CMainUI::openMilitaryUI(CCity* city)
{
    CMilitaryUI* screen = city ? CMilitaryUI::getInstance() : nullptr;
    if (screen == nullptr)
        return;
    screen->prepareAttack(city, nullptr);
    screen->setResultDelegate(galehold::newDelegate(this, &CMainUI::onDispatchResult));
    screen->show();
}

void CMainUI::onDispatchResult(const CTroops& troops, CCity* joint0, CCity* joint1)
{
    CMilitaryUI* screen = CMilitaryUI::existing();
    if (screen == nullptr)
        return;
    screen->close();
    CCity* target = screen->targetCity();
    if (target == nullptr)
        return;
    const CTroops force = troops;
    // An empty or leaderless force ends here, with the screen already closed.
    if (force.getCount() == 0 || force.getLeader() == nullptr)
        return;
    force.getLeader()->startAttackCityWork(target, force);
    if (!target->isPlayerCity())
        CCampVMManager::getInstance()->requestReinforcements(target);
    // The work's type is read after startAttackCityWork, so the order of these steps matters.
    if (force.getLeader()->getWork()->getType() == kMarchWork)
        launchJointAttacks(target, joint0, joint1);
}
