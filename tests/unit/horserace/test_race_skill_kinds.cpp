/*
 * Casts the race skills one at a time in a running race and compares the outcome with expected
 * amounts. setUpRace starts a race, lets it run for a second, clears what that left behind and
 * gives everyone the same mana; cast then fills the caster's mana and steps frames until the skill
 * is over. What the skill did is read from the riders, the buff and avatar managers and the log's
 * front record. Many skills choose targets by rank, so the lane order arranged through horse
 * speeds is part of the expected result.
 */
#include "RaceGroundHarness.h"

#include "horserace/CHRAvatarBase.h"
#include "horserace/CHRAvatarManager.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHRLogMgr.h"
#include "horserace/CHRSkillBase.h"
#include "horserace/CHRSkillMgr.h"
#include "horserace/HRSkillSupport.h"
#include "common/GameRandom.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr int kAbility = 60; // skill power P = 600,000
// More than the largest mana loss in the table, 300,000, so the floor at zero cannot hide part of
// a loss.
constexpr int kRivalMana = 500000;

// A race of five at ability 60 in which lane 0 leads and lane 4 is last (faster horses on lower lanes),
// stepped a second past the start, with every buff, AI object and log record cleared and everyone's mana set:
// a cast then changes only what the skill does.
class SkillKindTest : public RaceGroundHarness {
protected:
    void SetUp() override { RaceGroundHarness::SetUp(); }

    void setUpRace(std::initializer_list<int> skills, std::initializer_list<int> speeds = {100, 80, 60, 40, 20})
    {
        startRace(generals(speeds, skills, kAbility));
        runFor(1.0f);
        quietRace();
        for (CHorseRacePlayer* rider : lanes()) {
            // Taking the maximum empties the rider whatever he had gathered, so the next call
            // leaves exactly kRivalMana.
            rider->SubMana(rider->getMaxMana());
            rider->AddMana(kRivalMana);
        }
    }
    CHorseRacePlayer* rider(int lane) const { return lanes()[static_cast<std::size_t>(lane)]; }

    // Casts the lane's skill with full mana and steps until the skill has gone (a running ShenSu is left).
    void cast(int lane)
    {
        // Mana stops at the maximum, so the caster starts from exactly full and his cost can be
        // read off afterwards.
        rider(lane)->AddMana(rider(lane)->getMaxMana());
        ASSERT_EQ(ground->CastSkill(rider(lane)), 1);
        const auto& skills = CHRSkillMgr::getInstance()->skills();
        // The reference follows the manager's list as frames change it. Kind 12 outlives its cast,
        // so waiting for it to go would use up the whole frame limit.
        for (int i = 0; i < 100 && !skills.empty() && skills.front()->getKind() != 12; ++i)
            frame();
        // A failed ASSERT leaves this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(skills.empty() || skills.front()->getKind() == 12);
    }
    const CHRBuffBase* buffOn(const CHorseRacePlayer* r, const std::string& name) const
    {
        // Gives the first buff with that name on the rider, or null, which callers use to mean
        // that he was not hit.
        for (const CHRBuffBase* buff : CHRBuffManager::getInstance()->buffs())
            if (buff->getRider() == r && buff->getName() == name)
                return buff;
        return nullptr;
    }
    int hostileBuffsOn(const CHorseRacePlayer* r) const
    {
        const auto& buffs = CHRBuffManager::getInstance()->buffs();
        return static_cast<int>(std::count_if(
            buffs.begin(), buffs.end(), [r](const CHRBuffBase* b) { return b->getRider() == r && b->getHostile(); }));
    }
};

struct BuffExpect {
    // Null means that no buff is checked for this side.
    const char* name = nullptr;
    int type = 0;
    int value = 0;
    float duration = 0.0f;
};

struct SkillCase {
    const char* label;
    int kind;
    int casterLane;
    BuffExpect casterBuff;
    BuffExpect targetBuff;
    // The lanes the skill hits, or -1: hits riders drawn at random.
    std::vector<int> targets;
    // When this is not zero the target list is ignored, and a rider counts as hit if he carries
    // the target buff.
    int randomHits = 0;
    // The losses apply to each rider hit, the gains below to the caster once.
    int staminaLoss = 0;
    int manaLoss = 0;
    int casterStaminaGain = 0;
    int casterManaGain = 0;
};

void expectBuff(const CHRBuffBase* buff, const BuffExpect& e, const std::string& where)
{
    // Must stop here on null, as the lines below read the buff.
    ASSERT_NE(buff, nullptr) << where << " lacks " << e.name;
    EXPECT_EQ(buff->getType(), e.type) << where;
    EXPECT_EQ(buff->getValue(), e.value) << where;
    EXPECT_FLOAT_EQ(buff->getDuration(), e.duration) << where;
}

TEST_F(SkillKindTest, AmountsAndDurationsAtAbilitySixty)
{
    // Amounts and targets can depend on rank: kind 12 gives 50,000 to the leader but 30,000 to the
    // third, and kind 17 cast from third hits the two ahead, while the leader hits all four behind
    // him. Kind 5 cast from third reaches lanes 3 and 4 only. The fog buff has value 0 and so
    // slows nobody.
    const SkillCase cases[] = {
        {"TieBi", 0, 2, {"defence", kBuffState, kRiderDefended, 3.0f}, {}, {}},
        {"XunJie", 1, 2, {"charge", kBuffSpeedUp, 15000, 3.0f}, {}, {}},
        {"GuWu", 4, 2, {"addspeed", kBuffChargeBonus, 50000, 4.0f}, {}, {}, 0, 0, 0, 60000},
        {"WenJin", 7, 2, {"addspeed", kBuffSpeedUp, 50000, 6.0f}, {}, {}},
        {"ShenSu leading", 12, 0, {"addspeed", kBuffChargeBonus, 50000, 3.0f}, {}, {}},
        {"ShenSu third", 12, 2, {"addspeed", kBuffChargeBonus, 30000, 3.0f}, {}, {}},
        {"FenQi last", 14, 4, {"addsp_persist", kBuffStamina, 30000, 10.0f}, {}, {}},
        {"FenQi third", 14, 2, {"addsp_persist", kBuffStamina, 12000, 10.0f}, {}, {}},
        {"HunLuan", 5, 2, {}, {"subspeed", kBuffSpeedDown, 50000, 2.0f}, {3, 4}, 0, 0, 120000},
        {"XingHuo", 9, 2, {}, {"subspeed", kBuffSpeedDown, 40000, 3.0f}, {0, 1, 3, 4}, 0, 0, 120000},
        {"TianLei", 15, 2, {}, {}, {0, 1, 3, 4}, 0, 60000, 300000},
        {"BenShe third", 17, 2, {"addspeed", kBuffSpeedUp, 50000, 3.0f}, {}, {0, 1}, 0, 60000},
        {"BenShe leading", 17, 0, {"addspeed", kBuffSpeedUp, 50000, 3.0f}, {}, {1, 2, 3, 4}, 0, 60000},
        {"GanRao", 10, 2, {"addspeed", kBuffSpeedUp, 100000, 3.0f}, {"subspeed", kBuffSpeedDown, 50000, 3.0f}, {1}},
        {"TuXi", 8, 2, {}, {"fog", kBuffSpeedDown, 0, 3.0f}, {}, 3},
        {"TiaoXin", 16, 2, {}, {"subspeed", kBuffSpeedDown, 50000, 3.0f}, {}, 2, 0, 0, 0, 300000},
    };
    for (const SkillCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The other lanes get kind 7, which in this table gives its caster a speed buff and
        // touches no rival, so it cannot disturb the counts.
        std::vector<int> skills(5, 7);
        skills[static_cast<std::size_t>(c.casterLane)] = c.kind;
        setUpRace({skills[0], skills[1], skills[2], skills[3], skills[4]});
        CHorseRacePlayer* caster = rider(c.casterLane);
        // Ranks count from 0, so rank and lane must agree before the listed targets mean anything.
        ASSERT_EQ(ground->GetRank(caster), c.casterLane);
        // Makes room below the maximum; otherwise kind 4's gain of 60,000 stamina would be cut off
        // unseen.
        caster->SubStamina(100000);
        const int casterStamina = caster->getStamina();
        cast(c.casterLane);

        // Costs are counted in steps of 10,000 mana. For kind 2 the cost is 70: 1,000,000 less
        // 700,000 leaves 300,000. Kind 16 also gets 300,000 back.
        EXPECT_EQ(caster->getMana(), caster->getMaxMana() - raceSkillCost(c.kind) * 10000 + c.casterManaGain);
        EXPECT_EQ(caster->getStamina(), casterStamina + c.casterStaminaGain);
        if (c.casterBuff.name)
            expectBuff(buffOn(caster, c.casterBuff.name), c.casterBuff, "the caster");
        int hits = 0;
        for (int lane = 0; lane < 5; ++lane) {
            if (lane == c.casterLane)
                continue;
            const CHorseRacePlayer* r = rider(lane);
            const bool listed = std::find(c.targets.begin(), c.targets.end(), lane) != c.targets.end();
            // Drawn targets are not known beforehand, so the buff tells who was hit, and the total
            // is compared after the loop.
            const bool hit = c.randomHits ? buffOn(r, c.targetBuff.name) != nullptr : listed;
            hits += hit ? 1 : 0;
            EXPECT_EQ(r->getStamina(), r->getMaxStamina() - (hit ? c.staminaLoss : 0)) << "lane " << lane;
            EXPECT_EQ(r->getMana(), kRivalMana - (hit ? c.manaLoss : 0)) << "lane " << lane;
            if (c.targetBuff.name && hit)
                expectBuff(buffOn(r, c.targetBuff.name), c.targetBuff, "lane " + std::to_string(lane));
            // A rider who was passed over must also be free of hostile buffs under any name, not
            // just the expected one.
            if (!hit) {
                EXPECT_EQ(hostileBuffsOn(r), 0) << "lane " << lane;
            }
        }
        if (c.randomHits) {
            EXPECT_EQ(hits, c.randomHits);
        }
    }
}

TEST_F(SkillKindTest, ObstacleSkillsPlaceTheirKindForTheirTargets)
{
    struct Case {
        int kind;
        int casterLane;
        int kindPlaced;
        std::vector<int> targets;
    };
    // Kind 2 picks only the rider directly behind the caster; the other two place an obstacle for
    // every rival.
    const Case cases[] = {
        {2, 2, kAvatarRope, {3}}, {3, 2, kAvatarSoldier, {0, 1, 3, 4}}, {13, 2, kAvatarNail, {0, 1, 3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<int> skills(5, 7);
        skills[static_cast<std::size_t>(c.casterLane)] = c.kind;
        setUpRace({skills[0], skills[1], skills[2], skills[3], skills[4]});
        cast(c.casterLane);
        const auto& avatars = CHRAvatarManager::getInstance()->avatars();
        // One obstacle per target, and none may have been struck yet by the time the cast ends.
        ASSERT_EQ(avatars.size(), c.targets.size());
        for (const CHRAvatarBase* avatar : avatars)
            EXPECT_EQ(avatar->getKind(), c.kindPlaced);
        ASSERT_EQ(CHRLogMgr::getInstance()->size(), 1u);
        std::vector<int> logged;
        for (const CHorseRacePlayer* r : CHRLogMgr::getInstance()->entries().front()->targets)
            logged.push_back(r->getLane());
        // Sorted because this test is about who was chosen, not in what order.
        std::sort(logged.begin(), logged.end());
        EXPECT_EQ(logged, c.targets);
    }
}

TEST_F(SkillKindTest, SkillsWithoutATargetStillEndAndSpendTheirMana)
{
    // JiMou from last place: nothing placed, nothing logged.
    setUpRace({7, 7, 7, 7, 2});
    // No one is behind the last rider, so kind 2 finds no target, but the cast still has to finish
    // and free him from the casting state.
    cast(4);
    EXPECT_EQ(CHRAvatarManager::getInstance()->avatars().size(), 0u);
    EXPECT_EQ(CHRLogMgr::getInstance()->size(), 0u);
    EXPECT_EQ(rider(4)->getMana(), rider(4)->getMaxMana() - 700000);
    EXPECT_FALSE(rider(4)->HasState(kRiderCasting));

    // HunLuan from last place: one record without targets, nobody slowed.
    setUpRace({7, 7, 7, 7, 5});
    cast(4);
    // Unlike kind 2 above, this kind logs the cast even when it hit nobody.
    ASSERT_EQ(CHRLogMgr::getInstance()->size(), 1u);
    EXPECT_TRUE(CHRLogMgr::getInstance()->entries().front()->targets.empty());
    EXPECT_EQ(CHRBuffManager::getInstance()->buffs().size(), 0u);

    // GanRao by the leader: only he is sped up, and the record names nobody.
    setUpRace({10, 7, 7, 7, 7});
    cast(0);
    // The only buff is the caster's own: nobody rides ahead of the leader to be slowed.
    ASSERT_EQ(CHRBuffManager::getInstance()->buffs().size(), 1u);
    expectBuff(buffOn(rider(0), "addspeed"), {"addspeed", kBuffSpeedUp, 100000, 3.0f}, "the leader");
    ASSERT_EQ(CHRLogMgr::getInstance()->size(), 1u);
    EXPECT_TRUE(CHRLogMgr::getInstance()->entries().front()->targets.empty());
}

TEST_F(SkillKindTest, DrawnTargetsFollowTheirRules)
{
    // TiaoXin with two rivals takes both in rider order, whatever the draw.
    for (int seed : {1, 2, 3}) {
        // Seeded before the race is set up, so that draws made during the start repeat as well.
        seedRandom(seed);
        setUpRace({7, 7, 16}, {100, 80, 60});
        cast(2);
        ASSERT_EQ(CHRLogMgr::getInstance()->size(), 1u);
        const auto& targets = CHRLogMgr::getInstance()->entries().front()->targets;
        EXPECT_EQ(targets, (std::vector<CHorseRacePlayer*>{rider(0), rider(1)}));
    }
    // TuXi keeps three of four, the same three for the same game seed: the draw decides the race, so it is the
    // game generator's, whatever the cosmetic one gives.
    std::vector<std::vector<int>> drawn;
    for (unsigned cosmetic : {1u, 2u}) {
        seedRandom(5);
        platform::crtSrand(cosmetic);
        setUpRace({7, 7, 8, 7, 7});
        cast(2);
        std::vector<int> lanesHit;
        // Left in the drawn order, so the comparison at the end covers the order as well as the
        // choice.
        for (const CHorseRacePlayer* r : CHRLogMgr::getInstance()->entries().front()->targets)
            lanesHit.push_back(r->getLane());
        EXPECT_EQ(lanesHit.size(), 3u);
        drawn.push_back(lanesHit);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
}

TEST_F(SkillKindTest, CalmingEndsAChargesDrainAndGhostStepHandsItOn)
{
    setUpRace({6, 7, 7});
    CHorseRacePlayer* player = rider(0);
    // Charging puts a stamina drain on the rider himself, and that buff counts as hostile, which
    // is why the hostile count must drop to zero after the cast.
    ground->StartCharge(player, 3);
    cast(0);
    EXPECT_TRUE(player->HasState(kRiderCharging));
    EXPECT_EQ(hostileBuffsOn(player), 0) << "the drain is gone";
    const int stamina = player->getStamina();
    runFor(1.5f);
    EXPECT_EQ(player->getStamina(), stamina) << "the charge goes on without cost";

    setUpRace({7, 7, 11});
    CHorseRacePlayer* caster = rider(2);
    ground->StartCharge(caster, 3);
    // Uses up part of the caster's own drain first: a copy that took over the remaining time would
    // have less than 1.8 seconds and fail the duration check below.
    runFor(1.2f);
    cast(2);
    const CHRBuffBase* handed = nullptr;
    for (const CHRBuffBase* buff : CHRBuffManager::getInstance()->buffs())
        if (buff->getRider() == rider(0) && buff->getType() == kBuffStaminaDrain)
            handed = buff;
    ASSERT_NE(handed, nullptr) << "the leader took the drain";
    EXPECT_TRUE(handed->getHostile());
    EXPECT_FLOAT_EQ(handed->getDuration(), 3.0f) << "for its full initial duration";
    EXPECT_EQ(hostileBuffsOn(caster), 1) << "the caster keeps his";
}

TEST_F(SkillKindTest, DefendedRidersAreSkippedByTheHostileSkills)
{
    for (int kind : {17, 5, 15, 9, 8}) {
        SCOPED_TRACE(kind);
        setUpRace({kind, 7, 7, 7, 7});
        CHorseRacePlayer* defended = rider(3);
        CHRBuffManager::getInstance()->AddBuff(defended, 0, "defence", kBuffState, kRiderDefended, 30.0f);
        // The leader casts because kind 5 reaches only riders behind him; from lane 0 both the
        // defended rider and lane 1 are in its reach.
        cast(0);
        EXPECT_EQ(defended->getStamina(), defended->getMaxStamina());
        EXPECT_EQ(defended->getMana(), kRivalMana);
        EXPECT_EQ(hostileBuffsOn(defended), 0);
        const CHorseRacePlayer* other = rider(1);
        // Kind 8 draws its targets, so lane 1 is not required to be among them.
        if (kind != 8) {
            EXPECT_TRUE(other->getStamina() < other->getMaxStamina() || other->getMana() < kRivalMana ||
                        hostileBuffsOn(other) > 0)
                << "an undefended rival is hit";
        }
    }
}

TEST_F(SkillKindTest, DivineSpeedRemakesItsBuffWhenTheLeadChanges)
{
    // Lane 1 casts from second place; the leader is then slowed to a crawl and loses the lead.
    setUpRace({7, 12}, {100, 60});
    ASSERT_EQ(ground->GetRank(rider(1)), 1);
    cast(1);
    // The slowdown lasts 10 seconds, far longer than the 3 second skill, so the leader cannot
    // recover before he is overtaken.
    CHRBuffManager::getInstance()->AddBuff(rider(0), 1, "subspeed", kBuffSpeedDown, 200000, 10.0f);
    ASSERT_NE(buffOn(rider(1), "addspeed"), nullptr);
    EXPECT_EQ(buffOn(rider(1), "addspeed")->getValue(), 30000);
    // Stops at the first frame in which lane 1 leads; the limit ends the wait if that never
    // happens, and the ASSERT after it reports so.
    for (int i = 0; i < 60 && ground->GetRank(rider(1)) != 0; ++i)
        frame();
    ASSERT_EQ(ground->GetRank(rider(1)), 0);
    // One more frame lets the running skill see the new rank and replace its buff.
    frame();
    // Looked up anew, because the buff found earlier has been replaced and a kept pointer could be
    // stale.
    const CHRBuffBase* remade = buffOn(rider(1), "addspeed");
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->getValue(), 50000);
    EXPECT_LT(remade->getDuration(), 3.0f) << "for the time still remaining";
}

} // namespace
