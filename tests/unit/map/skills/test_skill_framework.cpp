/*
 * Puts skills on units of a test battle and follows the objects through their life: made by a cast
 * or by the registry, counted down at round ends, restarted by a recast, cancelled by an enemy,
 * and gone once their rounds run out. Each test first sets the skill rows, whose KeepDay gives the
 * number of rounds, and then places units and casts. Weak links watch the objects, because a raw
 * pointer would dangle after a skill ends. The countdown toggle, the unit presentation and the
 * list of missing rows are shared state, so the tests that touch them put them back or clear them.
 */
#include <gtest/gtest.h>

#include "../../common/LogLines.h"
#include "SkillFixtures.h"
#include "map/mapsprite/UnitPresentation.h"
#include "map/skills/SkillRegistry.h"

#include <algorithm>
#include <memory>

namespace {

class SkillFramework : public SkillTest {};

TEST_F(SkillFramework, AHeldSkillEndsOnTheFrameAfterItsLastRoundEndAndKeepDayZeroNeverEnds)
{
    useSkillRows({{4, R"("KeepDay": 0)"}, {6, R"("KeepDay": 1)"}, {15, R"("KeepDay": 2)"}, {16, R"("KeepDay": 3)"}});
    // Each pair is an id and its KeepDay. The lasting skill comes last, so its five round ends run
    // after the others are done.
    for (const auto& [id, keepDay] : {std::pair{6, 1}, std::pair{15, 2}, std::pair{16, 3}, std::pair{4, 0}}) {
        CBattleUnit* unit = unitOf(kSideFirst, 1, 2 + id % 10, 3);
        TWeakLink<CSpecialSkill> skill(cast(unit, id));
        ASSERT_NE(skill.Get(), nullptr) << id;
        // "Never ends" can't be waited for, so KeepDay 0 is tried over five round ends, more than
        // the longest KeepDay in the list.
        const int ends = keepDay == 0 ? 5 : keepDay;
        for (int round = 1; round <= ends; ++round) {
            EXPECT_TRUE(unit->HasSpecialSkill(id)) << id << " before round end " << round;
            roundEnd();
        }
        // Object and unit must agree: with KeepDay 2 the weak link is null and the unit no longer
        // has the skill after two round ends.
        EXPECT_EQ(skill.Get() == nullptr, keepDay != 0) << id;
        EXPECT_EQ(unit->HasSpecialSkill(id), keepDay == 0) << id;
    }
}

TEST_F(SkillFramework, ARecastRestartsTheRoundsAndTheShownNumber)
{
    useSkillRows({{15, R"("KeepDay": 3)"}});
    CBattleUnit* unit = unitOf(kSideFirst, 1, 4, 4);
    TWeakLink<CSpecialSkill> held(cast(unit, 15));
    roundEnd();
    roundEnd();
    // The count went 3, 2, 1 over the two round ends, so the recast comes while one round is left.
    EXPECT_EQ(unit->m_skillLabelShown, 1);
    EXPECT_EQ(cast(unit, 15), nullptr) << "the second object is not kept";
    EXPECT_EQ(held.Get()->m_rounds, 3);
    EXPECT_EQ(unit->m_skillLabelShown, 3);
    EXPECT_EQ(layer->m_specialSkills.size(), 1u);
    roundEnd();
    roundEnd();
    // From the restarted 3, two more round ends leave 1. Without the restart the skill would have
    // ended at the first of them.
    EXPECT_NE(held.Get(), nullptr);
    roundEnd();
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(unit->m_hasSkillLabel, 0) << "the label goes with the count at 0";
}

TEST_F(SkillFramework, TheLabelOfArmyTypes50And51NeverShowsTheCountdownYetGoesAtZero)
{
    useSkillRows({{15, R"("KeepDay": 2)"}});
    for (int type : {50, 51, 52}) {
        CBattleUnit* unit = unitOf(kSideFirst, type, 3 + type - 50, 6);
        cast(unit, 15);
        // The cast alone writes no number, not even for type 52; the first round end is what makes
        // 52 show 1.
        EXPECT_EQ(unit->m_skillLabelShown, 0) << type << ": these types never show the skill number";
        roundEnd();
        EXPECT_EQ(unit->m_skillLabelShown, type == 52 ? 1 : 0) << type;
        // After one of two rounds the label is still there for all three types, so 50 and 51 have
        // a label that merely stays at 0.
        EXPECT_EQ(unit->m_hasSkillLabel, 1) << type;
        roundEnd();
        EXPECT_EQ(unit->m_hasSkillLabel, 0) << type;
    }
}

// The skill changes a value that is also rebuilt from the army type, so its share must be in there
// exactly once after a cast, a recast or a rebuild, and be gone at the end.
TEST_F(SkillFramework, ARecastOfAMovePointSkillTakesItsOwnShareBackAndARebuildAddsItAgain)
{
    useMovePoints(5);
    useSkillRows({{3, R"("KeepDay": 2, "Parmar0": 1.5)"}});
    CBattleUnit* unit = unitOf(kSideFirst, 1, 4, 4);
    ASSERT_EQ(unit->m_movePoints, 5);
    TWeakLink<CSpecialSkill> held(cast(unit, 3));
    EXPECT_EQ(unit->m_movePoints, 7) << "5 x 1.5 - 5 truncated to 2";
    // The recast must start from 5 again. Working from the raised 7 would add 7 x 1.5 - 7,
    // truncated to 3, and give 10.
    cast(unit, 3);
    EXPECT_EQ(unit->m_movePoints, 7) << "the recast gives back what it added";
    unit->LoadSpriteRes(0);
    EXPECT_EQ(unit->m_movePoints, 7) << "the base comes from the army type, the skill adds its share again";
    // A second rebuild shows that the share does not pile up: 5 + 2 each time, not 9.
    unit->LoadSpriteRes(0);
    EXPECT_EQ(unit->m_movePoints, 7);
    roundEnd();
    roundEnd();
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(unit->m_movePoints, 5);
}

// The toggle is shared by all units, so a value left over from one battle would shift the numbers
// of the next. That is why the same run is made twice, with the toggle deliberately left at 1 in
// between.
TEST_F(SkillFramework, Skill55HalvesTheCountdownThroughOneToggleThatEveryBattleStartsAt0)
{
    useSkillRows({{15, R"("KeepDay": 9)"}});
    auto run = [&] {
        CBattleUnit* unit = unitOf(kSideFirst, 1, 4, 4);
        // Kind 55 is put straight into the unit's list, without a cast, so that skill 15 is the
        // one being counted.
        unit->m_specialSkillKinds.push_back(55);
        cast(unit, 15);
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i) {
            roundEnd();
            shown.push_back(unit->m_skillNumber);
        }
        // The unit leaves and one frame runs, so that later round ends find nothing of this run to
        // count.
        unit->RemoveFromBattle(1);
        layer->Update(0.016f);
        return shown;
    };
    const std::vector<int> first = run();
    // Starting at 0, the first count only sets the toggle (9), the second lowers and clears it
    // (8), and so on. Four counts are even, which leaves the toggle at 0.
    EXPECT_EQ(first, (std::vector<int>{9, 8, 8, 7})) << "lowered on every second count";
    EXPECT_EQ(CSpecialSkill::CountdownToggle(), 0);
    roundEnd(); // nothing is counted: the toggle stays
    CBattleUnit* other = unitOf(kSideFirst, 1, 8, 8);
    other->m_specialSkillKinds.push_back(55);
    cast(other, 15);
    roundEnd();
    EXPECT_EQ(CSpecialSkill::CountdownToggle(), 1) << "left set by one count";
    ResetUnitConstruction(); // what every battle's set-up does
    EXPECT_EQ(CSpecialSkill::CountdownToggle(), 0);
    other->RemoveFromBattle(1);
    layer->Update(0.016f);
    // Had the toggle stayed at 1, this run would lower on its first count and show 8, 8, 7, 7.
    EXPECT_EQ(run(), first) << "a second battle shows the same numbers";
}

// A negation belongs to one unit object. Caster and twin stand on one side, the negator on the
// other, and twin and negator share a number, so a removal by number alone would hit the wrong
// unit too.
TEST_F(SkillFramework, AnEnemysSkill81CancelsOneCastAndOnlyItsOwnIsRemoved)
{
    useSkillRows({{15, R"("KeepDay": 3)"}, {81, R"("KeepDay": 5)"}});
    CBattleUnit* caster = unitOf(kSideFirst, 1, 2, 2);
    CBattleUnit* negator = unitOf(kSideSecond, 1, 10, 10);
    CBattleUnit* twin = unitOf(kSideFirst, 1, 12, 12);
    twin->m_unitId = negator->m_unitId; // numbers repeat between the sides
    TWeakLink<CSpecialSkill> negation(cast(negator, 81));
    // The twin's own cast would be negated in turn: it is given the skill outright.
    auto* twins81 = new CSpecialSkill(81, twin);
    twins81->Activate();
    // Both 81s are watched by link, since one of them is expected to be deleted during the cast
    // below.
    TWeakLink<CSpecialSkill> twins(twins81);
    ASSERT_NE(negation.Get(), nullptr);
    ASSERT_NE(twins.Get(), nullptr);
    EXPECT_EQ(cast(caster, 15), nullptr);
    EXPECT_FALSE(caster->HasSpecialSkill(15)) << "the cast made nothing";
    EXPECT_EQ(negation.Get(), nullptr) << "the negation is used up at once";
    EXPECT_EQ(negator->m_skillNumber, 0);
    EXPECT_TRUE(twin->HasSpecialSkill(81)) << "a unit sharing the number keeps its own";
    EXPECT_NE(cast(caster, 15), nullptr) << "the next cast works: the only enemy holding 81 spent it";
    EXPECT_TRUE(caster->HasSpecialSkill(15));
    EXPECT_NE(cast(twin, 15), nullptr) << "its own side's 81 does not stop a unit";
}

// Every animation runs the frames given at ten a second.
class FramedPresentation : public IUnitPresentation {
public:
    explicit FramedPresentation(float frames) : m_frames(frames) {}
    // Gives the same length for whatever animation is asked, so the timing below depends on
    // m_frames alone.
    TUnitAnimation Animation(const CMapSprite&, int, int) override { return {m_frames, 10.0f}; }
    float m_frames;
};

// Skill 92 has a row here, so its making nothing is not the case of a missing row. Skill 15 goes
// through the same steps for comparison.
TEST_F(SkillFramework, Skill92PlaysTheWholeSequenceButMakesNothingAndNoCastEndsBeforeFrame3)
{
    useSkillRows({{92, R"("KeepDay": 3)"}, {15, R"("KeepDay": 3)"}});
    // Eight frames reach past frame 3; a single frame never gets there, and the sequence must
    // still come to its end.
    for (float frames : {8.0f, 1.0f}) {
        FramedPresentation presentation(frames);
        // The presentation is a local, so the previous one has to be put back before the loop body
        // ends, or the installed pointer would dangle.
        IUnitPresentation* before = setUnitPresentation(&presentation);
        for (int id : {92, 15}) {
            CBattleUnit* unit = unitOf(kSideFirst, 1, 3 + id % 7, 5 + static_cast<int>(frames));
            memberOf(unit)->specialSkill = id;
            unit->m_actionKind = 20;
            unit->m_wakeTime = 0;
            int answer = unit->RunSkillSequence();
            EXPECT_EQ(answer, 0);
            EXPECT_EQ(unit->m_step, 40) << "waiting after the cry";
            // Clearing the wake time ends the wait at once, without running the clock through it.
            unit->m_wakeTime = 0;
            int calls = 0;
            bool sawCastAnimation = false;
            // An answer of 0 means still running and 3 means finished. The limit of 200 turns a
            // sequence that hangs into a failed check instead of an endless loop.
            while ((answer = unit->RunSkillSequence()) == 0 && calls < 200) {
                sawCastAnimation = sawCastAnimation || unit->GetAnimationAction() == 4;
                if (frames > 3 && unit->GetAnimationAction() == 4) {
                    // A step back at 0 while the cast animation is before frame 3 would mean the
                    // cast had ended too early.
                    EXPECT_FALSE(unit->m_frameIndex < 3 && unit->m_step == 0) << id;
                }
                unit->Update(0.05f);
                ++calls;
            }
            EXPECT_EQ(answer, 3) << id << " at " << frames << " frames";
            EXPECT_TRUE(sawCastAnimation) << id;
            EXPECT_EQ(unit->m_step, 0);
            if (frames > 3) {
                // Six steps of 0.05 s are 0.3 s, which is three frames at ten a second.
                EXPECT_GE(calls, 6) << "at 10 frames a second and 0.05 s a frame, frame 3 comes after 6 steps";
            }
            EXPECT_EQ(unit->HasSpecialSkill(id), id != 92) << id;
        }
        setUnitPresentation(before);
    }
}

TEST_F(SkillFramework, AnIdWithoutARowMakesNothingAndIsLoggedOnce)
{
    useSkillRows({{15, R"("KeepDay": 3)"}});
    // Reporting happens once per id, so an earlier test asking for 30 could otherwise swallow the
    // line counted here.
    ForgetMissingSkillRows();
    CBattleUnit* unit = unitOf(kSideFirst, 1, 4, 4);
    // Has to exist before the first cast, which is the one expected to log.
    LogLines log;
    EXPECT_EQ(cast(unit, 30), nullptr);
    EXPECT_EQ(cast(unit, 30), nullptr);
    EXPECT_FALSE(unit->HasSpecialSkill(30));
    const auto missing = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("skill 30 has no row") != std::string::npos;
    });
    EXPECT_EQ(missing, 1);
    // 0 and -3 lie below the valid ids and 212 just above them; 92 is the one id in between that
    // the registry does not make.
    for (int id : {0, 92, 212, -3})
        EXPECT_EQ(SpecialSkillRegistry().Create(id, unit), nullptr) << id;
}

TEST_F(SkillFramework, EveryIdOf1To211ButTheExceptionMakesAnObjectOfItsOwnId)
{
    // No row is spelled out, yet every id up to 211 needs one, because an id without a row makes
    // nothing.
    useSkillRows({}, 211);
    CBattleUnit* unit = unitOf(kSideFirst, 1, 4, 4);
    for (int id = 1; id <= 211; ++id) {
        // The object is neither cast nor activated, so the test owns it and deletes it at each
        // turn.
        std::unique_ptr<CSpecialSkill> skill(SpecialSkillRegistry().Create(id, unit));
        EXPECT_EQ(skill != nullptr, id != 92) << id;
        if (skill) {
            EXPECT_EQ(skill->m_id, id);
        }
    }
}

} // namespace
