/*
 * Checks the cell texts of army units, army types and troops where they depend on the world around
 * them: owning camp and city, main general, training work, technologies and difficulty. The
 * fixture changes army type 1 in the shared table and keeps one unit of that type, which the tests
 * then stamp with a camp, a city or a general. Expected values are mostly worked out from the same
 * world objects and language table that the cells read. Whatever a test changes in the shared
 * tables or managers has to be put back, by the test itself or in TearDown.
 */
#include <gtest/gtest.h>

#include "../CellTextCases.h"

#include <string>

#include "../../../support/WorldFixture.h"
#include "common/LanguageManager.h"
#include "game/ArmyStrength.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "world/SettingFactor.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/elements/ElementCellText.h"
#include "common/GuideMode.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

namespace {

using namespace celltexts;

// Army type 1 of the table, with figures the cases can count on; the table's own values come back after.
class ArmyCellTextTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        guideMode = guideRunning = false;
        // The leader text is given here because a test spells out its result, with the name in
        // place of %s. The other words need only be there and not be empty, so that a yes differs
        // from a blank cell.
        CLanguageManager::getInstance()->mainTable().addRecords("1586:yes\n196:in training\n5800:Led by %s\n");
        type = CArmyTypeManager::getInstance()->getArmyType(1);
        ASSERT_NE(type, nullptr);
        // This writes into the shared table entry, not into a copy, so the figures hold for every
        // unit of type 1 until TearDown restores them.
        type->Class = 1;
        type->CityCost = 0.5f;
        type->CityMoneyCost = 0.25f;
        type->FightCost = 0.01f;
        unit.armyType = 1;
        unit.soldiers = 1000;
    }

    void TearDown() override
    {
        CArmyTypeManager::getInstance()->restoreFileValues();
        // One test replaces all the rows of the technology table, so it is loaded afresh for those
        // that follow.
        loadTechnologyTable();
        WorldFixture::TearDown();
    }

    CArmyType* type = nullptr;
    CArmyUnit unit;
};

TEST_F(ArmyCellTextTest, UnitsNameTheCampAndCityTheyAreListedUnder)
{
    EXPECT_EQ(cell(&unit, 432), "") << "not stamped";
    EXPECT_EQ(cell(&unit, 434), "");
    unit.campId = 1;
    unit.cityId = 3;
    char name[256];
    EXPECT_EQ(cell(&unit, 432), camp(1)->getName(name, sizeof name));
    EXPECT_EQ(cell(&unit, 434), city(3)->getName());
    // Ids that match nothing must give an empty text just as an unstamped unit does.
    unit.campId = 77;
    unit.cityId = 99;
    EXPECT_EQ(cell(&unit, 432), "") << "no such camp";
    EXPECT_EQ(cell(&unit, 434), "") << "no such city";
}

TEST_F(ArmyCellTextTest, UpkeepIsHalvedOutsideThePlayersCities)
{
    unit.cityId = 1; // the player's
    // The second argument picks the factor, 1 for the player and 0 for the computer.
    float player = getSettingFactor(31, 1);
    float computer = getSettingFactor(31, 0);
    EXPECT_EQ(cell(&unit, 472), std::to_string(int(1000 * 0.5f * player)));
    EXPECT_EQ(cell(&unit, 480), std::to_string(int(1000 * 0.25f * player)));
    // City 3 is not the player's, so a further half applies: 1000 * 0.5 is 500 in his own city and
    // 250 here, before the factor. The conversion to int drops the fraction.
    unit.cityId = 3;
    EXPECT_EQ(cell(&unit, 472), std::to_string(int(1000 * 0.5f * 0.5f * computer)));
    EXPECT_EQ(cell(&unit, 480), std::to_string(int(1000 * 0.25f * 0.5f * computer)));
    for (int boat : {48, 51}) {
        unit.armyType = boat;
        EXPECT_EQ(cell(&unit, 472), "---") << boat;
        EXPECT_EQ(cell(&unit, 480), "---") << boat;
    }
}

TEST_F(ArmyCellTextTest, SkillColumnsFollowTheMainGeneral)
{
    EXPECT_EQ(cell(&unit, 451), "") << "no main general";
    EXPECT_EQ(cell(&unit, 463), lang(1586));
    CGeneral* g = officer(3);
    unit.general = g;
    // The officer comes with the world, so his skills are cleared to leave only the three set
    // below.
    for (int s = 0; s < CGeneral::kSkillCount; ++s)
        g->skill[s] = 0;
    // A skill counts from 50, so the 49 further down stays blank. Columns do not follow skill
    // numbers by a fixed offset (16 is 458 but 9 is 464), so each pair has to be looked up.
    g->skill[16] = 50; // column 458
    g->skill[9] = 70;  // column 464
    g->skill[17] = 49; // column 470
    const Case cases[] = {{458, lang(1586)}, {464, lang(1586)}, {470, ""}, {451, ""}, {457, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(cell(&unit, c.column), c.text) << c.column;
}

TEST_F(ArmyCellTextTest, ClassAbilityAndTraining)
{
    EXPECT_EQ(cell(&unit, 475), "") << "no main general";
    CGeneral* g = officer(3);
    unit.general = g;
    EXPECT_EQ(cell(&unit, 475), lang(6011) + ":" + std::to_string(g->getAbility(0)));
    // The class chooses the ability shown: class 1 reads ability 0, class 3 reads ability 2, and
    // class 4 has none to show.
    type->Class = 3;
    EXPECT_EQ(cell(&unit, 475), lang(6013) + ":" + std::to_string(g->getAbility(2)));
    type->Class = 4;
    EXPECT_EQ(cell(&unit, 475), "");
    unit.cityId = 3;
    EXPECT_EQ(cell(&unit, 471), "") << "nobody trains it";
    CWork* work = officer(3)->getWork();
    work->setType(16);
    // The work holds the address of the trained unit. The copy made below has equal contents but
    // another address, so it does not count as in training.
    work->typeData = TTrainingData{&unit};
    EXPECT_EQ(cell(&unit, 471), lang(196));
    CArmyUnit other = unit;
    EXPECT_EQ(cell(&other, 471), "") << "he trains another unit";
    unit.cityId = 4;
    EXPECT_EQ(cell(&unit, 471), "") << "listed under a city where nobody trains it";
    // The work belongs to an officer of the world, while the unit belongs to this fixture, so the
    // pointer is taken out before the test ends.
    work->typeData = std::monostate{};
    work->type = -1;
}

TEST_F(ArmyCellTextTest, TypeTextsAndRequiredTechnologies)
{
    // The ID is what an army type asks for, and Name is the number of the text shown: MustTech1 =
    // 2 finds the second row and shows text 8709.
    TTechnology first;
    first.ID = 1;
    first.Name = 8708;
    TTechnology second;
    second.ID = 2;
    second.Name = 8709;
    CTechnologyTable::getInstance()->setRows({first, second});
    type->MustTech1 = 2;
    type->MustTech2 = 0;
    type->MustGeneralDesc = 87;
    type->MustCityDesc = 88;
    type->SpecialSkillDesc = 0;
    // A key of a caret and a number stands for that text of the language table, here 89.
    type->textKey2 = "^89";
    type->textKey3 = "";
    EXPECT_EQ(cell(type, 494), lang(8709));
    type->MustTech2 = 1;
    // The names follow the order of the two fields, not of the ids, so technology 2 comes before
    // technology 1.
    EXPECT_EQ(cell(type, 494), lang(8709) + ", " + lang(8708));
    type->MustTech1 = 0;
    type->MustTech2 = 0;
    EXPECT_EQ(cell(type, 494), "");
    const Case cases[] = {{502, lang(87)}, {503, lang(88)}, {505, "---"}, {484, lang(89)}, {495, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(cell(type, c.column), c.text) << c.column;
    type->SpecialSkillDesc = 75;
    EXPECT_EQ(cell(type, 505), lang(75));
}

TEST_F(ArmyCellTextTest, TroopsNameTheirLeader)
{
    CTroops troops;
    EXPECT_EQ(cell(&troops, 558), "") << "no leader";
    troops.leader = officer(3);
    troops.addArmy(unit);
    troops.food = 100;
    char name[256];
    // The troops have no camp or city set here, and the expected names are those of the officer
    // leading them.
    EXPECT_EQ(cell(&troops, 559), camp(1)->getName(name, sizeof name));
    EXPECT_EQ(cell(&troops, 561), city(3)->getName());
    EXPECT_EQ(cell(&troops, 558), std::string("Led by ") + officer(3)->getFullName(name, sizeof name));
    EXPECT_EQ(cell(&troops, 565), "0");
}

// The troops table's days of food are the formation's and the battle's (one rule, the difficulty's appetite
// included), whether a unit has a general or not: 1000 soldiers eating 0.01 each a day at the normal appetite
// eat 10, and 100 food lasts them 100 / (1 + 10) days.
TEST_F(ArmyCellTextTest, TroopsDaysOfFoodAreTheFormationsAtEveryDifficulty)
{
    CTroops troops;
    troops.leader = officer(3);
    troops.addArmy(unit);
    troops.food = 100;
    CCampManager* camps = CCampManager::getInstance();
    const int kept = camps->getSetting(kSoldierConsume);
    camps->setSetting(kSoldierConsume, 2);
    EXPECT_EQ(cell(&troops, 570), "9");
    // Each level from 1 to 5 overwrites hungriest, so it ends with the days of level 5, to be
    // compared with those of level 0.
    std::string hungriest, leanest;
    for (int level = 0; level <= 5; ++level) {
        camps->setSetting(kSoldierConsume, level);
        // The unit is tried without a general and with one, as the days must come out by the same
        // rule in both cases.
        for (CGeneral* general : {static_cast<CGeneral*>(nullptr), officer(3)}) {
            troops.units[0].general = general;
            const std::string days = std::to_string(foodDays(troops, troops.food));
            EXPECT_EQ(cell(&troops, 570), days) << "level " << level << (general ? " led" : " unled");
            EXPECT_EQ(cell(&troops, 579), days) << "level " << level << (general ? " led" : " unled");
        }
        (level == 0 ? leanest : hungriest) = cell(&troops, 570);
    }
    EXPECT_GT(std::stoi(leanest), std::stoi(hungriest)) << "the difficulty's appetite changes nothing";
    // The setting lives in the camp manager, which TearDown here does not reset by name, so the
    // test puts the old value back itself.
    camps->setSetting(kSoldierConsume, kept);
}


// A stage names the types 0..31; a boat or a siege weapon it leaves unnamed bears the troop panel's name of it,
// the other types beyond 31 names of their own, rather than the blank type's; a stage name comes first wherever
// it is given, and a type the stage could name but did not bears the blank type's.
TEST_F(ArmyCellTextTest, TypesNoStageCanNameBearTheirOwnNames)
{
    struct NameCase {
        int type;
        std::string key;
        std::string name;
    };
    // Three runs of text numbers are covered: 32 and 35 are 562 above the type, 37 and 41 are 592
    // above it, and 36, 42 and 57 are 38600 above it. Type 31 falls back to the blank name, and
    // type 33 shows that a given key wins over its own name.
    const NameCase cases[] = {
        {32, CArmyType::kDefaultNameKey, lang(594)}, {35, CArmyType::kDefaultNameKey, lang(597)},
        {37, CArmyType::kDefaultNameKey, lang(629)}, {41, CArmyType::kDefaultNameKey, lang(633)},
        {36, CArmyType::kDefaultNameKey, lang(38636)}, {42, CArmyType::kDefaultNameKey, lang(38642)},
        {57, CArmyType::kDefaultNameKey, lang(38657)}, {31, CArmyType::kDefaultNameKey, lang(8832)},
        {33, "^89", lang(89)},
    };
    for (const NameCase& c : cases) {
        CArmyType* t = CArmyTypeManager::getInstance()->getArmyType(c.type);
        ASSERT_NE(t, nullptr) << c.type;
        // The key sits in the shared table, so it is kept and put back within each round.
        const std::string kept = t->nameKey;
        t->nameKey = c.key;
        EXPECT_EQ(cell(t, 483), c.name) << "type " << c.type;
        EXPECT_EQ(cell(t, 504), c.name) << "type " << c.type;
        t->nameKey = kept;
    }
}

} // namespace
