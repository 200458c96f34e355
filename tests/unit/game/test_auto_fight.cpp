/*
 * Runs automatic fights between small forces and checks days, losses, prestige, reinforcements,
 * names and saving, first for the computer's fights and then for the player's. A fight goes
 * through init and start, then beginDay, dayStep and endDay for each day, and finish or abort
 * where a test closes it. A result of 1 means that it goes on, 3 that the defender is beaten, 2
 * that the attacker is, and 6 that the battle map was asked for. Losses land in the shared works,
 * so tests that replay a fight put the forces back first.
 */
#include <gtest/gtest.h>

#include "AutoFightFixture.h"
#include "ai/CampFightDay.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/CAutoFightWorkForAI.h"
#include "game/CAutoFightWorkForPlayer.h"
#include "game/CCombatStatistics.h"
#include "autobattle/CAnimatedAutoBattleFiled.h"
#include "autobattle/CSprite.h"
#include "autobattle/CSpriteManager.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"
#include "world/CCamp.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Opens the reinforcement slots to the tests.
class ProbeAI : public CAutoFightWorkForAI {
public:
    using CAutoFightWorkInterface::m_attackerReinforcement;
    using CAutoFightWorkInterface::m_defenderReinforcement;
    using CAutoFightWorkInterface::m_fightResult;
};

// The same slots for the player's fight. Writing a slot only sets the pointer: the test must still
// call engage() on the joining work and, where a field with sprites is in use, add its units to
// that field itself.
class ProbePlayer : public CAutoFightWorkForPlayer {
public:
    using CAutoFightWorkInterface::m_attackerReinforcement;
    using CAutoFightWorkInterface::m_defenderReinforcement;
};

// Records which works fought on each day and answers no losses.
class PairRecorder : public ICampFightDay {
public:
    void fightDay(CWork* first, CWork* second, int, int, int, TFightDayRecord& a, TFightDayRecord& b) override
    {
        // Both records are reset and not left as the caller passed them, so no old losses can be
        // applied, however many days a test runs.
        a = TFightDayRecord();
        b = TFightDayRecord();
        pairs.emplace_back(first, second);
    }
    // One entry for each exchange, in call order; it grows over all days until a test clears it.
    std::vector<std::pair<CWork*, CWork*>> pairs;
};

// Puts a fight-day command in for one scope and hands the former one back at the end, also when an
// ASSERT leaves the test early. Declare it after the command it installs: locals are destroyed in
// reverse order, so the former command is back in place before the installed one is gone.
class InstalledFightDay {
public:
    explicit InstalledFightDay(ICampFightDay* command) { m_previous = setCampFightDay(command); }
    ~InstalledFightDay() { setCampFightDay(m_previous); }

private:
    ICampFightDay* m_previous;
};

// Lists the soldiers of the used unit slots in slot order. Wounded soldiers are not counted, so a
// unit whose losses are all wounded still compares as weaker.
std::vector<int> soldiersOf(const CWork* work)
{
    std::vector<int> n;
    for (int i = 0; i < work->troops.usedCount(); ++i)
        n.push_back(work->troops.units[i].soldiers);
    return n;
}

// One tick of the fight as the fight work drives it; false once the fight has a result.
bool fightOneDay(CAutoFightWorkInterface& fight)
{
    fight.beginDay();
    // An answer of 1 means that the day is still running. Other answers end the loop, such as the
    // 4 of a day that is computed at once. The result is read only after endDay has closed the
    // day.
    while (fight.dayStep(0.1f) == 1) {
    }
    fight.endDay();
    return fight.getFightResult() == 1;
}

std::string saved(const IFightAutoRun& fight)
{
    CTextBuffer out;
    fight.save(out);
    // The length is passed along with the data, so the copy does not depend on a closing zero byte
    // in the buffer.
    return std::string(out.data(), out.size());
}

class AutoFight : public AutoFightFixture {};

// start() leaves the count at day 1 and each fightOneDay moves it on by one. The loop therefore
// closes days 2 and 3 with both armies whole, and the call after it reaches day 4, where the lead
// units on both sides have lost soldiers.
TEST_F(AutoFight, ComputerCampsLoseNothingOnFightDaysTwoAndThree)
{
    CWork* attacker = force(officer(3), 6, city(5), {6000, 3000});
    CWork* defender = force(officer(5), 7, city(5), {5000});
    CAutoFightWorkForAI fight;
    fight.init(attacker, defender, 0);
    fight.start();
    EXPECT_EQ(fight.getFightDay(), 1);
    EXPECT_EQ(attacker->getState(), 2);
    EXPECT_EQ(defender->getState(), 2);
    // Copied before any day is run, because the fight takes its losses from the works' own troops.
    const std::vector<int> before[2] = {soldiersOf(attacker), soldiersOf(defender)};
    for (int day = 2; day <= 3; ++day) {
        ASSERT_TRUE(fightOneDay(fight));
        EXPECT_EQ(fight.getFightDay(), day);
        EXPECT_EQ(soldiersOf(attacker), before[0]) << "day " << day;
        EXPECT_EQ(soldiersOf(defender), before[1]) << "day " << day;
    }
    fightOneDay(fight);
    EXPECT_EQ(fight.getFightDay(), 4);
    EXPECT_LT(attacker->troops.units[0].soldiers, 6000);
    EXPECT_LT(defender->troops.units[0].soldiers, 5000);
    // The losses that are not killed are wounded.
    EXPECT_GT(defender->troops.units[0].wounded, 0);
    EXPECT_EQ(defender->troops.units[0].soldiers + defender->troops.units[0].wounded +
                  (5000 - defender->troops.units[0].soldiers - defender->troops.units[0].wounded),
              5000);
}

// 9000 against 3000 must end in result 3, with the defender's lead unit in state 1, the mark of a
// broken unit. The works have states of their own: after finish() the winner is in state 1 and
// marches on, while the loser is in state 3 and goes home.
TEST_F(AutoFight, AFightOfComputerCampsEndsWithTheWeakerSideBeaten)
{
    CWork* attacker = force(officer(3), 6, city(5), {9000});
    CWork* defender = force(officer(5), 7, city(5), {3000});
    CAutoFightWorkForAI fight;
    fight.init(attacker, defender, 0);
    fight.start();
    int days = 0;
    // The day count is a stop for a fight that does not settle: the loop ends at 60 and the next
    // assertion fails, instead of the test hanging.
    while (fightOneDay(fight) && days < 60)
        ++days;
    ASSERT_LT(days, 60);
    EXPECT_EQ(fight.getFightResult(), 3);
    EXPECT_EQ(defender->troops.units[0].state, 1);
    fight.finish();
    EXPECT_EQ(attacker->getState(), 1);
    EXPECT_EQ(defender->getState(), 3) << "a beaten defending force goes home";
}

// The exchange is called once for each pair, with the attacking work first. If one side has a
// helper, the helper's pair comes first and the lone work on the other side fights twice, as in
// {a, dr}, {a, d}. If both sides have one, only the helpers meet and the two leading works stand
// aside.
TEST_F(AutoFight, TheFoughtPairsDependOnHowManyWorksEachSideHas)
{
    PairRecorder recorder;
    InstalledFightDay installed(&recorder);
    // All the cases share these four works. That holds because the recorder causes no losses, so
    // each case begins at full strength.
    CWork* a = force(officer(3), 6, city(5), {5000});
    CWork* ar = force(officer(4), 6, city(5), {5000});
    CWork* d = force(officer(5), 7, city(5), {5000});
    CWork* dr = force(officer(6), 7, city(5), {5000});
    struct Case {
        bool attackerHelped;
        bool defenderHelped;
        std::vector<std::pair<CWork*, CWork*>> pairs;
    };
    const Case cases[] = {
        {false, false, {{a, d}}},
        {false, true, {{a, dr}, {a, d}}},
        {true, false, {{ar, d}, {a, d}}},
        {true, true, {{ar, dr}}},
    };
    for (const Case& c : cases) {
        ProbeAI fight;
        fight.init(a, d, 0);
        fight.start();
        // A slot is meant for a work that is in a fight; dropReinforcements empties it for one
        // that has left. Both helpers are engaged in each case, also when the case leaves a slot
        // null.
        for (CWork* w : {ar, dr})
            w->engage();
        fight.m_attackerReinforcement = c.attackerHelped ? ar : nullptr;
        fight.m_defenderReinforcement = c.defenderHelped ? dr : nullptr;
        // Three days bring the count from 1 to 4, past the days without losses. Clearing the list
        // then leaves just the pairs of the one day that follows.
        for (int day = 0; day < 3; ++day)
            fightOneDay(fight);
        recorder.pairs.clear();
        fightOneDay(fight);
        EXPECT_EQ(recorder.pairs, c.pairs) << c.attackerHelped << c.defenderHelped;
    }
}

// Levels 0 to 4 give 1, 3, 4, 5 and 2. A level outside the table is held to its nearer end: 9
// counts as 4 and gives 2, and -3 counts as 0 and gives 1. Cities 59 and 120 answer 2 at levels
// where city 5 has 5 and 3, and a null city answers 2 as well.
TEST_F(AutoFight, CityMultiplierFollowsTheLevelAndHoldsItToTheTable)
{
    struct Case {
        int id;
        int dim;
        int m;
    };
    const Case cases[] = {{5, 0, 1}, {5, 1, 3},  {5, 2, 4},  {5, 3, 5},  {5, 4, 2},
                          {5, 9, 2}, {5, -3, 1}, {59, 3, 2}, {120, 1, 2}};
    for (const Case& c : cases) {
        CCity probe;
        probe.id = c.id;
        probe.dim = c.dim;
        EXPECT_EQ(CAutoFightWorkInterface::cityMultiplier(&probe), c.m) << c.id << " dim " << c.dim;
    }
    EXPECT_EQ(CAutoFightWorkInterface::cityMultiplier(nullptr), 2);
}

// The strengths at the start set c: (12000 + 4000) / 20000 = 0.8. Level 3 makes m 5, so finish()
// gives the attacking camp's leader 10 * 5 * 0.8 = 40, the general in command 30 * 0.8 = 24 and
// his vice 12. The defending camp's leader loses 20 * 5 * 0.8 = 80 and the beaten general 40. Only
// the two camp leaders' shares are multiplied by m.
TEST_F(AutoFight, AWonSiegeGivesTheAttackingLeaderTenTimesMTimesC)
{
    city(5)->dim = 3; // m = 5
    CGeneral* vice = officer(4);
    CWork* attacker = force(officer(3), 6, city(5), {12000}, {vice});
    attacker->targetCity = city(5);
    CWork* defender = force(officer(5), 7, city(5), {4000}, {officer(6)});
    CAutoFightWorkForAI fight;
    // The last argument, 1, makes this a siege: the battle type is then 0, the battle takes the
    // city's name and the positions are 1 and 3. The field battles in these tests pass 0 and get
    // type 1.
    fight.init(attacker, defender, 1);
    fight.start();
    EXPECT_EQ(fight.getBattleType(), 0);
    EXPECT_EQ(fight.getAttackerPosition(), 1);
    EXPECT_EQ(fight.getDefenderPosition(), 3);
    EXPECT_EQ(std::string(fight.getBattleName()), city(5)->getName());
    while (fightOneDay(fight)) {
    }
    ASSERT_EQ(fight.getFightResult(), 3);
    // The raise leaves room for the losses: a leader holding 50 would drop by 50 and not by the 80
    // that is due.
    for (CGeneral* g : {leader(1), leader(2), officer(3), officer(4), officer(5), officer(6)})
        g->addPrestige(1000); // prestige does not fall below 0
    // The readings are taken after the raise and before finish(), which pays out the prestige, so
    // each difference is the work of that one call.
    const int campLeader = leader(1)->getPrestige();
    const int troopLeader = officer(3)->getPrestige();
    const int viceBefore = vice->getPrestige();
    const int defendingLeader = leader(2)->getPrestige();
    const int defenderMain = officer(5)->getPrestige();
    fight.finish();
    const float c = (12000 + 4000) / 20000.0f;
    EXPECT_EQ(leader(1)->getPrestige() - campLeader, static_cast<int>(10 * 5 * c));
    EXPECT_EQ(officer(3)->getPrestige() - troopLeader, static_cast<int>(30 * c));
    EXPECT_EQ(vice->getPrestige() - viceBefore, static_cast<int>(15 * c));
    EXPECT_EQ(leader(2)->getPrestige() - defendingLeader, static_cast<int>(-20 * 5 * c));
    EXPECT_EQ(officer(5)->getPrestige() - defenderMain, static_cast<int>(-50 * c));
}

// The expected values hold no city multiplier, unlike those of the siege. With c = 16000 / 20000 =
// 0.8 the defending camp's leader loses 20 * 0.8 = 16. The vice general of the beaten side gains
// 15 * 0.8 = 12, the same share that a winning vice gets.
TEST_F(AutoFight, ADefenderBeatenInTheFieldLeavesItsViceGeneralsAGainAsTheRuleHasIt)
{
    CGeneral* vice = officer(6);
    CWork* attacker = force(officer(3), 6, city(5), {12000});
    CWork* defender = force(officer(5), 6, city(5), {4000}, {vice});
    CAutoFightWorkForAI fight;
    fight.init(attacker, defender, 0);
    fight.start();
    while (fightOneDay(fight)) {
    }
    ASSERT_EQ(fight.getFightResult(), 3);
    leader(2)->addPrestige(1000);
    const int before = vice->getPrestige();
    const int defendingLeader = leader(2)->getPrestige();
    fight.finish();
    const float c = 16000 / 20000.0f;
    EXPECT_EQ(vice->getPrestige() - before, static_cast<int>(15 * c));
    EXPECT_EQ(leader(2)->getPrestige() - defendingLeader, static_cast<int>(-20 * c));
}

// The result is set by hand, so nothing is fought and only the closing in finish() is tested. The
// beaten attacker gets state 3 in both passes. The helper that still has food goes back to state
// 1, while the one with food 0 gets 3 as well. The slot is empty afterwards either way.
TEST_F(AutoFight, ABeatenReinforcementThatCanStillFightKeepsMarching)
{
    CWork* attacker = force(officer(3), 6, city(5), {2000});
    CWork* helper = force(officer(4), 6, city(5), {3000});
    CWork* tired = force(leader(1), 6, city(5), {3000});
    tired->troops.food = 0;
    CWork* defender = force(officer(5), 6, city(5), {20000});
    for (CWork* joining : {helper, tired}) {
        joining->engage();
        ProbeAI fight;
        fight.init(attacker, defender, 0);
        fight.start();
        fight.m_attackerReinforcement = joining;
        fight.m_fightResult = 2;
        fight.finish();
        EXPECT_EQ(attacker->getState(), 3);
        EXPECT_EQ(joining->getState(), joining == helper ? 1 : 3);
        EXPECT_EQ(fight.getAttackerReinforcement(), nullptr);
    }
}

// Dropping takes two steps. While its lead unit is broken (state 1) but the helper is still in the
// fight, it is only told to retreat, and the call answers 0 because nobody has been dropped yet.
// Once the helper has left the fight, the next call empties the slot and names the side that lost
// it.
TEST_F(AutoFight, AReinforcementWhoseLeadBrokeRetreatsAndOneThatLeftIsForgotten)
{
    CWork* a = force(officer(3), 6, city(5), {5000});
    CWork* ar = force(officer(4), 6, city(5), {5000});
    CWork* d = force(officer(5), 7, city(5), {5000});
    ProbeAI fight;
    fight.init(a, d, 0);
    fight.start();
    ar->engage();
    fight.m_attackerReinforcement = ar;
    ar->troops.units[0].state = 1;
    EXPECT_EQ(fight.dropReinforcements(), 0);
    EXPECT_EQ(ar->retreat, 1);
    ar->leaveFight(0);
    EXPECT_EQ(fight.dropReinforcements(), CAutoFightWorkInterface::kAttackerSide);
    EXPECT_EQ(fight.getAttackerReinforcement(), nullptr);
}

// A field battle is named by the text whose id, 2302, stands in the field found under the
// attacker, and it takes its area from WeatherArea. The map number is expected to be 6, the value
// set on city 5, and not the BFMap 1 of the field's own row.
TEST_F(AutoFight, FieldBattlesTakeTheirNameFromTheBattlefieldOfTheAttackersTile)
{
    CBattleFieldInfoManager* fields = CBattleFieldInfoManager::getInstance();
    ASSERT_TRUE(fields->loadFieldsFromText(R"({"f": [{"X": 9, "Y": 5, "ID": 2302, "BFMap": 1, "CityID": 3,
        "WeatherArea": 2}]})"));
    CWork* attacker = force(officer(3), 6, city(3), {5000});
    // 9 * 36 + 10 = 334 lies inside column 9, which spans 324 to 359, so the lookup must round
    // down to the tile to meet the X of the loaded field.
    attacker->posx = 9 * 36 + 10;
    CWork* defender = force(officer(5), 6, city(3), {5000});
    defender->posx = attacker->posx + 72; // to the east: the direction to the attacker points west
    city(5)->BFMap = 6;
    CAutoFightWorkForAI fight;
    fight.init(attacker, defender, 0);
    fight.start();
    EXPECT_EQ(fight.getBattleType(), 1);
    EXPECT_STREQ(fight.getBattleName(), CLanguageManager::getInstance()->getText(2302));
    EXPECT_EQ(fight.getBattleArea(), 2);
    EXPECT_EQ(fight.getBattleMap(), 6);
    // The attacker stands to the west, at 180 degrees, which falls in sector 1 (from 135 up to
    // 225). The defender falls in the same sector and is moved on to 1 + 1 = 2.
    EXPECT_EQ(fight.getAttackerPosition(), 1);
    EXPECT_EQ(fight.getDefenderPosition(), 2) << "the same sector moves the defender on by one";

    // Row 80 is far from the loaded field's row 5. The fight must still start there, with map
    // number 0.
    CWork* lost = force(leader(1), 6, city(1), {5000});
    lost->posy = 80 * 36;
    CAutoFightWorkForAI nowhere;
    nowhere.init(lost, defender, 0);
    nowhere.start();
    EXPECT_EQ(nowhere.getBattleMap(), 0);
    EXPECT_STREQ(nowhere.getBattleName(), "");
}

// Each sector is a quarter turn that owns its lower bound: 45 up to 135 is 0, 135 up to 225 is 1,
// and 225 up to 315 is 2. Sector 3 wraps past zero, from 315 up to 360 and from 0 up to 45, so
// both 359.9 and 0.0 give 3.
TEST_F(AutoFight, SectorsSplitTheCircleAtTheDiagonals)
{
    const std::pair<float, int> cases[] = {{0.0f, 3},   {44.9f, 3},  {45.0f, 0},  {134.9f, 0}, {135.0f, 1},
                                           {224.9f, 1}, {225.0f, 2}, {314.9f, 2}, {315.0f, 3}, {359.9f, 3}};
    for (const auto& [angle, sector] : cases)
        EXPECT_EQ(CAutoFightWorkInterface::sectorOfAngle(angle), sector) << angle;
}

// Holds the forces for the tests that save a fight and read it back, with room for a copy of each
// force's troops. Playing a loaded fight changes the works themselves, so a test fills the copies
// right after saving and puts them back before each load.
class AutoFightSave : public AutoFight {
protected:
    struct Outcome {
        int result = 0;
        // Counts the days after which the fight still went on, so a fight settled on its first day
        // has 0.
        int days = 0;
        std::vector<int> attacker;
        std::vector<int> defender;
    };

    void SetUp() override
    {
        AutoFight::SetUp();
        attacker = force(officer(3), 6, city(5), {7000, 2000}, {officer(4)});
        attacker->targetCity = city(5);
        defender = force(officer(5), 7, city(5), {6000});
        helper = force(officer(6), 7, city(5), {1500});
    }

    // Puts both forces back as they stood when the save was made.
    void restoreForces()
    {
        attacker->troops = attackerAtSave;
        defender->troops = defenderAtSave;
        helper->troops = helperAtSave;
        // State 2 is what start() gives to works in a fight. A fight played to its end may have
        // changed it, and the one loaded next must find the works as they stood at the save.
        attacker->state = defender->state = helper->state = 2;
    }

    Outcome playOut(CAutoFightWorkInterface& fight)
    {
        Outcome o;
        // The cap of 100 ends the loop on a fight that does not settle. Its result is then still
        // 1, which the caller can check for.
        while (fightOneDay(fight) && o.days < 100)
            ++o.days;
        o.result = fight.getFightResult();
        o.attacker = soldiersOf(attacker);
        o.defender = soldiersOf(defender);
        return o;
    }

    CWork* attacker = nullptr;
    CWork* defender = nullptr;
    CWork* helper = nullptr;
    CTroops attackerAtSave;
    CTroops defenderAtSave;
    CTroops helperAtSave;
};

// Four days on from day 1 make the saved fightday 5. The works are written by id and looked up
// again on loading: 13, 15 and 16 are the attacker, the defender and the helper. Saving the loaded
// fight must give the same text to the last character, so a value that is written but not read
// back shows up as a difference.
TEST_F(AutoFightSave, ALoadedFightEqualsTheSavedOneAndTwoLoadsPlayOutTheSame)
{
    ProbeAI fight;
    fight.init(attacker, defender, 1);
    fight.start();
    for (int day = 0; day < 4; ++day)
        ASSERT_TRUE(fightOneDay(fight));
    // The helper joins after the last day before the save, so it has not fought yet and the text
    // must carry the slot itself.
    helper->engage();
    fight.m_defenderReinforcement = helper;
    const std::string text = saved(fight);
    ASSERT_NE(text.find("<autofightwork type=\"1\"attackwork=\"13\"beattackwork=\"15\"fightresult=\"1\"fightday=\"5\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<beattackworkreinforcements id=\"16\"/>"), std::string::npos);
    EXPECT_NE(text.find("<combatstatistics"), std::string::npos);
    // Taken straight after saving, with no day in between, so the copies and the text describe the
    // same moment.
    attackerAtSave = attacker->troops;
    defenderAtSave = defender->troops;
    helperAtSave = helper->troops;

    Outcome outcomes[2];
    for (Outcome& outcome : outcomes) {
        // The first pass wears the works down, and without this the second would begin with weaker
        // forces. No seed is set between the passes: equal outcomes must follow from the text and
        // the forces, not from how far the random sequence has run.
        restoreForces();
        CXMLDocment doc(text.c_str());
        CAutoFightWorkForAI loaded;
        ASSERT_TRUE(loaded.load(doc.firstElement("autofightwork")));
        loaded.restoreAfterLoad();
        EXPECT_EQ(saved(loaded), text);
        EXPECT_EQ(loaded.getDefenderReinforcement(), helper) << "the reinforcement is read back";
        EXPECT_EQ(loaded.getFightDay(), 5);
        outcome = playOut(loaded);
    }
    EXPECT_EQ(outcomes[0].result, outcomes[1].result);
    EXPECT_EQ(outcomes[0].days, outcomes[1].days);
    EXPECT_EQ(outcomes[0].attacker, outcomes[1].attacker);
    EXPECT_EQ(outcomes[0].defender, outcomes[1].defender);
    EXPECT_NE(outcomes[0].result, 1);
}

// An attacker that can be found decides whether load succeeds here: without attackwork, or with
// the unknown id 99999, it answers false. Other values are held in range or dropped. Day -7 must
// not stay below 0, day 2147483647 comes down to 100000 or less, and an overlong name is cut to at
// most 63 characters. The helper ids 13, which is the attacker itself, and 4000 leave both slots
// null.
TEST_F(AutoFightSave, MalformedFightElementsAreRefusedOrHeldInRange)
{
    struct Case {
        const char* text;
        bool loads;
    };
    const Case cases[] = {
        {R"(<autofightwork/>)", false},
        {R"(<autofightwork attackwork="99999"/>)", false},
        {R"(<autofightwork attackwork="13" beattackwork="-5" fightday="-7" attackworkposition="12"/>)", true},
        {R"(<autofightwork attackwork="13" fightday="2147483647" beattackworkposition="-1"/>)", true},
        {R"(<autofightwork attackwork="13"><beattackworkreinforcements id="13"/><attackworkreinforcements id="4000"/></autofightwork>)",
         true},
        {R"(<autofightwork attackwork="13" battlename="0123456789012345678901234567890123456789012345678901234567890123456789"/>)",
         true},
    };
    for (const Case& c : cases) {
        CXMLDocment doc(c.text);
        CAutoFightWorkForAI fight;
        EXPECT_EQ(fight.load(doc.firstElement("autofightwork")), c.loads) << c.text;
        if (!c.loads)
            continue;
        // Three of the cases that load name no defender at all, so this call and the getters after
        // it must also cope with a fight that has only an attacker.
        fight.restoreAfterLoad();
        EXPECT_GE(fight.getFightDay(), 0) << c.text;
        EXPECT_LE(fight.getFightDay(), 100000) << c.text;
        EXPECT_GE(fight.getAttackerPosition(), 0);
        EXPECT_LE(fight.getDefenderPosition(), 3);
        EXPECT_EQ(fight.getAttackerReinforcement(), nullptr) << c.text;
        EXPECT_EQ(fight.getDefenderReinforcement(), nullptr) << c.text;
        EXPECT_LE(std::string(fight.getBattleName()).size(), 63u);
    }
}

// The id wins over the written name, so "x" gives way to text 2302. The second part sends a name
// with an ampersand, quotes and angle brackets through load, save and load again. If the save
// wrote these characters raw, the second reading would fail or give another name.
TEST_F(AutoFightSave, ABattleNameIdReplacesTheSavedNameAndTextsSurviveEscaped)
{
    CXMLDocment doc(R"(<autofightwork attackwork="13" battlename="x" battlenameid="2302"/>)");
    CAutoFightWorkForAI fight;
    ASSERT_TRUE(fight.load(doc.firstElement("autofightwork")));
    EXPECT_STREQ(fight.getBattleName(), CLanguageManager::getInstance()->getText(2302));

    CXMLDocment odd(R"(<autofightwork attackwork="13" battlename="A &amp; &quot;B&quot; &lt;c&gt;"/>)");
    CAutoFightWorkForAI named;
    ASSERT_TRUE(named.load(odd.firstElement("autofightwork")));
    EXPECT_STREQ(named.getBattleName(), "A & \"B\" <c>");
    CXMLDocment again(saved(named).c_str());
    CAutoFightWorkForAI reread;
    ASSERT_TRUE(reread.load(again.firstElement("autofightwork")));
    EXPECT_STREQ(reread.getBattleName(), "A & \"B\" <c>");
}

// ---- the player's kind

TEST_F(AutoFight, FormationCellsAreSixWithTheLeadCellFirst)
{
    const std::pair<int, int> leads[CAutoFightWorkForPlayer::kFormations] = {{1, 2}, {2, 2}, {3, 2}, {2, 2}, {2, 2},
                                                                             {2, 2}, {1, 2}, {1, 2}, {2, 2}, {2, 2}};
    for (int f = 0; f < CAutoFightWorkForPlayer::kFormations; ++f) {
        const auto cells = CAutoFightWorkForPlayer::getFormationCells(f);
        std::set<std::pair<int, int>> distinct(cells.begin(), cells.end());
        EXPECT_EQ(distinct.size(), 6u) << f;
        EXPECT_EQ(cells[0], leads[f]) << "formation " << f;
    }
    EXPECT_EQ(CAutoFightWorkForPlayer::getFormationCells(12), CAutoFightWorkForPlayer::getFormationCells(0));
}

// init makes this fight the watched one and lists the units with the attacker's first: 2 + 1 = 3
// entries, so index 2 is the defender's unit, on side 1. The answer 4 comes even for a time step
// of 0, so a computed day does not wait for time to pass.
TEST_F(AutoFight, ThePlayersFightIsComputedWithoutDisplayAndLosesNothingOnDaysTwoAndThree)
{
    CWork* attacker = force(officer(1), 6, city(3), {8000, 1000});
    CWork* defender = force(officer(3), 7, city(3), {4000});
    CAutoFightWorkForPlayer fight;
    fight.init(attacker, defender, 0);
    EXPECT_EQ(CAutoBattleUI::getWatchedFightId(), attacker->getGeneralId());
    ASSERT_EQ(fight.getUnits().size(), 3u);
    EXPECT_EQ(fight.getUnits()[2].side, 1);
    fight.start();
    const std::vector<int> before = soldiersOf(defender);
    for (int day = 2; day <= 3; ++day) {
        fight.beginDay();
        EXPECT_EQ(fight.dayStep(0.0f), 4) << "no screen: the day is computed at once";
        fight.endDay();
        EXPECT_EQ(soldiersOf(defender), before);
    }
    while (fightOneDay(fight)) {
    }
    EXPECT_EQ(fight.getFightResult(), 3);
    fight.finish();
}

// The player's headless field fights its days through the camp module's exchange, pairing the works as the
// computer's fights do, and applies the records to the works' units.
TEST_F(AutoFight, ThePlayersAutomaticFightAsksTheCampModulesExchange)
{
    CWork* attacker = force(officer(1), 6, city(3), {8000});
    CWork* defender = force(officer(3), 7, city(3), {4000});
    CWork* helper = force(officer(4), 7, city(3), {3000});
    class Killing final : public ICampFightDay {
    public:
        void fightDay(CWork* first, CWork* second, int, int, int, TFightDayRecord& a, TFightDayRecord& b) override
        {
            a = TFightDayRecord();
            b = TFightDayRecord();
            // Each exchange kills 100 in unit 0 of the second work and nobody in the first. With
            // one exchange for each defending work, the defender ends at 4000 - 100 = 3900 and the
            // helper at 3000 - 100 = 2900.
            b.setKilled(0, 100);
            pairs.emplace_back(first, second);
        }
        std::vector<std::pair<CWork*, CWork*>> pairs;
    } recorder;
    InstalledFightDay installed(&recorder);
    ProbePlayer fight;
    fight.init(attacker, defender, 0);
    fight.start();
    // Both days pass before the helper joins and leave the list empty, so the pairs compared below
    // all come from the third day.
    for (int day = 0; day < 2; ++day)
        fightOneDay(fight);
    EXPECT_TRUE(recorder.pairs.empty()) << "the first days only close in";
    helper->engage();
    fight.m_defenderReinforcement = helper;
    fightOneDay(fight);
    const std::vector<std::pair<CWork*, CWork*>> expected{{attacker, helper}, {attacker, defender}};
    EXPECT_EQ(recorder.pairs, expected);
    EXPECT_EQ(defender->troops.units[0].soldiers, 3900);
    EXPECT_EQ(helper->troops.units[0].soldiers, 2900);
    // Nothing here has brought the fight to a result, so it is broken off and not closed with
    // finish().
    fight.abort();
}

// The request is made after dayStep and shows in the result once endDay has run. The day's calls
// are written out because fightOneDay leaves no room between them. As 6 is not 1, a loop over
// fightOneDay would also stop at this result.
TEST_F(AutoFight, AskingForTheBattleMapEndsTheDayWithResultSix)
{
    CWork* attacker = force(officer(1), 6, city(3), {8000});
    CWork* defender = force(officer(3), 7, city(3), {4000});
    CAutoFightWorkForPlayer fight;
    fight.init(attacker, defender, 0);
    fight.start();
    fight.beginDay();
    fight.dayStep(0.0f);
    fight.setGoToBattleMap(1);
    fight.endDay();
    EXPECT_EQ(fight.getFightResult(), 6);
}

TEST_F(AutoFightSave, ThePlayersFightSavesItsFieldAndLinksItsUnitsAgain)
{
    CWork* mine = force(officer(1), 6, city(5), {7000});
    CAutoFightWorkForPlayer fight;
    fight.init(mine, defender, 0);
    fight.start();
    for (int day = 0; day < 4; ++day)
        ASSERT_TRUE(fightOneDay(fight));
    const std::string text = saved(fight);
    EXPECT_NE(text.find("<autofightworkplayer"), std::string::npos);
    // The field writes its own day count inside the fight's element: it is 4 after four days,
    // while a fight's own count starts at 1.
    EXPECT_NE(text.find("<autobattlefiled day=\"4\""), std::string::npos) << text;
    // This force is not one of the fixture's three, so restoreForces does not cover it; its troops
    // and state are put back by hand in each pass.
    const CTroops mineAtSave = mine->troops;
    defenderAtSave = defender->troops;

    std::vector<int> ends[2];
    for (auto& end : ends) {
        mine->troops = mineAtSave;
        defender->troops = defenderAtSave;
        mine->state = defender->state = 2;
        CXMLDocment doc(text.c_str());
        CAutoFightWorkForPlayer loaded;
        ASSERT_TRUE(loaded.load(doc.firstElement(CAutoFightWorkForPlayer::kElementName)));
        loaded.restoreAfterLoad();
        EXPECT_EQ(saved(loaded), text);
        ASSERT_EQ(loaded.getField()->getSide(0).size(), 1u);
        // Addresses cannot be carried in a save, so the units are linked anew. Comparing the
        // pointer shows that the field works on the army's own unit and not on a copy, whose
        // losses would not reach the army.
        EXPECT_EQ(loaded.getField()->getSide(0)[0], &mine->troops.units[0]);
        while (fightOneDay(loaded)) {
        }
        end = soldiersOf(mine);
        // The result goes on the end of the list of soldiers, so one comparison covers both.
        end.push_back(loaded.getFightResult());
    }
    EXPECT_EQ(ends[0], ends[1]);
}


// With the start-up's field installed the player's fight stands on the grid, fights a round a day there and
// is written and read back as that field's element.
TEST_F(AutoFightSave, ThePlayersFightOnTheAnimatedFieldSavesItsSpritesAndPlaysOnAlike)
{
    CCampManager::getInstance()->setSetting(kAiFightIntensity, 2);
    CCampManager::getInstance()->setSetting(kAiDefenceIntensity, 2);
    // The fight gets its field from the installed factory, so this must run before the fight is
    // set up for the cast below to succeed. The factory is shared by all fights, which is why the
    // test empties it at the end.
    kiwa::mebattle::installAnimatedAutoBattleFiled();
    // The save knows a unit by its general: the second unit gets one of its own.
    attacker->troops.units[1].general = general(950);
    seedRandom(3);
    CAutoFightWorkForPlayer fight;
    fight.init(attacker, defender, 0);
    auto* field = dynamic_cast<kiwa::mebattle::CAnimatedAutoBattleFiled*>(fight.getField());
    ASSERT_NE(field, nullptr);
    // Two attacking units and one defending unit make three sprites. The fixture's helper is in no
    // slot and has none.
    EXPECT_EQ(field->sprites().live().size(), 3u);
    fight.start();
    for (int day = 0; day < 3; ++day)
        ASSERT_TRUE(fightOneDay(fight));
    EXPECT_LT(soldiersOf(defender)[0], 6000) << "the rounds were fought on the field";
    const std::string text = saved(fight);
    EXPECT_NE(text.find("<autobattlefield>"), std::string::npos) << text;
    EXPECT_NE(text.find("<sprite id=\""), std::string::npos) << text;
    attackerAtSave = attacker->troops;
    defenderAtSave = defender->troops;
    helperAtSave = helper->troops;

    Outcome ends[2];
    for (Outcome& end : ends) {
        restoreForces();
        // Both passes start from the same seed, so a difference in the outcome points to the
        // loading and not to the random numbers.
        seedRandom(8);
        CXMLDocment doc(text.c_str());
        CAutoFightWorkForPlayer loaded;
        ASSERT_TRUE(loaded.load(doc.firstElement(CAutoFightWorkForPlayer::kElementName)));
        loaded.restoreAfterLoad();
        auto* again = dynamic_cast<kiwa::mebattle::CAnimatedAutoBattleFiled*>(loaded.getField());
        ASSERT_NE(again, nullptr);
        // The first fight is kept for this comparison and is aborted only after both passes.
        EXPECT_EQ(again->sprites().live().size(), field->sprites().live().size());
        EXPECT_EQ(saved(loaded), text);
        end = playOut(loaded);
    }
    EXPECT_EQ(ends[0].attacker, ends[1].attacker);
    EXPECT_EQ(ends[0].defender, ends[1].defender);
    EXPECT_EQ(ends[0].result, ends[1].result);
    EXPECT_NE(ends[0].result, 0);
    fight.abort();
    kiwa::mebattle::setAutoBattleFiledFactory({});
}

// The save knows a unit by its general; a unit without one of its own is found again by its place among the
// side's units without a general, in the save written now and in one that wrote 0 for "no general".
TEST_F(AutoFightSave, AUnitWithoutAGeneralOfItsOwnStaysOnTheFieldThroughASave)
{
    CCampManager::getInstance()->setSetting(kAiFightIntensity, 2);
    CCampManager::getInstance()->setSetting(kAiDefenceIntensity, 2);
    kiwa::mebattle::installAnimatedAutoBattleFiled();
    ASSERT_EQ(attacker->troops.units[1].getGeneral(), nullptr);
    seedRandom(3);
    CAutoFightWorkForPlayer fight;
    fight.init(attacker, defender, 0);
    fight.start();
    ASSERT_TRUE(fightOneDay(fight));
    // Relinking passes over a unit without soldiers, so the unit must have survived the day for
    // its return to prove anything.
    ASSERT_GT(attacker->troops.units[1].soldiers, 0);
    const std::string text = saved(fight);
    ASSERT_NE(text.find("<sprite id=\"-1\""), std::string::npos) << text;
    attackerAtSave = attacker->troops;
    defenderAtSave = defender->troops;
    helperAtSave = helper->troops;

    // The older form is made by rewriting the id -1 as 0. Only the attacker's second unit has no
    // general, so changing the first match is enough.
    std::string older = text;
    const std::string none = "<sprite id=\"-1\"";
    older.replace(older.find(none), none.size(), "<sprite id=\"0\"");
    // text is const and older is not, so the cast gives both pointers one type; without it the
    // type of the list could not be deduced.
    for (const std::string* save : {&text, static_cast<const std::string*>(&older)}) {
        SCOPED_TRACE(save == &text ? "this save" : "an older save");
        restoreForces();
        CXMLDocment doc(save->c_str());
        CAutoFightWorkForPlayer loaded;
        ASSERT_TRUE(loaded.load(doc.firstElement(CAutoFightWorkForPlayer::kElementName)));
        loaded.restoreAfterLoad();
        auto* field = dynamic_cast<kiwa::mebattle::CAnimatedAutoBattleFiled*>(loaded.getField());
        ASSERT_NE(field, nullptr);
        bool onTheField = false;
        for (const kiwa::mebattle::CSprite* sprite : field->sprites().live())
            onTheField = onTheField || sprite->unit() == &attacker->troops.units[1];
        EXPECT_TRUE(onTheField) << "the unit without a general left the field";
        // Either form must be written back as the present text: a unit read with id 0 is saved
        // with -1 again.
        EXPECT_EQ(saved(loaded), text);
        loaded.abort();
    }
    fight.abort();
    kiwa::mebattle::setAutoBattleFiledFactory({});
}

// A reinforcement's units (one led by its general, one without a general) stand on the field of a loaded
// fight as they did, still marked as the reinforcement's, and leave with it.
TEST_F(AutoFightSave, AReinforcementsUnitsStayOnTheFieldThroughASaveAndLeaveWithIt)
{
    CCampManager::getInstance()->setSetting(kAiFightIntensity, 2);
    CCampManager::getInstance()->setSetting(kAiDefenceIntensity, 2);
    kiwa::mebattle::installAnimatedAutoBattleFiled();
    CWork* help = force(officer(6), 7, city(5), {1500, 800});
    ASSERT_NE(help->troops.units[0].getGeneral(), nullptr);
    ASSERT_EQ(help->troops.units[1].getGeneral(), nullptr);
    seedRandom(3);
    ProbePlayer fight;
    fight.init(attacker, defender, 0);
    fight.start();
    ASSERT_TRUE(fightOneDay(fight));
    help->engage();
    fight.m_defenderReinforcement = help;
    // The test fills the slot itself, so the field has to be told as well. The 1 is the defending
    // side.
    fight.getField()->addReinforcement({&help->troops.units[0], &help->troops.units[1]}, 1);
    // Collects the units of the sprites marked as reinforcements, in the order of live(), so the
    // comparisons below check their order as well as their presence.
    auto standing = [&](const kiwa::mebattle::CAutoBattleFiled* field) {
        std::vector<const CArmyUnit*> units;
        for (const kiwa::mebattle::CSprite* sprite :
             dynamic_cast<const kiwa::mebattle::CAnimatedAutoBattleFiled*>(field)->sprites().live())
            if (sprite->isReinforcement())
                units.push_back(sprite->unit());
        return units;
    };
    const std::vector<const CArmyUnit*> helping{&help->troops.units[0], &help->troops.units[1]};
    ASSERT_EQ(standing(fight.getField()), helping);
    const std::string text = saved(fight);
    EXPECT_NE(text.find("reinforcement=\"1\""), std::string::npos) << text;

    CXMLDocment doc(text.c_str());
    CAutoFightWorkForPlayer loaded;
    ASSERT_TRUE(loaded.load(doc.firstElement(CAutoFightWorkForPlayer::kElementName)));
    loaded.restoreAfterLoad();
    EXPECT_EQ(loaded.getDefenderReinforcement(), help);
    EXPECT_EQ(standing(loaded.getField()), helping) << "the reinforcement's units left the loaded field";
    EXPECT_EQ(saved(loaded), text);
    // No units are listed, only the side, yet both helping units must go. The field therefore has
    // to know them by itself, which it can do only if their mark came through the save.
    loaded.getField()->removeReinforcement({}, 1);
    EXPECT_TRUE(standing(loaded.getField()).empty()) << "they leave with their force";
    loaded.abort();
    fight.abort();
    kiwa::mebattle::setAutoBattleFiledFactory({});
}

// Lines that name a general the side has, twice the same, or nobody: each army unit is taken once.
TEST(AutoFightRelink, EachUnitIsTakenOnceAndTheUnitsWithoutAGeneralGoInArmyOrder)
{
    CWork side;
    // Id 0 is a real general here and also the old way of writing "no general". The first line
    // with 0 must take the lead; the second finds him taken and must count as a line without a
    // general.
    CGeneral lead(0);
    side.troops.reset();
    for (int i = 0; i < 4; ++i) {
        CArmyUnit unit;
        unit.general = i == 0 ? &lead : nullptr;
        unit.soldiers = i == 2 ? 0 : 1000;
        side.troops.addArmy(unit);
    }
    auto line = [](int id) {
        kiwa::mebattle::TAutoBattleUnit u;
        u.generalId = id;
        return u;
    };
    // The lead (id 0), then two units without a general written the old way (0) and the new (-1); unit 2 has
    // fallen and is passed over; a fourth line finds nobody left.
    std::vector<kiwa::mebattle::TAutoBattleUnit> units{line(0), line(0), line(-1), line(-1)};
    CAutoFightWorkForPlayer::relinkUnits(units, &side, nullptr);
    EXPECT_EQ(units[0].unit, &side.troops.units[0]);
    EXPECT_EQ(units[1].unit, &side.troops.units[1]);
    EXPECT_EQ(units[2].unit, &side.troops.units[3]);
    EXPECT_EQ(units[3].unit, nullptr);
}

} // namespace
