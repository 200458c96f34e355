// The battle's actions between and around the sides' turns: the events that strike a side, the opening
// address, the side-wide morale waves and the three commands a player gives from the command menu.
#include <gtest/gtest.h>

#include "RecordingIllustrations.h"
#include "UnitFixtures.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/CBattleBuffs.h"
#include "map/CUnitRoundParts.h"
#include "map/action/CAOEMoraleAction.h"
#include "map/action/CBattleEventActions.h"
#include "map/action/CCommandedMoves.h"
#include "map/action/COpeninginSpiration.h"
#include "map/action/CSpriteTalkingAction.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CMoveBuffs.h"

#include <map>
#include <set>
#include <string>

namespace {

// The table is a function-local static shared by the tests that fill it and by aptitudeOf, which
// reads it. It outlives a single test, so SetUp clears it; otherwise one test's values would set
// another's morale gains.
std::map<int, int>& aptitudes()
{
    static std::map<int, int> table;
    return table;
}

// Stands in for the real aptitude reader. A general without an entry reads 0, and find is used so
// that a lookup adds no row to the table.
int aptitudeOf(const CGeneral& general)
{
    const auto it = aptitudes().find(general.getId());
    return it == aptitudes().end() ? 0 : it->second;
}

// Replaces process-wide state for one test: the random state, the illustration screen, the
// aptitude reader and some general slots. What SetUp or commander() changes there, TearDown has to
// put back, because the managers live on after the fixture.
class BattleEvents : public UnitTest {
protected:
    void SetUp() override
    {
        UnitTest::SetUp();
        savedRandom = randomState();
        CIllustrationManager::getInstance()->setScreen(&illustrations);
        // The setter hands back the reader it replaces, which TearDown installs again.
        previousReader = setMilitaryAptitudeReader(&aptitudeOf);
        aptitudes().clear();
    }
    void TearDown() override
    {
        // Empties just the slots that commander() filled; a slot that was already occupied was
        // never recorded and is left alone.
        for (int id : placedGenerals)
            CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(id)] = nullptr;
        CIllustrationManager::getInstance()->clearTextCallback();
        // The recording screen is a member of this fixture and dies with it, so the manager must
        // let go of the pointer here.
        CIllustrationManager::getInstance()->setScreen(nullptr);
        setMilitaryAptitudeReader(previousReader);
        setRandomState(savedRandom);
        UnitTest::TearDown();
    }
    // The special-skill table with the given parameters of some rows; every other row up to the last is blank.
    void skills(const std::map<int, std::string>& rows)
    {
        std::string text;
        // The highest key sets the number of rows, so the map passed in must not be empty. With a
        // single row 9, the text gets ids 1 to 9, of which 1 to 8 carry nothing but their ID.
        const int last = rows.rbegin()->first;
        for (int id = 1; id <= last; ++id) {
            const auto it = rows.find(id);
            text += (id > 1 ? ", " : "") + std::string("{\"ID\": ") + std::to_string(id) +
                    (it != rows.end() ? ", " + it->second : "") + "}";
        }
        useSpecialSkills(text);
    }
    // Steps the action, the game clock running, until it answers done; the steps it took.
    static int run(IRoundAction& action, CMapLayer* layer, int limit = 400)
    {
        // A result of 1 means done on the very first step, so callers test for more than 1 to
        // prove that the action waits. -1 means that the limit ran out; at 0.05 a step the default
        // 400 steps cover 20 seconds.
        for (int step = 1; step <= limit; ++step) {
            if (action.Step(layer, 0.05f) == IRoundAction::kDone)
                return step;
            // The clock moves after the step and separately from it, because an action may time
            // its wait by the global clock and not by the step's own time. Without this line such
            // a wait would never end.
            CGlobalNode::getInstance()->update(0.05f);
        }
        return -1;
    }
    // Builds a unit and marks its member as commander. The opening address takes its speaker and
    // its gain from such a unit, so a side without one gains nothing.
    CBattleUnit* commander(int side, int armyType, int column, int row)
    {
        CBattleUnit* unit = unitOf(side, armyType, column, row);
        memberOf(unit)->m_commander = 1;
        // The commander's general is in play: the battle reads his record.
        const int id = unit->MainGeneralId();
        auto& slots = CGeneralManager::getInstance()->getSlots();
        // A slot is filled and noted for TearDown only if it was empty, so a general who is
        // already in play is neither replaced nor removed later.
        if (slots[static_cast<std::size_t>(id)] == nullptr) {
            slots[static_cast<std::size_t>(id)] = CGeneralManager::getInstance()->getPooledGeneral(id);
            placedGenerals.push_back(id);
        }
        return unit;
    }
    std::vector<int> placedGenerals;

    RecordingIllustrations illustrations;
    MilitaryAptitudeReader previousReader = nullptr;
    std::uint32_t savedRandom = 0;
};

} // namespace

// ---- thunder and the other events

TEST_F(BattleEvents, ThunderStrikesExactlyParmar3DistinctUnitsOfTheStruckSide)
{
    // A struck unit of 5000 soldiers loses 0.5 x 2000 = 1000, which is above the least loss of
    // 300, so it ends at 4000.
    skills({{9, R"("Parmar0": 0.5, "Parmar2": 0, "Parmar3": 3, "Parmar4": 2000, "Parmar5": 300)"}});
    layer->m_playerLeaderUnit = unitOf(kSideFirst, 1, 2, 2);
    memberOf(layer->m_playerLeaderUnit)->soldiers = 10000; // the full coefficient
    for (int i = 0; i < 5; ++i)
        unitOf(kSideSecond, 1, 5 + i, 5);
    // The targets are already chosen when the action is constructed: Struck() is read below before
    // any step. The units and the leader must therefore be on the map by this line.
    CRedSpriteThunderAction thunder;
    // The set folds repeated units into one, so a size of 3 proves that no unit was picked twice
    // among the five candidates.
    const std::set<CMapSprite*> struck(thunder.Struck().begin(), thunder.Struck().end());
    ASSERT_EQ(struck.size(), 3u);
    for (CMapSprite* unit : struck)
        EXPECT_EQ(unit->m_side, kSideSecond);
    EXPECT_GT(run(thunder, layer), 1) << "the strike waits a second after its pictures";
    for (CMapSprite* unit : layer->UnitSprites())
        if (unit->m_side == kSideSecond) {
            EXPECT_EQ(memberOf(unit)->soldiers, struck.count(unit) ? 4000 : 5000) << "0.5 x min(2000, soldiers)";
        }
    EXPECT_TRUE(illustrations.shown.empty()) << "nobody fell";
}

TEST_F(BattleEvents, AThunderLossIsAtLeastParmar5AndAtMostWhatTheUnitHas)
{
    skills({{9, R"("Parmar4": 2000, "Parmar5": 300.7)"}});
    struct Case {
        int soldiers;
        double coefficient;
        int loss;
    };
    // The loss is coefficient x min(2000, soldiers), raised to at least 300 (300.7 loses its
    // fraction) and then cut to the soldiers present. 5000 at 0.01 gives 20, raised to 300; 200 at
    // 0.9 gives 180, raised to 300 and cut to 200; 1500 at 0.5 gives 750, which neither limit
    // touches.
    for (const Case& c : {Case{5000, 0.5, 1000}, Case{5000, 0.01, 300}, Case{300, 0.01, 300}, Case{200, 0.9, 200},
                          Case{1500, 0.5, 750}}) {
        SCOPED_TRACE(c.soldiers);
        EXPECT_EQ(CSpriteThunderAction::LossOf(c.soldiers, c.coefficient), c.loss);
    }
}

TEST_F(BattleEvents, ThunderNeverConfusesArmyTypeEightAndAFallenUnitShakesItsSide)
{
    // Five targets are asked for and just three units exist, so each of them is struck and the
    // type 8 unit cannot escape the confusion by luck. The coefficient of 1 costs 2000 soldiers
    // where there are that many.
    skills({{9, R"("Parmar0": 1, "Parmar2": 1, "Parmar3": 5, "Parmar4": 2000, "Parmar5": 0)"}});
    layer->m_playerLeaderUnit = unitOf(kSideFirst, 1, 2, 2);
    memberOf(layer->m_playerLeaderUnit)->soldiers = 10000;
    CBattleUnit* eight = unitOf(kSideSecond, 8, 5, 5);
    CBattleUnit* plain = unitOf(kSideSecond, 1, 6, 5);
    CBattleUnit* weak = unitOf(kSideSecond, 1, 7, 5);
    // With 1500 soldiers the loss is min(2000, 1500) = 1500, so this unit falls, while the two
    // with 5000 keep 3000.
    memberOf(weak)->soldiers = 1500;
    CRedSpriteThunderAction thunder;
    ASSERT_EQ(thunder.Struck().size(), 3u);
    // Read before the action runs, since the morale wave for the fallen unit is part of the same
    // action.
    const int moraleBefore = memberOf(layer->m_playerLeaderUnit)->morale;
    ASSERT_GT(run(thunder, layer), 0);
    EXPECT_FALSE(eight->HasBuff(kBuffChaos));
    EXPECT_TRUE(plain->HasBuff(kBuffChaos)) << "the confusion roll of 1 always lands";
    // Confusion also marks the unit as having acted.
    EXPECT_EQ(plain->m_acted, 1);
    EXPECT_EQ(illustrations.shown, std::vector<int>{54}) << "the fallen unit is shown";
    EXPECT_EQ(memberOf(layer->m_playerLeaderUnit)->morale, moraleBefore + 3) << "one lost unit: +3";
    EXPECT_EQ(layer->m_roundWords.thunderLoss, 0) << "the wave clears the event's counts";
}

TEST_F(BattleEvents, FireEventsBurnTheTilesOfTheStruckSideOnly)
{
    layer->m_todayWeather = 0;
    CBattleUnit* own = unitOf(kSideFirst, 1, 3, 3);
    CBattleUnit* enemy = unitOf(kSideSecond, 1, 8, 8);
    // The enemy has to outlive the first burn, because its tile is read through enemy->m_tile
    // after the action is done.
    memberOf(enemy)->soldiers = 100000;
    CRedSpriteBeFiredAction red;
    ASSERT_EQ(red.Tiles(), std::vector<CMapTile*>{enemy->m_tile});
    ASSERT_GT(run(red, layer), 1);
    ASSERT_NE(enemy->m_tile->buff, nullptr);
    EXPECT_EQ(enemy->m_tile->buff->m_type, kBuffFire);
    EXPECT_EQ(own->m_tile->buff, nullptr);
    EXPECT_LT(memberOf(enemy)->soldiers, 100000) << "the fire burns at once";
    // The weather is set before the next action is built, as the tiles are chosen in the
    // constructor. A unit of the first side still stands on the map, so the empty list comes from
    // the weather.
    layer->m_todayWeather = 4;
    CBlueSpriteBeFiredAction blue;
    EXPECT_TRUE(blue.Tiles().empty()) << "nothing burns in a rainstorm";
}

TEST_F(BattleEvents, TheXuanWuWaterTrapHurtsWhoeverStandsOnItsTiles)
{
    // Four tiles and a loss of 700: each unit hit goes from 5000 to 4300.
    skills({{126, R"("Parmar0": 1, "Parmar1": 4, "Parmar2": 700)"}});
    CBattleUnit* caster = unitOf(kSideSecond, 1, 10, 10);
    // No caster is handed to the action, so this unit must be on the map with its general set
    // before the action is constructed.
    memberOf(caster)->generalId = 9620;
    CBattleUnit* own = unitOf(kSideFirst, 1, 11, 10);
    CBattleUnit* ally = unitOf(kSideSecond, 1, 9, 10);
    // With this unit and the next, each of the four neighbouring tiles is occupied, two by either
    // side.
    unitOf(kSideFirst, 1, 10, 11);
    unitOf(kSideSecond, 1, 10, 9);
    CXuanWuTZSLBAction water;
    ASSERT_EQ(water.Tiles().size(), 4u) << "the four tiles next to the caster, never its own";
    ASSERT_GT(run(water, layer), 0);
    EXPECT_EQ(memberOf(own)->soldiers, 4300);
    EXPECT_EQ(memberOf(ally)->soldiers, 4300) << "the caster's own side is hurt as well";
    EXPECT_EQ(memberOf(caster)->soldiers, 5000);
}

TEST_F(BattleEvents, AccidentDeathsShakeTheirSideOnlyWhenThereWereAny)
{
    CBattleUnit* own = unitOf(kSideFirst, 1, 3, 3);
    CBattleUnit* enemy = unitOf(kSideSecond, 1, 8, 8);
    memberOf(own)->morale = memberOf(enemy)->morale = 60;
    // No deaths are recorded yet. This run must also leave both morales at 60, or the values
    // checked after the second run would not come out.
    CRedAccidentDeadSprite none;
    ASSERT_GT(run(none, layer), 0);
    EXPECT_TRUE(illustrations.shown.empty());
    // Four deaths at 3 morale each make 12: the struck side falls from 60 to 48 and the other
    // rises to 72. The count is set before the second action is constructed.
    layer->m_roundWords.accidentDeaths[0] = 4;
    CRedAccidentDeadSprite four;
    ASSERT_GT(run(four, layer), 0);
    EXPECT_EQ(illustrations.shown, std::vector<int>{54});
    EXPECT_EQ(memberOf(own)->morale, 48);
    EXPECT_EQ(memberOf(enemy)->morale, 72);
}

// ---- the opening address

TEST_F(BattleEvents, TheOpeningGainFollowsTheCommandersMilitaryAptitude)
{
    struct Case {
        int aptitude;
        int gain;
    };
    // The cases fit (aptitude - 40) / 5 rounded down, with a least gain of 3. 64 gives 24 / 5 = 4,
    // 59 gives 19 / 5 = 3, and 0 would be negative and so takes the 3. At 120 the gain is 16, so
    // no upper limit shows at 10.
    for (const Case& c : {Case{90, 10}, Case{64, 4}, Case{60, 4}, Case{59, 3}, Case{0, 3}, Case{120, 16}})
        EXPECT_EQ(COpeninginSpiration::GainFor(c.aptitude), c.gain) << c.aptitude;
}

TEST_F(BattleEvents, TheOpeningAddressRaisesEachSidesFightingUnitsByItsCommandersGain)
{
    CBattleUnit* ownLead = commander(kSideFirst, 1, 2, 2);
    CBattleUnit* enemyLead = commander(kSideSecond, 1, 20, 20);
    CBattleUnit* ownUnit = unitOf(kSideFirst, 1, 3, 2);
    CBattleUnit* capped = unitOf(kSideFirst, 1, 4, 2);
    CBattleUnit* fourth = unitOf(kSideFirst, 1, 5, 2);
    fourth->m_armyClass = 4;
    CBattleUnit* enemyUnit = unitOf(kSideSecond, 1, 19, 20);
    // The table is keyed by general id, not by unit, so the entry is made through the unit's main
    // general.
    aptitudes()[ownLead->MainGeneralId()] = 90;
    aptitudes()[enemyLead->MainGeneralId()] = 60;
    for (CBattleUnit* unit : {ownLead, enemyLead, ownUnit, fourth, enemyUnit})
        memberOf(unit)->morale = 50;
    memberOf(capped)->morale = 115;

    COpeninginSpiration opening;
    // Start is called by hand so that the gains can be read before a step gives them out. The
    // single illustration recorded below shows that stepping afterwards does not open the address
    // a second time.
    opening.Start();
    EXPECT_EQ(opening.Gain(kSideFirst), 10);
    EXPECT_EQ(opening.Gain(kSideSecond), 4);
    ASSERT_GT(run(opening, layer), 1) << "it waits after the morale is given";
    EXPECT_EQ(illustrations.shown, std::vector<int>{COpeninginSpiration::kIllustration});
    EXPECT_EQ(memberOf(ownLead)->morale, 60);
    EXPECT_EQ(memberOf(ownUnit)->morale, 60);
    EXPECT_EQ(memberOf(capped)->morale, 120) << "115 + 10 stops at 120";
    EXPECT_EQ(memberOf(fourth)->morale, 50) << "army class 4 is not addressed";
    EXPECT_EQ(memberOf(enemyLead)->morale, 54);
    EXPECT_EQ(memberOf(enemyUnit)->morale, 54);
}

TEST_F(BattleEvents, WithoutAPlayerCommanderTheOpeningShowsNothingAndGivesItsMoraleAtOnce)
{
    CBattleUnit* own = unitOf(kSideFirst, 1, 2, 2);
    CBattleUnit* enemyLead = commander(kSideSecond, 1, 20, 20);
    aptitudes()[enemyLead->MainGeneralId()] = 90;
    memberOf(own)->morale = memberOf(enemyLead)->morale = 50;
    COpeninginSpiration opening;
    opening.Start();
    EXPECT_FALSE(opening.HasSpeaker());
    // The step returns 0, so the action is not yet done, but the morale has already been given.
    // With a speaker it would come after the picture.
    EXPECT_EQ(opening.Step(layer, 0.0f), 0);
    EXPECT_EQ(memberOf(own)->morale, 50) << "a side without a commander gains 0";
    EXPECT_EQ(memberOf(enemyLead)->morale, 60) << "applied on the first step";
    EXPECT_TRUE(illustrations.shown.empty());
}

TEST_F(BattleEvents, OnTheShippedTablesTheOpeningSpeechNamesItsSpeaker)
{
    CBattleUnit* lead = commander(kSideFirst, 1, 2, 2);
    // getGeneral finds him because commander() has put him into his slot.
    CGeneral* general = CGeneralManager::getInstance()->getGeneral(lead->MainGeneralId());
    ASSERT_NE(general, nullptr);
    const std::string surname = general->strsurname;
    const std::string name = general->strname;
    // Fixed names let the caption be checked without knowing whom the pool supplied. His own names
    // are kept above and written back once the speech is over.
    general->strsurname = "Harl";
    general->strname = "Vessen";
    COpeninginSpiration opening;
    ASSERT_GT(run(opening, layer), 0);
    general->strsurname = surname;
    general->strname = name;
    // The literal pins the picture's number, where the earlier test compares with kIllustration
    // and would follow a change of the constant.
    ASSERT_EQ(illustrations.shown, std::vector<int>{19});
    ASSERT_FALSE(illustrations.captions.empty());
    EXPECT_NE(illustrations.captions[0].find("Harl Vessen"), std::string::npos) << illustrations.captions[0];
    EXPECT_NE(illustrations.captions[0].find(CLanguageManager::getInstance()->getText(3025)), std::string::npos);
}

// ---- morale waves

TEST_F(BattleEvents, AMoraleWaveShakesTheStruckSideByItsCountAndCheersTheOthers)
{
    struct Case {
        int count;
        int loss;
        int gain;
    };
    CBattleUnit* struck = unitOf(kSideSecond, 1, 3, 3);
    CBattleUnit* other = unitOf(kSideFirst, 1, 6, 6);
    CBattleUnit* neutral = unitOf(kSideNeutral, 1, 9, 9);
    CBattleUnit* fourth = unitOf(kSideFirst, 1, 7, 7);
    fourth->m_armyClass = 4;
    CBattleUnit* fiftyOne = unitOf(kSideFirst, 1, 8, 8);
    // The unit is made as type 1 and changed afterwards. Type 51 is left out of the wave just as
    // army class 4 is, although both units belong to a side that is cheered.
    fiftyOne->m_armyType = 51;
    // Loss and gain are 3 for each lost unit, and a count of 0 works like 1. At 20 the struck side
    // loses the full 60 and drops to 0, but the others gain 3 and not 60. The morale limit of 120
    // does not explain that, as 60 + 60 would just reach it.
    for (const Case& c : {Case{0, -3, 3}, Case{1, -3, 3}, Case{4, -12, 12}, Case{20, -60, 3}}) {
        SCOPED_TRACE(c.count);
        // Each case starts again from 60, since the wave before it has moved the morale of the
        // same units.
        for (CBattleUnit* unit : {struck, other, neutral, fourth, fiftyOne})
            memberOf(unit)->morale = 60;
        CAOEMoraleAction wave(CAOEMoraleAction::EMode::Run, kSideSecond, c.count);
        ASSERT_GT(run(wave, layer), 1) << "it waits a moment after the change";
        EXPECT_EQ(memberOf(struck)->morale, 60 + c.loss);
        EXPECT_EQ(memberOf(other)->morale, 60 + c.gain);
        EXPECT_EQ(memberOf(neutral)->morale, 60 + c.gain) << "neutral units count as another side";
        EXPECT_EQ(memberOf(fourth)->morale, 60);
        EXPECT_EQ(memberOf(fiftyOne)->morale, 60);
    }
}

TEST_F(BattleEvents, ACheerPassesOverAlliedForces)
{
    CBattleUnit* main = unitOf(kSideFirst, 1, 3, 3);
    CBattleUnit* allied = unitOf(kSideFirst, 1, 4, 3);
    // A nonzero ally group sets the unit apart from the main force even though its side is the
    // same.
    allied->m_allyGroup = 2;
    memberOf(main)->morale = memberOf(allied)->morale = 50;
    // In Cheer mode the last argument is the morale itself, not a count of lost units: 50 + 7 =
    // 57.
    CAOEMoraleAction cheer(CAOEMoraleAction::EMode::Cheer, kSideFirst, 7);
    ASSERT_GT(run(cheer, layer), 0);
    EXPECT_EQ(memberOf(main)->morale, 57);
    EXPECT_EQ(memberOf(allied)->morale, 50);
}

// ---- the commands

TEST_F(BattleEvents, AppointingAUnitThatHasActedTogglesWithoutAMove)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 5, 5);
    unit->m_acted = 1;
    layer->SetSelectedUnit(unit);
    CAppointAction appoint;
    // A target is given on purpose: a unit that has acted must ignore it and stay on its tile.
    appoint.SetTargetTile(grid->GetTile(9, 9));
    EXPECT_EQ(appoint.Run(layer, 0.0f), IRoundAction::kDone);
    EXPECT_TRUE(unit->HasBuff(kBuffAppoint));
    EXPECT_EQ(unit->m_appointMark, 1);
    EXPECT_EQ(unit->m_tile, grid->GetTile(5, 5)) << "no move";
    // The second action gets no target tile. It needs none, because the appointment is simply
    // taken back.
    CAppointAction again;
    EXPECT_EQ(again.Run(layer, 0.0f), IRoundAction::kDone);
    EXPECT_FALSE(unit->HasBuff(kBuffAppoint)) << "a second appointment takes the unit back";
}

TEST_F(BattleEvents, ADismountedUnitKeepsEveryBuffAndSkillAndTheOldOneIsGone)
{
    CBattleUnit* rider = unitOf(kSideFirst, 13, 5, 5);
    ASSERT_TRUE((new CPoisoningBuff(grid))->Attach(rider));
    ASSERT_TRUE((new CFearBuff(grid))->Attach(rider));
    auto* skill = new CSpecialSkill(7);
    rider->addSpecialSkill(skill);
    rider->m_skillCounter = 2;
    memberOf(rider)->energy = 37;
    // The link follows the unit's life. After the dismount rider is a dangling pointer that may be
    // compared but not read, so the link is what proves the old unit gone.
    CUnitLink toOld(rider);
    layer->SetSelectedUnit(rider);
    // DismountUnit replaces the pointer it is given, so it needs a variable of the base type;
    // afterwards that variable names the new unit.
    CMapSprite* unit = rider;
    layer->DismountUnit(unit);
    ASSERT_NE(unit, rider);
    EXPECT_EQ(toOld.Get(), nullptr) << "links to the old unit read null";
    EXPECT_TRUE(unit->HasBuff(kBuffPoisoning));
    EXPECT_TRUE(unit->HasBuff(kBuffFear));
    // A buff that is carried over must point at its new unit, or its effects would still go to the
    // deleted one.
    EXPECT_EQ(unit->GetBuff(kBuffFear)->Owner(), unit);
    EXPECT_TRUE(unit->HasSpecialSkill(7));
    EXPECT_EQ(unit->m_skillCounter, 2);
    EXPECT_EQ(memberOf(unit)->energy, 37) << "the energy survives the new unit's set-up";
    EXPECT_EQ(layer->SelectedUnit(), unit);
    EXPECT_EQ(grid->GetTile(5, 5)->unit, unit);
}

TEST_F(BattleEvents, TheRoundPartsGiveTheCommandsAndEventsTheirRealActions)
{
    CUnitRoundParts parts;
    CBattleUnit* unit = unitOf(kSideFirst, 1, 5, 5);
    ASSERT_TRUE((new CHideBuff(grid))->Attach(unit));
    layer->SetSelectedUnit(unit);
    TRoundActionArgs args;
    args.unit = unit;
    args.tile = unit->m_tile; // the unit stays where it is: the move arrives at once
    std::unique_ptr<IRoundAction> escape = parts.CreateAction(ERoundAction::UnitEscape, layer, args);
    ASSERT_NE(dynamic_cast<CEscapearAction*>(escape.get()), nullptr);
    int frame = 0;
    // The action, the global clock and the layer advance together by 0.05, since the escape
    // includes a move that the layer carries out. The bound of 2000 frames keeps a stuck action
    // from hanging the test.
    for (; frame < 2000 && escape->Step(layer, 0.05f) != IRoundAction::kDone; ++frame) {
        CGlobalNode::getInstance()->update(0.05f);
        layer->Update(0.05f);
    }
    ASSERT_LT(frame, 2000);
    EXPECT_EQ(unit->m_moveState, 7);
    EXPECT_TRUE(unit->HasBuff(kBuffEscape));
    EXPECT_FALSE(unit->HasBuff(kBuffHidden)) << "a fleeing unit comes out of hiding";

    args.tile = grid->GetTile(7, 7);
    std::unique_ptr<IRoundAction> appoint = parts.CreateAction(ERoundAction::UnitAppoint, layer, args);
    ASSERT_NE(dynamic_cast<CAppointAction*>(appoint.get()), nullptr);
    // The action is a temporary that is destroyed when the check ends, so nothing but its type can
    // be examined.
    ASSERT_NE(dynamic_cast<CDismountChangeAction*>(parts.CreateAction(ERoundAction::UnitDismount, layer, args).get()),
              nullptr);
    // The opening and the events around the turns need no unit or tile, hence the empty arguments.
    ASSERT_NE(dynamic_cast<COpeninginSpiration*>(parts.CreateAction(ERoundAction::Opening, layer, {}).get()), nullptr);
    ASSERT_NE(dynamic_cast<CRedSpriteThunderAction*>(parts.CreateAction(ERoundAction::RedThunder, layer, {}).get()),
              nullptr);
    ASSERT_NE(dynamic_cast<CSpriteTalkingAction*>(parts.CreateAction(ERoundAction::Talk, layer, {}).get()), nullptr);
}

TEST_F(BattleEvents, TheTalkPauseWaitsTwoSecondsOnceWhenTheProgramAsksForNoMore)
{
    CSpriteTalkingAction talk;
    talk.SetDefaultDelay();
    // The first step starts the wait. The steps pass a time of 0, so the two seconds are measured
    // on the global clock: 1.99 is too early and 1.99 + 0.02 = 2.01 is enough.
    EXPECT_EQ(talk.Step(layer, 0.0f), 0);
    CGlobalNode::getInstance()->update(1.99f);
    EXPECT_EQ(talk.Step(layer, 0.0f), 0);
    CGlobalNode::getInstance()->update(0.02f);
    EXPECT_EQ(talk.Step(layer, 0.0f), IRoundAction::kDone);
}
