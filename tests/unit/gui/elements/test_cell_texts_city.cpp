/*
 * Checks the texts that list columns give for a CCity: disasters, policy advice, attack target,
 * officer ratios and free generals. Most tests first set the city's information level, because a
 * column hides behind *** until its level is reached, then change the policy, flags or officers
 * and read the column again. City 1 is the player's and city 3 is the capital of camp 1, so the
 * same change can be tried on an own and a foreign city. The ratio tests swap the shared ratio
 * table for a made-up one and restore it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../CellTextWorld.h"
#include "common/LanguageManager.h"
#include "game/OfficerRatio.h"
#include "general/CGeneral.h"
#include "gui/elements/ElementCellText.h"
#include "common/GuideMode.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

using namespace celltexts;

// Information level 0..3 from the intelligence value.
void setCityLevel(CCity& city, int level)
{
    // The level indexes this four-entry array directly, so callers must pass 0 to 3.
    const int values[] = {0, 1000, 2000, 3000};
    city.intellige = values[level];
}

class CityCellTextTest : public CellTextWorld {};

TEST_F(CityCellTextTest, EachDisasterColumnReadsOneFlagOfTheMonth)
{
    // Column -> the disaster kind it shows; 222 and 223 share one.
    const std::pair<int, int> columns[] = {{215, 0}, {216, 1}, {217, 2}, {218, 3},  {219, 4}, {221, 6},
                                           {222, 7}, {223, 7}, {259, 8}, {260, 10}, {214, 5}};
    CCity* c = city(3);
    // Kind 9 has no column in the list above, so on that pass all the columns must show the unset
    // text. On kind 7 both 222 and 223 must light up.
    for (int kind = 0; kind < 11; ++kind) {
        for (int& flag : c->disaster)
            flag = 0;
        c->disaster[kind] = 1;
        for (const auto& [column, shown] : columns)
            EXPECT_EQ(cell(c, column), lang(shown == kind ? 1586 : 0)) << "column " << column << " kind " << kind;
    }
    for (int& flag : c->disaster)
        flag = 0;
    // The monthly flags are all cleared by now, so column 214 has a second source besides kind 5:
    // this field of the city.
    c->pestilence = 1;
    EXPECT_EQ(cell(c, 214), lang(1586)) << "the pestilence's own city";
    EXPECT_EQ(cell(c, 220), "") << "a column no flag stands behind";
}

// A city the player has taken keeps the little intelligence gathered on it before: its rows still show all.
TEST_F(CityCellTextTest, ThePlayersOwnCitiesShowEveryColumnWhateverTheirIntelligence)
{
    for (int level = 0; level < 3; ++level) {
        setCityLevel(*city(1), level);
        setCityLevel(*city(3), level);
        // Money and food ask for level 2, the army types and the policy's advice for level 3.
        for (const auto& [column, required] : {std::pair{176, 2}, {177, 2}, {193, 3}, {256, 3}})
            if (required > level) {
                // For the own city only the absence of hiding is tested, not the text. At level 2
                // the columns 176 and 177 drop out, as 2 > 2 is false, and 193 and 256 remain.
                EXPECT_NE(cell(city(1), column), "***") << "column " << column << " level " << level;
                EXPECT_EQ(cell(city(3), column), "***") << "column " << column << " level " << level;
            }
    }
}

TEST_F(CityCellTextTest, AdviceFollowsThePolicy)
{
    struct Case {
        const char* what;
        int cityId; // 1 is the player's, 3 a computer camp's
        std::function<void(CCity&)> set;
        int text;
    } cases[] = {
        {"player's city left to itself", 1, [](CCity& c) { c.policy.depute = 1; }, 588},
        {"another camp's city ignores the first flag", 3, [](CCity& c) { c.policy.depute = 1; }, 85},
        {"attack at once", 3, [](CCity& c) { c.policy.teimmediate = 1; }, 82},
        {"troops short of the seven targets", 3,
         [](CCity& c) {
             // Entries 0 and 6 ask for 600 men together, and 599 is one short.
             c.policy.armyTypePolicy[0] = {1, 300};
             c.policy.armyTypePolicy[6] = {7, 300};
             c.armies[2].soldiers = 599;
         },
         84},
        {"an eighth target does not count", 3,
         [](CCity& c) {
             // Index 7 lies past the seven entries that count, so the wanted total stays 0 and 100
             // soldiers are enough.
             c.policy.armyTypePolicy[7] = {8, 5000};
             c.armies[2].soldiers = 100;
         },
         85},
        {"development short of the five targets", 3,
         [](CCity& c) {
             // The two targets add up to 101 against 100 developed, again one short.
             c.agri = 100;
             c.policy.agriculture = 50;
             c.policy.defend = 51;
         },
         83},
        {"support is no development target", 3, [](CCity& c) { c.policy.support = 5000; }, 85},
        {"nothing to do", 3, [](CCity&) {}, 85},
    };
    for (const Case& k : cases) {
        CCity* c = city(k.cityId);
        // Each case starts from a blank policy, no soldiers and no development. Zero targets are
        // then met, so only what the case sets can move the text away from 85.
        c->policy = TCityPolicy{};
        for (CArmyUnit& unit : c->armies)
            unit.soldiers = 0;
        c->agri = c->busi = c->irrig = c->safety = c->defence = 0;
        setCityLevel(*c, 3);
        k.set(*c);
        EXPECT_EQ(cell(c, 256), lang(k.text)) << k.what;
        setCityLevel(*c, 2);
        // Another camp's policy needs full intelligence; the player's own is always known.
        EXPECT_EQ(cell(c, 256), k.cityId == 1 ? lang(k.text) : "***") << k.what;
    }
}

TEST_F(CityCellTextTest, AttackTargetOfThePolicy)
{
    CCity* c = city(3);
    setCityLevel(*c, 3);
    // An id that finds no city, be it 0, too high or negative, reads as no target. Below level 3
    // the column is hidden even with a valid target.
    const std::pair<int, std::string> cases[] = {{5, "City5"}, {0, "---"}, {99, "---"}, {-4, "---"}};
    for (const auto& [target, text] : cases) {
        c->policy.targetcity = target;
        EXPECT_EQ(cell(c, 257), text) << target;
    }
    c->policy.targetcity = 5;
    setCityLevel(*c, 2);
    EXPECT_EQ(cell(c, 257), "***");
}

// One ratio row whose column n holds n + 1, so every column shows which one was read; the table as it
// was comes back afterwards.
class OfficerRatioCellTest : public CityCellTextTest {
protected:
    void SetUp() override
    {
        CityCellTextTest::SetUp();
        COfficeRatioTable* table = COfficeRatioTable::getInstance();
        // The table is one shared instance, so its rows are copied out value by value before the
        // single test row replaces them.
        for (int r = 0; r < table->rowCount(); ++r) {
            COfficeRatioTable::Row row{};
            for (int n = 0; n < COfficeRatioTable::kColumns; ++n)
                row[std::size_t(n)] = table->value(r, n);
            saved.push_back(row);
        }
        COfficeRatioTable::Row row{};
        for (int n = 0; n < COfficeRatioTable::kColumns; ++n)
            row[std::size_t(n)] = float(n + 1);
        table->setRows({row});
    }
    void TearDown() override
    {
        // The saved rows go back so that later tests in the same process read the former ratios.
        COfficeRatioTable::getInstance()->setRows(saved);
        CityCellTextTest::TearDown();
    }
    std::vector<COfficeRatioTable::Row> saved;
};

TEST_F(OfficerRatioCellTest, RatiosOfTheSatrapOrTheCapitalsOfficers)
{
    CCity* town = city(4); // no capital: the satrap's own ratios for the fields 0, 1, 5 and 7
    setCityLevel(*town, 1);
    town->satrap = nullptr;
    for (int column : {272, 273, 274, 281})
        EXPECT_EQ(cell(town, column), "---%") << "no satrap, column " << column;
    town->satrap = officer(4);
    // Field 5 is column 5 of the row, which holds 6.0 and prints as 600%.
    const std::pair<int, const char*> townCases[] = {{272, "100%"}, {273, "200%"}, {274, "600%"}, {281, "800%"}};
    for (const auto& [column, text] : townCases)
        EXPECT_EQ(cell(town, column), text) << column;
    setCityLevel(*town, 0);
    EXPECT_EQ(cell(town, 272), "***");
    town->satrap = nullptr;

    CCity* capital = city(3); // camp 1's capital: the im (kind 2) and gov (kind 3) officers' ratios
    setCityLevel(*capital, 1);
    capital->satrap = leader(1);
    camp(1)->im = officer(3);
    camp(1)->gov = officer(4);
    // An officer kind spans ten columns: kind 2, field 0 is column 20, which holds 21 and prints
    // as 2100%; kind 3, field 7 is column 37, which holds 38 and prints as 3800%. The capital's
    // satrap is set as well, yet his ratios, 100% and up, must not appear.
    const std::pair<int, const char*> capitalCases[] = {{272, "2100%"}, {273, "2200%"}, {274, "3600%"}, {281, "3800%"}};
    for (const auto& [column, text] : capitalCases)
        EXPECT_EQ(cell(capital, column), text) << column;
    camp(1)->im = nullptr;
    camp(1)->gov = nullptr;
    capital->satrap = nullptr;
}

TEST_F(CityCellTextTest, FreeGeneralsCountOnlyThoseThePlayerKnows)
{
    CCity* c = city(5);
    CGeneral* known = general(40);
    known->connectionwithplayer = 1;
    CGeneral* stranger = general(41);
    c->freeGenerals = {known, stranger};
    setCityLevel(*c, 1);
    EXPECT_EQ(cell(c, 180), "1");
    setCityLevel(*c, 0);
    EXPECT_EQ(cell(c, 180), "***");
    c->freeGenerals.clear();
}

} // namespace
