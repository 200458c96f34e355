// The attack action with the battle's own follow-ups installed: a successful blow confuses its target by the
// battle skill's band, a duel it starts goes to the duel screen and moves morale, and a machine's shot ends
// the action with its damage dealt.
#include <gtest/gtest.h>

#include "AttackFixtures.h"
#include "map/CBattleFollowUps.h"
#include "map/IBattleDuelScreen.h"
#include "map/mapsprite/CWeapon.h"

namespace {

// Answers from inside ShowDuelReady, before that call returns, so the duel never waits across
// frames here. Result 3 is a win for the first general: he gains 20 morale and the second loses
// 20.
class WonDuels : public IBattleDuelScreen {
public:
    void ShowDuelReady(CGeneral*, bool, CGeneral*, bool, std::function<void(int)> onResult) override
    {
        ++duels;
        onResult(3);
    }
    int duels = 0;
};

class AttackFollowUpChain : public AttackTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the battle's follow-ups and the duel screen go in
        // after it, so nothing the base installs can replace them.
        AttackTest::SetUp();
        setAttackFollowUps(&real);
        previousDuels = setBattleDuelScreen(&duels);
    }
    void TearDown() override
    {
        // The screen is a member of this fixture, so the global pointer goes back to the earlier
        // screen before the fixture is destroyed.
        setBattleDuelScreen(previousDuels);
        AttackTest::TearDown();
    }
    // The shipped record of the unit's plain attack with the follow-up columns the test gives.
    TBattleSkill plainRecord(CMapSprite* unit)
    {
        const TBattleSkill* shipped = unit->GetActionSkill(0, unit->m_tile);
        EXPECT_NE(shipped, nullptr);
        // EXPECT_NE records a failure but lets the test run on, so an empty record stands in for a
        // null one instead of being dereferenced.
        TBattleSkill record = shipped ? *shipped : TBattleSkill{};
        // With these rates and every Buff chance at 0, the one column a test raises afterwards is
        // the only follow-up its record asks for.
        record.SoloRate = record.InReachaction = record.Outreachaction = record.SnipeRate = 0;
        for (float& b : record.Buff)
            b = 0;
        return record;
    }
    CBattleFollowUps real;
    WonDuels duels;
    IBattleDuelScreen* previousDuels = nullptr;
};

TEST_F(AttackFollowUpChain, ABlowWithAFullChaosBandConfusesItsTarget)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    auto* target = troop<CRifleMan>(kSideSecond, 1, 5, 6);
    freshGeneral(memberOf(actor)->generalId);
    freshGeneral(memberOf(target)->generalId);
    TBattleSkill record = plainRecord(actor);
    record.Buff[0] = 1;
    // The unit keeps only the address, so the local record has to outlive the attack.
    actor->record = &record;
    attack(actor, 0, 5, 6);
    EXPECT_TRUE(target->HasBuff(kBuffChaos));
    EXPECT_FALSE(actor->HasBuff(kBuffChaos));
}

TEST_F(AttackFollowUpChain, ADuelAfterABlowGoesToTheDuelScreenAndMovesMorale)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    auto* target = troop<CRifleMan>(kSideSecond, 1, 5, 6);
    freshGeneral(memberOf(actor)->generalId);
    freshGeneral(memberOf(target)->generalId);
    memberOf(actor)->morale = memberOf(target)->morale = 60;
    TBattleSkill record = plainRecord(actor);
    record.SoloRate = 1;
    actor->record = &record;
    attack(actor, 0, 5, 6);
    ASSERT_EQ(duels.duels, 1);
    // 60 and the winner's 20 make 80; the target drops to 40 by the duel alone, and the blow may
    // take it lower.
    EXPECT_EQ(memberOf(actor)->morale, 80);
    EXPECT_LE(memberOf(target)->morale, 40) << "the duel's 20, and what the blow cost";
}

TEST_F(AttackFollowUpChain, ABoltBatteryShotEndsTheAttackWithItsDamage)
{
    // The list owns the member through a pointer, so the address handed to the battery stays good
    // when the list grows.
    members.push_back(std::make_unique<FakeMember>());
    FakeMember* member = members.back().get();
    member->hasMain = false;
    member->m_armyTypeId = 37;
    member->soldiers = 800;
    auto* battery = new CChuangNu(grid);
    battery->m_side = kSideSecond;
    battery->InitFromMember(member, 0, 5, 3);
    layer->AddUnitSprite(battery);
    auto* target = troop<CRifleMan>(kSideFirst, 1, 5, 7);
    const int frames = attack(battery, 0, 5, 7);
    EXPECT_LT(frames, 4000);
    EXPECT_LT(memberOf(target)->soldiers, 5000);
    // The step is back at 0 once the shot is over, so the battery is not left halfway through its
    // attack.
    EXPECT_EQ(battery->m_step, 0);
}

} // namespace
