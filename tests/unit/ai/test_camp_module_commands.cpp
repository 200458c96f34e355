// The camp and battlefield managers' commands, their checks of the records they are handed, the strategic AI
// holders, an execution's grudges, and the camp AI the campaign's services install.
#include "CampModuleFixture.h"

#include "ai/AiCityActions.h"
#include "ai/AiCityQueries.h"
#include "ai/CampFightDay.h"
#include "ai/CAutoAI.h"
#include "ai/CityAffairs.h"
#include "game/AffairsServices.h"
#include "game/CAutoAffairs.h"
#include "general/CWork.h"
#include "launch/CampaignServices.h"
#include "vm/CBattleFieldVMManager.h"
#include "vm/CCampModuleAffairs.h"
#include "vm/CCampVMManager.h"

#include <string>

namespace {

// Runs the manager singletons' commands against the fixture's cities and camps and checks what
// they leave behind, not just what they return. Tests that expect a command to do nothing take a
// snapshot once their setup is finished, issue the command and compare the snapshot again. Where a
// random draw matters, the game generator's state is compared in the same way. The remaining tests
// set up works, bonds or services by hand and check the exact outcome.
class CampModuleCommands : public CampModuleFixture {
protected:
    // Policies, works and the money of every city: what a command could change.
    std::vector<int> state()
    {
        // The return value alone cannot show that a command did nothing, since autoCreateTroops
        // answers 0 both when it refuses and when it adds a choice. Comparing two of these lists
        // shows whether a work, a policy cell or a city's money moved.
        std::vector<int> s = works();
        for (int id = 1; id <= kCityCount; ++id) {
            int cells[CityInfo::kPolicyCells];
            aiPolicyCells(city(id), cells);
            s.insert(s.end(), cells, cells + CityInfo::kPolicyCells);
            s.push_back(city(id)->getMoney());
        }
        return s;
    }
};

TEST_F(CampModuleCommands, TheBattlefieldHooksDecideNothing)
{
    CBattleFieldVMManager* m = CBattleFieldVMManager::getInstance();
    EXPECT_EQ(m->test(1, 2, 3, 4), 1);
    EXPECT_EQ(m->onBattleInit(), 0);
    EXPECT_EQ(m->onUpdate(), 0);
    EXPECT_EQ(m->onRound(7), 0);
    EXPECT_EQ(m->onRound(-3), 0);
    EXPECT_EQ(m->nextTalkDelay(), 0);
    EXPECT_EQ(m->onRoundStart(4), 0);
    EXPECT_EQ(m->moduleState(), 0);
    TModuleUnitDecision decision;
    // Set to a non-zero value beforehand, so that a write by decideUnit would show even though the
    // call answers 0.
    decision.actionKind = 3;
    EXPECT_EQ(m->decideUnit(nullptr, decision), 0);
    EXPECT_EQ(decision.actionKind, 3);
}

TEST_F(CampModuleCommands, JoiningAnAttackOnAnUnownedCityChangesNothing)
{
    giveCity(5, nullptr);
    city(4)->getPolicy().targetcity = 5;
    answers.cities = {3, 4, 6};
    // Taken after the ownership and target changes above, so only what joinAttack does can make
    // the two lists differ.
    const std::vector<int> before = state();
    EXPECT_EQ(CCampVMManager::getInstance()->joinAttack(city(4), city(5)), 0);
    EXPECT_EQ(state(), before);
}

TEST_F(CampModuleCommands, ReinforcementsWaitUntilTheIncomingSoldiersReachTheGarrison)
{
    answers.cities = {3, 4};
    const std::vector<int> before = state();
    // Nothing marches on city 3, which holds 2,000 soldiers.
    EXPECT_EQ(CCampVMManager::getInstance()->requestReinforcements(city(3)), 0);
    EXPECT_EQ(state(), before);
}

TEST_F(CampModuleCommands, RecordsOutOfPlayAreAnsweredWithZeroAndNothingDone)
{
    CCampVMManager* m = CCampVMManager::getInstance();
    giveCity(6, nullptr);
    // City 5 is switched off while city 6 merely loses its owner, which gives two separate reasons
    // for refusal besides the null records.
    city(5)->enabled = false;
    std::vector<TArmyChoice> choices;
    answers.cities = {3, 4, 5, 6};
    const std::vector<int> before = state();
    // A refusal must not draw either: one extra draw would shift every later random result while
    // cities and works still looked the same.
    const std::uint32_t draws = randomState();
    EXPECT_EQ(m->decideCityAffairs(nullptr), 0);
    EXPECT_EQ(m->decideCityAffairs(city(5)), 0);
    EXPECT_EQ(m->decideCityAffairs(city(6)), 0); // no camp holds it
    EXPECT_EQ(m->planCityPolicy(city(5)), 0);
    EXPECT_EQ(m->assignCampAffairs(nullptr), 0);
    EXPECT_EQ(m->joinAttack(nullptr, city(3)), 0);
    EXPECT_EQ(m->joinAttack(city(4), nullptr), 0);
    EXPECT_EQ(m->requestReinforcements(city(5)), 0);
    // The calls share one list of choices, which has to stay empty until the check after the last
    // refusal.
    EXPECT_EQ(m->autoCreateTroops(nullptr, city(3), nullptr, 1, 0, 0, 0, 6, choices), 0);
    EXPECT_EQ(m->autoCreateTroops(city(3), city(5), nullptr, 1, 0, 0, 0, 6, choices), 0);
    EXPECT_EQ(m->educateChild(nullptr), 0);
    EXPECT_EQ(m->getTeachingValue(nullptr, 7), 0);
    EXPECT_EQ(m->checkSatrapRebellion(nullptr), 0);
    EXPECT_EQ(m->checkFreeCityRising(city(5)), 0);
    EXPECT_EQ(m->getRebellionChance(nullptr), 0);
    TFightDayRecord a;
    TFightDayRecord b;
    EXPECT_EQ(m->estimateFight(nullptr, byId(13)->getWork(), 0, 0, 0, a, b), 0);
    EXPECT_TRUE(choices.empty());
    EXPECT_EQ(state(), before);
    EXPECT_EQ(randomState(), draws);
    // The optional target and fight work of command 4 may be left out.
    EXPECT_EQ(m->autoCreateTroops(city(3), nullptr, nullptr, 1, 0, 0, 0, 6, choices), 0);
    // The list was empty just before, so this one choice comes from the call without a target or
    // fight work.
    EXPECT_EQ(choices.size(), 1u);
    EXPECT_EQ(m->test(1, 2, 3, 4), 1);
}

TEST_F(CampModuleCommands, ACapitalAlwaysUsesTheFirstAIObject)
{
    CAIManager* manager = CAIManager::getInstance();
    EXPECT_EQ(manager->aiCount(), 1);
    const std::uint32_t before = randomState();
    EXPECT_EQ(manager->pickAi(city(3)), 0);
    // An unchanged state shows that the capital's answer is fixed and not a draw that happened to
    // give 0.
    EXPECT_EQ(randomState(), before);
    // Any other city draws, even from one object.
    EXPECT_EQ(manager->pickAi(city(4)), 0);
    EXPECT_NE(randomState(), before);
    // With these two there are three objects, so an answer of 0 for all 19 seeds no longer follows
    // from there being only one to pick.
    manager->addAffairsAi();
    manager->addAffairsAi();
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
        setRandomState(seed);
        EXPECT_EQ(manager->pickAi(city(3)), 0);
    }
    manager->clearAis();
    EXPECT_EQ(manager->aiCount(), 0);
    CAutoAffairs affairs;
    manager->runCityAffairs(affairs, city(4)); // nothing to run it
}

TEST_F(CampModuleCommands, TheCitysMonthCancelsDomesticWorksButNotMarches)
{
    // City 3: its officer marches on city 5; camp 1's leader is set to develop agriculture. The city is too
    // poor to start anything new.
    answers.cities = {3};
    city(3)->getPolicy().targetcity = 5;
    ASSERT_EQ(aiLaunchAttack(3), 0);
    // Stops the test here if no march began, because the later checks would then say nothing about
    // marches surviving.
    ASSERT_EQ(byId(13)->getWork()->getType(), 6);
    CWork* farming = byId(2)->getWork();
    farming->type = 0;
    // The type was written straight into the field, so the work is told of the change before the
    // month runs.
    farming->noteTypeChanged();
    city(3)->setMoney(1000);
    CAutoAffairs affairs;
    CAIManager::getInstance()->runCityAffairs(affairs, city(3));
    EXPECT_EQ(byId(13)->getWork()->getType(), 6);
    // The target is checked as well as the type, so a march cancelled and replaced by one on
    // another city would not pass.
    EXPECT_EQ(byId(13)->getWork()->getTargetCity(), city(5));
    EXPECT_TRUE(byId(2)->isIdle());
}

TEST_F(CampModuleCommands, AnExecutionTurnsTheRelativesAgainstTheExecutor)
{
    CGeneral* executed = fresh(30);
    CGeneral* executor = fresh(31);
    CGeneral* dear = fresh(32);
    CGeneral* distant = fresh(33);
    CGeneral* dead = fresh(34);
    executed->child = {dear, distant, dead};
    // 500 and 499 stand on either side of the bond that decides how hard a relative reacts. At 500
    // the relation with the executor goes from 300 to -1000, while at 499 it falls by 300, from
    // 100 to -200.
    executed->setRelationWith(dear, 500);
    executed->setRelationWith(distant, 499);
    executed->setRelationWith(dead, 900);
    dear->setRelationWith(executor, 300);
    distant->setRelationWith(executor, 100);
    // The bond of 900 is well over the limit, yet the relation stays at 50, so this state
    // outweighs any closeness.
    dead->setPersonalState(6);
    dead->setRelationWith(executor, 50);
    applyExecutionGrudge(executed, executor);
    EXPECT_EQ(dear->getRelation(executor->getId()), -1000);
    EXPECT_EQ(distant->getRelation(executor->getId()), -200);
    EXPECT_EQ(dead->getRelation(executor->getId()), 50);
    // Drops the links made for this test, so general 30 does not keep pointing at the other
    // generals.
    executed->child.clear();
}

TEST_F(CampModuleCommands, TheCampaignsServicesInstallTheCampModule)
{
    installCampaignServices(CampaignFront::Headless);
    EXPECT_NE(dynamic_cast<CCampModuleAffairs*>(affairsservices::ai()), nullptr);
    removeCampaignServices();
    // A cast of a null pointer also gives null, so this holds whether removal leaves no AI at all
    // or one of another type.
    EXPECT_EQ(dynamic_cast<CCampModuleAffairs*>(affairsservices::ai()), nullptr);
}

TEST_F(CampModuleCommands, TheCapitalsMonthReachesTheCampsStrategies)
{
    // The strategies run through the camp's capital and refuse a city out of play.
    cityaffairs::AffairsContext c = cityaffairs::readContext(city(3));
    const cityaffairs::Priorities p = cityaffairs::affairPriorities(c);
    EXPECT_GT(p[23], 0);
    EXPECT_GT(p[26], 0);
    EXPECT_EQ(aiRunRandomStrategies(3), 0);
    EXPECT_EQ(aiRunOccasionalStrategies(3), 0);
    EXPECT_EQ(aiRunRandomStrategies(99), 5);
    EXPECT_EQ(aiRunOccasionalStrategies(99), 5);
}

} // namespace
