// The fight on the battle map as the fight work drives it: the answers of both camps (the defender's
// mirrored), the day that ends without a result, the automatic fight that follows a 5, and the player's
// answers while a battle-map fight runs.
#include "../game/FightWorkFixture.h"

#include "battlefield/CManualFightWork.h"
#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <memory>
#include <vector>

namespace {

// The scripted services, with the battlefield's own fight on the battle map.
class ManualFightServices : public ScriptedFightServices {
public:
    std::unique_ptr<IFightManualRun> newManualFight() override
    {
        ++manualFights;
        return std::make_unique<CManualFightWork>();
    }
    int manualFights = 0;
};

class ManualFight : public FightWorkFixture {
protected:
    void SetUp() override
    {
        FightWorkFixture::SetUp();
        fightworkservices::set(&manual);
    }
    void TearDown() override
    {
        CTurnBased::getInstance()->battleWork = nullptr;
        FightWorkFixture::TearDown();
    }
    CWork& computerMarch() { return workOf(officer(3)); } // camp 1
    CWork& playerMarch() { return workOf(officer(2)); }   // the player's camp 0
    ManualFightServices manual;
};

TEST_F(ManualFight, TheDefendersResultsAreMirroredAndADayEndsWithoutAResult)
{
    struct Case {
        bool defender;
        int code, result;
    } cases[] = {{true, 2, 3},  {true, 3, 2},  {true, 5, 5},  {true, 4, 1}, {true, 1, 1},
                 {false, 2, 2}, {false, 3, 3}, {false, 5, 5}, {false, 1, 1}};
    for (const Case& c : cases) {
        CManualFightWork fight;
        fight.answerResult(c.defender, c.code);
        EXPECT_EQ(fight.getFightResult(), c.result) << c.defender << " " << c.code;
    }
    CManualFightWork fight;
    EXPECT_EQ(fight.poll(), 1);
    fight.answerDay(true, 4);
    EXPECT_EQ(fight.poll(), 4) << "a side's day is over";
    fight.nextDay();
    EXPECT_EQ(fight.poll(), 1) << "both camps' days run again";
    fight.answerDay(false, 4);
    fight.answerResult(false, 3);
    EXPECT_EQ(fight.poll(), 3) << "a result stands over the day's end";
    EXPECT_TRUE(CManualFightWork::isRetreatCapital(127));
    EXPECT_TRUE(CManualFightWork::isRetreatCapital(130));
    EXPECT_FALSE(CManualFightWork::isRetreatCapital(126));
}

TEST_F(ManualFight, WithoutABattleScreenThePlayersBattleMapFightGoesOnAutomatically)
{
    services.fields = true;
    manual.fields = true;
    screens.formationAnswer = 12; // the player takes the fight to the battle map
    for (CWork* w : {&computerMarch(), &playerMarch()})
        w->setPosition(w->getCity()->getMapPosition().first, w->getCity()->getMapPosition().second);
    officer(3)->startAttackTroopsWork(&playerMarch(), forceOf(officer(3), 3000));
    officer(2)->startAttackTroopsWork(&computerMarch(), forceOf(officer(2), 2000));
    bool marked = false;
    for (int day = 1; day <= 12 && manual.autoFights == 0; ++day) {
        runDayOf({&computerMarch(), &playerMarch()}, day);
        marked = marked || CTurnBased::getInstance()->battleWork != nullptr;
    }
    EXPECT_TRUE(marked) << "the battle marker was set";
    EXPECT_EQ(manual.manualFights, 1) << "the battle map was opened";
    EXPECT_EQ(manual.autoFights, 1) << "its 5 went on as an automatic fight";
    EXPECT_EQ(CTurnBased::getInstance()->battleWork, nullptr) << "the battle marker is cleared";
}

TEST_F(ManualFight, WhileABattleMapFightRunsThePlayerAnswersMeetingsWith11AndStatementsWith8)
{
    CManualFightWork fight;
    fight.init(&computerMarch(), &playerMarch(), 0);
    fight.start();
    ASSERT_EQ(CTurnBased::getInstance()->battleWork, &computerMarch());
    CAffairs* player = camp(0)->turnController.getAffairs();
    std::vector<int> codes;
    auto take = [&codes](EFIGHTWORKQUERYCODE code) { codes.push_back(code); };
    city(2)->subcampid = 1;
    player->formationReply = new galehold::CFunctionDelegate<EFIGHTWORKQUERYCODE>(take);
    player->askFormation(&computerMarch(), &playerMarch(), 0);
    player->afterBattleReply = new galehold::CFunctionDelegate<EFIGHTWORKQUERYCODE>(take);
    player->askAfterBattle(&computerMarch(), &playerMarch(), 1, 0, 2, 0);
    EXPECT_EQ(codes, (std::vector<int>{FWQ_AUTO_FIGHT, FWQ_RETREAT}));
    fight.finish();
    EXPECT_EQ(CTurnBased::getInstance()->battleWork, nullptr);
}

} // namespace
