/*
 * Checks that a marching force survives the trip through the battle data text of a save. sample()
 * builds a work whose fields hold telling values, battleText() writes it, and load() parses that
 * text into the work of general 30, so writer and reader are tested against each other. The tests
 * fix the exact text, compare a round trip field by field, then damage or exaggerate single
 * attributes to see what the reader refuses, what it holds to a limit and what it still reads.
 */
#include "ForceFixture.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <cstring>
#include <string>

namespace {

class TroopsSave : public ForceFixture {
protected:
    // A march of two units with an adviser, money, food, flags and two prisoners.
    CWork& sample()
    {
        CArmyUnit first = unitOf(officer(1), 1200, 30, 110, 400);
        // Only the first unit gets a vice general. The second is left without one, so a single
        // text shows both the id 12 and the -1 that stands for nobody.
        first.viceGeneral = officer(2);
        first.energy = 70;
        first.weaponType = 3;
        first.boatType = 34;
        CWork& w = marching(leader(0), kFightWork, {first, unitOf(leader(0), 800, 0, 40, 1000)}, 900);
        w.troops.adviser = officer(2);
        w.troops.money = 450;
        w.tmpenemycamp = camp(1);
        w.retreat = 1;
        w.fightworktype = 3;
        // The list order matters, as the text is expected to read 13,14, in this order. Officer 4
        // is also put in capturedNow, which lets the round trip show that this second list does
        // not come back.
        w.prisoners = {officer(3), officer(4)};
        w.capturedNow = {officer(4)};
        return w;
    }

    // Copies by pointer and size, so the returned string stays valid after the local buffer is
    // gone.
    static std::string battleText(const CWork& w)
    {
        CTextBuffer out;
        w.saveBattleData(out);
        return std::string(out.data(), out.size());
    }

    // Reads the battle data text into the work of general 30; the answer of the reader.
    bool load(const std::string& text, CWork*& into)
    {
        // The battle data text has no root of its own here, and loadBattleData() is handed the
        // enclosing work element. An empty text therefore still gives a valid document with an
        // empty work.
        const std::string element = "<work>\n" + text + "</work>\n";
        CXMLDocment doc(element.c_str());
        EXPECT_TRUE(doc.loaded()) << element;
        // The target is a different work from the one sample() filled, so a matching field must
        // have come from the text. Later loads in a test use general 30 again and must replace
        // what the earlier load left.
        into = general(30)->getWork();
        return into->loadBattleData(doc.firstElement("work"));
    }
};

TEST_F(TroopsSave, TheLinesAsWritten)
{
    const std::string text = battleText(sample());
    // The first line is compared whole, newline included. Attributes follow each other without a
    // space, and the unset reinforcement cities are written as -1.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "      <battledata tmpenemycamp=\"1\"released=\"0\"garrisoned=\"0\"retreat=\"1\"fightworktype=\"3\""
              "fighttargetid=\"0\"reinfrequestcity0=\"-1\"reinfrequestcity1=\"-1\">\n");
    EXPECT_NE(text.find("\n          <troops leader=\"1\"brainman=\"12\"armycount=\"2\"money=\"450\"food=\"900\">\n"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("\n              <army index=\"0\"general=\"11\"tmpgeneral=\"12\"type=\"1\"number=\"1200\""
                  "energy=\"70\"morale=\"110\"exp=\"400\"woundedNumber=\"30\"weapontype=\"3\"boattype=\"34\"/>\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("tmpgeneral=\"-1\""), std::string::npos) << "no vice general is -1";
    EXPECT_NE(text.find("\n          <prisonerlist>13,14,</prisonerlist>\n      </battledata>\n"), std::string::npos)
        << text;
}

TEST_F(TroopsSave, ARoundTripKeepsTheForceTheAdviserAndThePrisoners)
{
    CWork& w = sample();
    CWork* loaded = nullptr;
    ASSERT_TRUE(load(battleText(w), loaded));
    EXPECT_EQ(loaded->tmpenemycamp, camp(1));
    EXPECT_EQ(loaded->retreat, 1);
    EXPECT_EQ(loaded->fightworktype, 3);
    EXPECT_EQ(loaded->troops.leader, leader(0));
    EXPECT_EQ(loaded->troops.adviser, officer(2)) << "the adviser is kept";
    EXPECT_EQ(loaded->troops.count, 2);
    EXPECT_EQ(loaded->troops.money, 450);
    EXPECT_EQ(loaded->troops.food, 900);
    // The units are matched by slot, so a reader that swapped the two would fail, not only one
    // that lost a field.
    for (int i = 0; i < 2; ++i) {
        const CArmyUnit& a = w.troops.units[i];
        const CArmyUnit& b = loaded->troops.units[i];
        EXPECT_EQ(b.general, a.general);
        EXPECT_EQ(b.viceGeneral, a.viceGeneral);
        EXPECT_EQ(b.armyType, a.armyType);
        EXPECT_EQ(b.soldiers, a.soldiers);
        EXPECT_EQ(b.wounded, a.wounded);
        EXPECT_EQ(b.energy, a.energy);
        EXPECT_EQ(b.morale, a.morale);
        EXPECT_EQ(b.exp, a.exp);
        EXPECT_EQ(b.weaponType, a.weaponType);
        EXPECT_EQ(b.boatType, a.boatType);
    }
    EXPECT_EQ(loaded->prisoners, (std::vector<CGeneral*>{officer(3), officer(4)}));
    EXPECT_TRUE(loaded->capturedNow.empty());
    // Writing the loaded work again also catches written fields that are not compared one by one
    // above.
    EXPECT_EQ(battleText(*loaded), battleText(w)) << "written again the same";

    // The second load goes into a work that already holds an adviser, a camp and two prisoners.
    // Null and empty values must clear them, not leave them standing.
    w.troops.adviser = nullptr;
    w.prisoners.clear();
    w.tmpenemycamp = nullptr;
    ASSERT_TRUE(load(battleText(w), loaded));
    EXPECT_EQ(loaded->troops.adviser, nullptr);
    EXPECT_EQ(loaded->tmpenemycamp, nullptr);
    EXPECT_TRUE(loaded->prisoners.empty()) << "an empty list loads empty";
}

// One damaged save: the first match of from is replaced by to, and the remaining members state
// what the reader must make of it.
struct Damage {
    const char* name;
    const char* from;
    const char* to;
    bool clean;       // the reader's answer
    int count;        // units in use after loading
    int soldiers0;    // of unit 0
    int prisoners;    // read
    const char* line; // part of the log line
};

TEST_F(TroopsSave, DamagedCountsAndIndexesAreRefusedAndTheRestIsRead)
{
    // Refused units leave their slot empty while the count stands: index -1 in place of 0 gives
    // count 2 with 0 soldiers in unit 0. Counts are held to 0..6, so 99 becomes 6 and -4 becomes
    // 0, which also shuts out both units. Bad prisoners and negative soldiers are dropped or
    // zeroed, yet the reader still answers true.
    const Damage cases[] = {
        {"an index beyond the six slots", "<army index=\"1\"", "<army index=\"6\"", false, 2, 1200, 2, "index 6"},
        {"a huge index", "<army index=\"1\"", "<army index=\"2147483647\"", false, 2, 1200, 2, "index 2147483647"},
        {"a negative index", "<army index=\"0\"", "<army index=\"-1\"", false, 2, 0, 2, "index -1"},
        {"an index beyond the count", "armycount=\"2\"", "armycount=\"1\"", false, 1, 1200, 2, "index 1 outside"},
        {"a count above six", "armycount=\"2\"", "armycount=\"99\"", false, 6, 1200, 2, "counts 99"},
        {"a negative count", "armycount=\"2\"", "armycount=\"-4\"", false, 0, 0, 2, "counts -4"},
        {"an army type out of range", "type=\"1\"number=\"1200\"", "type=\"-7\"number=\"1200\"", false, 2, 0, 2,
         "army type -7"},
        {"a prisoner not in play", "<prisonerlist>13,", "<prisonerlist>9999999,", true, 2, 1200, 1, "9999999"},
        {"junk in the prisoner list", "<prisonerlist>13,14,", "<prisonerlist>x,,14,", true, 2, 1200, 1, ""},
        {"negative soldiers", "number=\"1200\"", "number=\"-1200\"", true, 2, 0, 2, ""},
    };
    const std::string good = battleText(sample());
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = good;
        const std::size_t at = text.find(c.from);
        // Without this check a change in the written format would leave the text undamaged and the
        // case would test nothing.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(c.from), c.to);
        // Log lines of an earlier case must not satisfy the search below.
        logLines.clear();
        CWork* loaded = nullptr;
        EXPECT_EQ(load(text, loaded), c.clean);
        EXPECT_EQ(loaded->troops.count, c.count);
        EXPECT_EQ(loaded->troops.units[0].soldiers, c.soldiers0);
        EXPECT_EQ(static_cast<int>(loaded->prisoners.size()), c.prisoners);
        EXPECT_EQ(loaded->troops.leader, leader(0)) << "the rest is read";
        EXPECT_EQ(loaded->troops.food, 900);
        EXPECT_EQ(loaded->retreat, 1);
        // An empty string marks a case for which no log line is demanded.
        if (*c.line) {
            bool found = false;
            for (const std::string& line : logLines)
                found = found || line.find(c.line) != std::string::npos;
            EXPECT_TRUE(found) << "a log line naming " << c.line;
        }
    }
}

TEST_F(TroopsSave, WildAmountsAreHeldToWhatACityCanStore)
{
    std::string text = battleText(sample());
    // The replacements rely on sample() writing 450 and 900. If either were not found,
    // std::string::replace would throw std::out_of_range and not pass unnoticed.
    text.replace(text.find("money=\"450\""), std::strlen("money=\"450\""), "money=\"2147483647\"");
    text.replace(text.find("food=\"900\""), std::strlen("food=\"900\""), "food=\"-2147483648\"");
    CWork* loaded = nullptr;
    load(text, loaded);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->troops.money, CCity::kMaxStore);
    // Food is held to a negative limit and not raised to zero, so the range is the same on both
    // sides.
    EXPECT_EQ(loaded->troops.food, -CCity::kMaxStore);
    EXPECT_EQ(loaded->troops.count, 2) << "the rest is read";
}

// A force's unit at an int's top reads back at a unit's limit, and what adds to it (joining a garrison's slot
// that holds as much, taking recruits or wounded) stops there instead of wrapping.
TEST_F(TroopsSave, AUnitAtTheTopTakesTheRulesSumsWithoutWrapping)
{
    // The pointer to member lets one loop set and check either soldiers or wounded, whichever the
    // rule adds to.
    struct Case {
        const char* attribute;
        int CArmyUnit::*number;
        void (*rule)(CArmyUnit& unit, CArmyUnit& slot); // slot: a garrison's, holding the limit already
    };
    // mergeAtCity() leaves the sum in the slot, so those two rules copy the slot back to let the
    // common check read it from unit. The other two add the largest int straight onto a unit
    // already at its limit.
    const Case cases[] = {
        {"number", &CArmyUnit::soldiers,
         [](CArmyUnit& unit, CArmyUnit& slot) { CArmyUnit::mergeAtCity(slot, unit, true); unit = slot; }},
        {"woundedNumber", &CArmyUnit::wounded,
         [](CArmyUnit& unit, CArmyUnit& slot) { CArmyUnit::mergeAtCity(slot, unit, true); unit = slot; }},
        {"number", &CArmyUnit::soldiers, [](CArmyUnit& unit, CArmyUnit&) { unit.addSoldiers(2147483647); }},
        {"woundedNumber", &CArmyUnit::wounded, [](CArmyUnit& unit, CArmyUnit&) { unit.addWounded(2147483647); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        CWork& w = sample();
        w.troops.units[0].*c.number = 2147483647;
        CWork* loaded = nullptr;
        ASSERT_TRUE(load(battleText(w), loaded));
        CArmyUnit& unit = loaded->troops.units[0];
        EXPECT_EQ(unit.*c.number, CArmyUnit::kMaxSoldiers);
        // The copy is already at the limit, so merging the two asks for twice kMaxSoldiers in that
        // field.
        CArmyUnit slot = unit;
        c.rule(unit, slot);
        EXPECT_EQ(unit.*c.number, CArmyUnit::kMaxSoldiers);
        EXPECT_EQ(unit.getTotalSoldiers(), unit.soldiers + unit.wounded);
    }
}

TEST_F(TroopsSave, AWorkWithoutBattleDataLoadsAnEmptyForce)
{
    // Nothing to read is not an error: the reader answers true and leaves no units and no
    // prisoners.
    CWork* loaded = nullptr;
    EXPECT_TRUE(load("", loaded));
    EXPECT_EQ(loaded->troops.count, 0);
    EXPECT_TRUE(loaded->prisoners.empty());
}

} // namespace

// A garrison's unit may hold morale past the fighting maximum (the month's rules raise it there); marched out,
// it must load back with what it had, or a restored game is not the saved one.
TEST_F(TroopsSave, AMarchingUnitKeepsTheMoraleAGarrisonMayHold)
{
    CWork& w = sample();
    w.troops.units[0].morale = 805;
    CWork* loaded = nullptr;
    ASSERT_TRUE(load(battleText(w), loaded));
    EXPECT_EQ(loaded->troops.units[0].morale, 805);
    // One above the limit must come back as exactly the limit, which marks the edge that 805 lies
    // within.
    w.troops.units[0].morale = CArmyUnit::kMaxSavedMorale + 1;
    ASSERT_TRUE(load(battleText(w), loaded));
    EXPECT_EQ(loaded->troops.units[0].morale, CArmyUnit::kMaxSavedMorale) << "the save's own limit still holds";
}
