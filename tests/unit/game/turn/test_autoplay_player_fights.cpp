// The player's automatic fights in the headless campaign are fought on the auto-battle field that the campaign's
// start-up installs, round by round without a screen, and a seeded run fights them alike each time: the same
// rounds and the same save. The player rules one border city himself and sends a march from it at the start.
#include "SeededSampleRun.h"

#include "autobattle/CAnimatedAutoBattleFiled.h"
#include "autobattle/CSprite.h"
#include "autobattle/CSpriteManager.h"
#include "general/CArmyUnit.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace kiwa::mebattle;

namespace {

constexpr int kPlayerFightMonths = 6;

// The rounds the player's fields resolved: the soldiers left on the field after each.
std::vector<std::vector<int>>* g_rounds = nullptr;

class RecordedField final : public CAnimatedAutoBattleFiled {
public:
    void Resolve() override
    {
        CAnimatedAutoBattleFiled::Resolve();
        std::vector<int> left;
        for (const CSprite* s : sprites().live())
            left.push_back(s->GetSoldiers());
        if (g_rounds)
            g_rounds->push_back(left);
    }
};

// A city of the player's with an idle officer beside a defended city of another camp; the player rules it
// himself, and the officer marches with 12,000 on the neighbour, which holds 9,000.
bool sendPlayersMarch()
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    for (int a = 1; a <= 107; ++a)
        for (int b = 1; b <= 107; ++b) {
            CCity* home = CCityManager::getInstance()->findCity(a);
            CCity* target = CCityManager::getInstance()->findCity(b);
            if (!home || !target || home->getCityOwner() != player || !home->isNeighbour(target) ||
                !CCamp::isValid(target->getCityOwner()) || target->getCityOwner() == player ||
                target->getOfficerCount() < 1)
                continue;
            CGeneral* marcher = nullptr;
            for (CGeneral* g : home->officers)
                if (g->isIdle() && !g->isCampLeader())
                    marcher = g;
            if (!marcher)
                continue;
            home->subcampid = 1;
            CArmyUnit& defenders = target->getArmySlot(2);
            defenders.armyType = 2;
            defenders.soldiers = 9000;
            defenders.morale = 80;
            home->getArmySlot(2).armyType = 2;
            home->getArmySlot(2).soldiers += 12000;
            CTroops force;
            force.leader = marcher;
            CArmyUnit unit;
            unit.armyType = 2;
            unit.general = marcher;
            unit.soldiers = 12000;
            unit.morale = 80;
            force.addArmy(unit);
            force.food = 100000;
            marcher->startAttackCityWork(target, force);
            return true;
        }
    return false;
}

struct PlayedFights {
    bool installed = false;
    std::vector<std::vector<int>> rounds;
    std::string save;
};

PlayedFights playPlayersFights(const TempFolder& folder, const std::string& name)
{
    PlayedFights run;
    g_rounds = &run.rounds;
    run.save = runSeededSample(folder, name, kPlayerFightMonths, [&run] {
        // The start-up's field, watched through a field of the same kind that writes its rounds down.
        run.installed = dynamic_cast<CAnimatedAutoBattleFiled*>(createAutoBattleFiled().get()) != nullptr;
        setAutoBattleFiledFactory([] { return std::make_unique<RecordedField>(); });
        EXPECT_TRUE(sendPlayersMarch()) << "no border city of the player's with an idle officer";
    });
    installAnimatedAutoBattleFiled();
    g_rounds = nullptr;
    return run;
}

} // namespace

TEST(AutoplayPlayerFights, ThePlayersFightIsFoughtOnTheFieldAndASeededRunRepeatsIt)
{
    TempFolder folder("autoplay-player-fights");
    const PlayedFights first = playPlayersFights(folder, "first.xml");
    const PlayedFights second = playPlayersFights(folder, "second.xml");
    EXPECT_TRUE(first.installed) << "the campaign's start-up installs the animated field";
    ASSERT_FALSE(first.rounds.empty()) << "no round of the player's fight in " << kPlayerFightMonths << " months";
    bool someLoss = false;
    for (std::size_t i = 1; i < first.rounds.size() && !someLoss; ++i)
        someLoss = first.rounds[i] != first.rounds[i - 1];
    EXPECT_TRUE(someLoss) << "the rounds changed nothing";
    EXPECT_EQ(first.rounds, second.rounds);
    ASSERT_FALSE(first.save.empty());
    EXPECT_TRUE(saveWithoutNpcPlaces(first.save) == saveWithoutNpcPlaces(second.save)) << "the two saves differ";
}
