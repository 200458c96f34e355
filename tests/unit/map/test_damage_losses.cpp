// What a blow costs and gives on the battle map, through the damage entry every attack and skill calls: the
// settings' wounded share of the loss (army type 50 keeps half), the damage caps of the special army types,
// the drains that heal the attacker (on a frightened target, or by a skill of his side) and the
// counter-damage the struck side's skills return.
#include <gtest/gtest.h>

#include "AttackFixtures.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/IBattleRoundParts.h"

#include <algorithm>

namespace {

// The campaign's wounded share, as the settings give it (factor 30).
class ShareWorld : public IBattleRoundWorld {
public:
    float SettingFactor(int kind, int) const override { return kind == 30 ? share : 1.0f; }
    float share = 0.3f;
};

class DamageLosses : public AttackTest {
protected:
    void SetUp() override
    {
        AttackTest::SetUp();
        previousWorld = setBattleRoundWorld(&world);
    }
    void TearDown() override
    {
        setBattleRoundWorld(previousWorld);
        AttackTest::TearDown();
    }
    ShareWorld world;
    IBattleRoundWorld* previousWorld = nullptr;
};

TEST_F(DamageLosses, TheLossFeedsTheWoundedByTheSettingsShareUnderTheArmyTypesCap)
{
    struct Case {
        int armyType;
        float setting;
        double cap;   // below 0 for none
        float share;  // the share of the loss that is wounded
    };
    const double none = -1;
    const Case cases[] = {
        {1, 0.1f, none, 0.1f},
        {1, 0.5f, none, 0.5f},
        {1, 0.8f, none, 0.8f},
        {50, 0.8f, none, 0.5f}, // army type 50 keeps half whatever the settings say
        {48, 0.3f, 8888, 0.3f},
        {49, 0.3f, 8888, 0.3f},
        {52, 0.3f, CMapSprite::SkillParam(112, 0), 0.3f},
        {53, 0.3f, CMapSprite::SkillParam(112, 1), 0.3f},
        {54, 0.3f, CMapSprite::SkillParam(116, 1), 0.3f},
        {57, 0.3f, CMapSprite::SkillParam(126, 4), 0.3f},
    };
    constexpr int kBlow = 20000;
    ASSERT_GT(CMapSprite::SkillParam(112, 0), 0) << "the skill table is read";
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "army type " << c.armyType << " setting " << c.setting);
        world.share = c.setting;
        auto* unit = troop<CRifleMan>(kSideSecond, c.armyType, 10, row++, 50000);
        FakeMember* member = memberOf(unit);
        member->wounded = 0;
        unit->TakeDamage(nullptr, kBlow, 0);
        const int loss = c.cap >= 0 ? std::min(kBlow, static_cast<int>(c.cap)) : kBlow;
        if (c.cap >= 0) {
            EXPECT_LT(c.cap, kBlow) << "the cap is below the blow";
        }
        EXPECT_EQ(member->soldiers, 50000 - loss);
        EXPECT_EQ(member->wounded, static_cast<int>(loss * c.share));
        layer->RemoveUnit(unit);
    }
}

TEST_F(DamageLosses, DrainsHealTheAttackerAndCounterDamageStrikesHimBack)
{
    struct Case {
        const char* what;
        int attackerSkill;   // the attacker's own special skill (0 none)
        int attackerSide;    // a skill of a unit beside the attacker (0 none)
        int targetSide;      // a skill of a unit beside the target (0 none)
        bool frightened;     // the target carries the fear buff
        double perSoldier;   // the attacker's change per soldier of the blow
    };
    const Case cases[] = {
        {"skill 132 on a frightened target", 132, 0, 0, true, CMapSprite::SkillParam(132, 1)},
        {"skill 185 on a frightened target", 185, 0, 0, true, CMapSprite::SkillParam(185, 1)},
        {"skill 186 on a frightened target", 186, 0, 0, true, CMapSprite::SkillParam(186, 1)},
        {"skill 132 on a calm target", 132, 0, 0, false, 0},
        {"skill 146 of the attacker's side", 0, 146, 0, false, CMapSprite::SkillParam(146, 0)},
        {"skill 209 of the attacker's side", 0, 209, 0, false, CMapSprite::SkillParam(209, 0)},
        {"skill 210 of the attacker's side", 0, 210, 0, false, CMapSprite::SkillParam(210, 0)},
        {"skill 143 of the target's side", 0, 0, 143, false, -CMapSprite::SkillParam(143, 1)},
        {"skill 206 of the target's side", 0, 0, 206, false, -CMapSprite::SkillParam(206, 1)},
    };
    constexpr int kBlow = 1000;
    constexpr int kStart = 5000;
    constexpr int kBefore = 3000; // room to heal toward the start
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.share = 0.0f;
        auto* attacker = troop<CRifleMan>(kSideFirst, 1, 2, row, kStart);
        auto* target = troop<CRifleMan>(kSideSecond, 1, 3, row, 50000);
        CMapSprite* helpers[2] = {nullptr, nullptr};
        if (c.attackerSkill)
            give(attacker, c.attackerSkill);
        if (c.attackerSide) {
            helpers[0] = troop<CRifleMan>(kSideFirst, 1, 6, row, 1000);
            give(helpers[0], c.attackerSide);
        }
        if (c.targetSide) {
            helpers[1] = troop<CRifleMan>(kSideSecond, 1, 8, row, 1000);
            give(helpers[1], c.targetSide);
        }
        if (c.frightened)
            target->AddBuff(new CBuffer(kBuffFear));
        memberOf(attacker)->soldiers = kBefore;
        attacker->m_startSoldiers = kStart;
        target->TakeDamage(attacker, kBlow, 0);
        if (c.attackerSkill == 0 || c.frightened) {
            EXPECT_NE(c.perSoldier, 0.0) << "the skill table gives the skill its parameter";
        }
        EXPECT_EQ(memberOf(attacker)->soldiers - kBefore, static_cast<int>(c.perSoldier * kBlow))
            << "per soldier " << c.perSoldier;
        for (CMapSprite* unit : {static_cast<CMapSprite*>(attacker), static_cast<CMapSprite*>(target), helpers[0],
                                 helpers[1]})
            if (unit)
                layer->RemoveUnit(unit);
        ++row;
    }
}

} // namespace
