/*
 * Runs research, training and idle happenings through the day steps of the work record and checks
 * what they leave on officers, units, cities and items. Long works are not played through: a test
 * sets the workday close to its end and runs the last days, or applies one happening by its
 * number. The technology, award, item and present tables are shared singletons, so rows put in for
 * a test are taken out again by the teardown or at the test's end. Most checks compare a value
 * noted before the work with the one after it.
 */
#include "WorksFixture.h"
#include "../../general/test_item_fixture.h"

#include "platform/FileIO.h"
#include "TestTexts.h"

#include "general/CArmyUnit.h"
#include "game/WorkAwards.h"
#include "game/works/TrainingCheck.h"
#include "general/CItemCityTable.h"
#include "general/ItemStoreLinks.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"
#include "world/TechnologyTable.h"

#include <string>

namespace {

// Gives each test a technology table of six rows in which row 5 needs 90 days, and empties the
// technology and award tables afterwards. Rows left in these shared tables would change the
// results of later tests.
class ResearchTraining : public WorksFixture {
protected:
    void SetUp() override
    {
        WorksFixture::SetUp();
        TTechnology row;
        row.ID = 5;
        row.Day = 90;
        std::vector<TTechnology> rows(6);
        rows[5] = row;
        // The loop numbers row 5 again as well, so place and ID agree for all six rows while its
        // 90 days stay.
        for (int k = 0; k < 6; ++k)
            rows[static_cast<std::size_t>(k)].ID = k;
        CTechnologyTable::getInstance()->setRows(rows);
    }
    void TearDown() override
    {
        CTechnologyTable::getInstance()->setRows({});
        CAffairExpTable::getInstance()->setRows({});
        WorksFixture::TearDown();
    }
};

TEST_F(ResearchTraining, ResearchCompletesOnTheDayItNeeds)
{
    CWork& w = workOf(leader(0));
    // One call sets up both officers: the researcher's record gets type 9 and the assistant's type
    // 23, and both must be idle again once the research is done.
    w.startResearch(officer(1), 5);
    ASSERT_NE(w.data<TResearchData>(), nullptr);
    EXPECT_EQ(w.data<TResearchData>()->neceday, 90);
    EXPECT_EQ(workOf(officer(1)).getType(), 23);
    // With 31 of the 90 days done, 59 are left. The answer is 1, so the part of a second month is
    // not counted.
    w.workday = 31;
    EXPECT_EQ(w.getResearchMonthsLeft(), 1);
    // The first day run brings the count to 89 and the research goes on; the second brings it to
    // 90, which frees both officers and gives the camp the technology.
    w.workday = 88;
    runDay(w, 1);
    EXPECT_EQ(w.getType(), 9);
    EXPECT_EQ(w.state, 2);
    runDay(w, 2);
    EXPECT_TRUE(w.isIdle());
    EXPECT_TRUE(workOf(officer(1)).isIdle());
    EXPECT_NE(camp(0)->hasTech(5), 0);
}

TEST_F(ResearchTraining, TrainingCapsTheGainsAtOneHundredAndEndsAtTheMonthEnd)
{
    CArmyUnit& unit = city(1)->getArmySlot(2);
    unit.armyType = 2;
    unit.soldiers = 1000;
    // Experience starts on the cap and morale 20 above it. After the day both must be 100, so a
    // value that is already too high is brought down and not merely kept from growing.
    unit.exp = 100;
    unit.morale = 120;
    CWork& w = workOf(officer(1));
    w.startTraining(&unit, 1);
    EXPECT_EQ(w.update(29, 0.f), 1);
    w.endDay(30);
    EXPECT_EQ(unit.exp, 100);
    EXPECT_EQ(unit.morale, 100);
    // The month's end finishes the training here because the unit has nothing left to gain.
    w.monthEnd();
    EXPECT_TRUE(w.isIdle());

    unit.exp = 95;
    unit.morale = 50;
    w.startTraining(&unit, 1);
    w.endDay(30);
    EXPECT_LE(unit.exp, 100);
    w.monthEnd();
    // The size of the day's gain is not assumed. The expected type follows from the unit as it now
    // is: 16 while either value is below 100, so the training runs on into the next month, and -1,
    // idle, once both are full.
    EXPECT_EQ(w.getType(), unit.morale < 100 || unit.exp < 100 ? 16 : -1);
    EXPECT_EQ(w.cancel(), 1);
}

TEST_F(ResearchTraining, AnIdleOfficerWithoutACampEndsOnDayThirtyWithNothing)
{
    CGeneral* g = general(60);
    city(3)->pushOfficer(g);
    // The city's list and the general's own city pointer are set one after the other, so that both
    // sides agree before the work starts.
    g->city = city(3);
    CWork& w = workOf(g);
    w.startIdleHappening();
    EXPECT_EQ(w.getType(), 20);
    const int exp = g->exp;
    EXPECT_EQ(w.update(1, 0.f), 1);
    // Day 29 must not end the happening; day 30 does, and without a camp it brings the officer no
    // experience.
    w.endDay(29);
    EXPECT_EQ(w.getType(), 20);
    w.endDay(30);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(g->exp, exp);
}

// An idle happening's days before the 30th are passed at once by the day loop: the record comes out as from
// the day's begin, frames and end, wherever its figure stands (on its place, a little off, far enough off to
// walk, or so far off it is put back); the 30th and other types take the three steps.
TEST_F(ResearchTraining, AnIdleHappeningsQuietDayLeavesTheRecordAsTheDaysThreeSteps)
{
    struct Case {
        float offX, offY;
        int workday;
        int day;
    };
    // The squared offset decides what the figure does. 5 and 7 give 74, under the limit of 200, so
    // it stands; 12 and 10 give 244, and -9 and 13 give 250, so it walks; 30 and 0 give 900, and
    // it is put back. The last case starts on the highest workday, where both ways must treat the
    // limit alike.
    const Case cases[] = {{0, 0, 0, 1},  {5, 7, 3, 15},     {12, 10, 7, 29},
                          {30, 0, 2, 2}, {-9, 13, 11, 20}, {0, 0, CWork::kMaxWorkday, 28}};
    CGeneral* quiet = officer(3);
    CGeneral* stepped = officer(4);
    auto prepare = [](CWork& w, const Case& c) {
        // The start comes first because giving a record its type clears the workday and puts
        // position and figure on the city; values set earlier would be lost.
        w.startIdleHappening();
        w.posx = 400;
        w.posy = 300;
        w.curposx = 400 + c.offX;
        w.curposy = 300 + c.offY;
        w.workday = c.workday;
    };
    // The record as saved, without the general's id, and the figure's facing.
    auto record = [](const CWork& w) {
        std::string text = saved(w);
        text.erase(0, text.find("type="));
        return text + " facing " + std::to_string(w.getFacing());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        CWork& a = workOf(quiet);
        CWork& b = workOf(stepped);
        prepare(a, c);
        prepare(b, c);
        ASSERT_TRUE(a.passQuietDay(c.day));
        runDay(b, c.day);
        EXPECT_EQ(record(a), record(b));
        a.reset();
        b.reset();
    }
    // Day 30 and a research's day are left whole to the three steps.
    CWork& w = workOf(quiet);
    prepare(w, cases[1]);
    // A refused day must leave the record as it was, since the caller then runs the three steps on
    // it. Anything already done by the refusal would be done twice.
    const std::string before = record(w);
    EXPECT_FALSE(w.passQuietDay(30));
    EXPECT_EQ(record(w), before);
    w.reset();
    CWork& research = workOf(leader(0));
    research.startResearch(officer(1), 5);
    ASSERT_EQ(research.getType(), 9);
    const std::string researching = record(research);
    EXPECT_FALSE(research.passQuietDay(3));
    EXPECT_EQ(record(research), researching);
    research.reset();
}

// An idle officer who finds a unique item that another camp's general holds takes it from him into his own
// camp's storehouse: the item is in one place only, so a save holds it once and its restore keeps it there.
TEST_F(ResearchTraining, AFoundUniqueItemLeavesTheGeneralWhoHeldItForTheFindersStorehouse)
{
    installItemStoreLinks();
    CGameItemManager* items = CGameItemManager::getInstance();
    CItemManager::getInstance();
    // The item managers outlive a single test, so items and tables are dropped here before loading
    // and again at the end.
    items->releaseAll();
    items->clearEquipmentTables();
    ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(itemtest::kDefinitions, itemtest::kSets,
                                                               itemtest::kCpEquip));
    CXMLDocment doc(R"(<gameiteminfo><gameitem id="1" modeid="1"/></gameiteminfo>)");
    items->loadItems(doc.rootElement());
    CGameItem* spear = items->findItem(1);
    ASSERT_NE(spear, nullptr);
    // Builds eleven rows, 0 to 10, so that a row for kind 10 exists. It is the one row with a rate
    // above zero.
    std::string kinds = R"({"k": [)";
    for (int kind = 0; kind < 11; ++kind)
        kinds += std::string(kind ? ", " : "") + (kind == 10 ? R"({"Rate": 10000, "GeneralExp": 5})" : R"({"Rate": 0})");
    // The second table offers item 1 in city 3, so the spear made above is the one thing that can
    // be found.
    ASSERT_TRUE(CItemPresentTables::getInstance()->loadFromText(kinds + "]}", R"({"p": [{"ID": 1, "City": "3"}]})", 7));
    CGeneral* holder = officer(5);
    holder->equipItemDirect(spear);
    ASSERT_EQ(spear->getOwner(), holder);

    CWork& w = workOf(officer(3));
    w.startIdleHappening();
    // Applying the kind by its number tests the find itself, without running the days up to the
    // 30th.
    w.applyHappening(10);
    // Several links have to change together: the spear loses its holder and gains a camp, the
    // holder's slot is emptied, and the storehouse lists the spear once. If the slot kept its
    // pointer, two places would claim the same item.
    EXPECT_EQ(spear->getOwner(), nullptr);
    EXPECT_EQ(spear->getOwnerCamp(), camp(1));
    EXPECT_EQ(holder->item[spear->getEquipSlot()], nullptr);
    ASSERT_EQ(camp(1)->getItemList().size(), 1u);
    EXPECT_EQ(camp(1)->getItemList()[0].item, spear);

    w.reset();
    CItemPresentTables::release();
    items->releaseAll();
    items->clearEquipmentTables();
}

// A money happening tells the capital's gain; one whose row gives no money changes nothing and tells nothing
// (not "found more money: +0").
TEST_F(ResearchTraining, AMoneyHappeningThatBringsNothingIsNotToldAsAGain)
{
    testtexts::useTexts("8370:%s raised money for %s: +%d.\n8371:%s found more money for %s: +%d.\n");
    // Thirteen rows, 0 to 12: row 11 carries money and row 12 none. Both have a rate of 0, yet row
    // 11 still pays when it is applied by number, so the rate plays no part in this test.
    std::string kinds = R"({"k": [)";
    for (int kind = 0; kind < 13; ++kind)
        kinds += std::string(kind ? ", " : "") + (kind == 11 ? R"({"Rate": 0, "Money": 2000})" : R"({"Rate": 0})");
    ASSERT_TRUE(CItemPresentTables::getInstance()->loadFromText(kinds + "]}", R"({"p": []})", 7));
    CCity* capital = city(1); // the player's
    CWork& w = workOf(officer(1));
    w.startIdleHappening();
    // The log is cleared after the start, so the counts below hold what the happenings report and
    // nothing earlier.
    CReportLog::getInstance()->clear();
    const int before = capital->getMoney();
    w.applyHappening(12);
    EXPECT_EQ(capital->getMoney(), before);
    EXPECT_EQ(reportCount(), 0);
    w.applyHappening(11);
    EXPECT_GT(capital->getMoney(), before);
    ASSERT_EQ(reportCount(), 1);
    // The full stop comes from the text set above and is needed in the search: "+0." matches an
    // empty gain, while a sum such as "+2000." does not contain it.
    EXPECT_EQ(CReportLog::getInstance()->lines()[0].text.find("+0."), std::string::npos);
    w.reset();
    CItemPresentTables::release();
}

// An officer of the capital who practises a skill with a master of it: the line names the skill by its own
// name, whichever of the nineteen it is (the texts from 80 on name class skills, policies and other things).
TEST_F(ResearchTraining, ASkillPractisedWithAMasterIsToldByTheSkillsName)
{
    // The names do not lie at a fixed distance from the skill numbers: skill 0 is text 6041, 11 is
    // 6049 and 18 is 6058. Adding the skill number to the first id would give 6052 for skill 11, a
    // wrong line.
    testtexts::useTexts("8366:%s, in %s, practised with %s: %s improves.\n"
                        "8367:%s, in %s, practised with %s and has mastered %s!\n"
                        "6041:Shock charge\n6049:Raid\n6058:Scouting\n");
    std::string kinds = R"({"k": [)";
    for (int kind = 0; kind < 8; ++kind)
        kinds += std::string(kind ? ", " : "") + R"({"Rate": 0})";
    ASSERT_TRUE(CItemPresentTables::getInstance()->loadFromText(kinds + "]}", R"({"p": []})", 7));
    // Skill 0 is the first; 11 and 18 are skills whose old texts were a date and none at all.
    for (const auto& [skill, name] : {std::pair{0, "Shock charge"}, {11, "Raid"}, {18, "Scouting"}}) {
        CGeneral* pupil = officer(1); // in the player's capital
        CGeneral* master = leader(0);
        for (int s = 0; s < CGeneral::kSkillCount; ++s) {
            // The pupil has level 0 in the tested skill and 50 in the others, and the master has
            // 50 throughout. The tested skill is thus the one in which the master is ahead, and
            // the lesson cannot fall on another.
            pupil->setSkillLevel(s, s == skill ? 0 : 50);
            master->setSkillLevel(s, 50);
        }
        CWork& w = workOf(pupil);
        w.startIdleHappening();
        CReportLog::getInstance()->clear();
        w.applyHappening(7);
        ASSERT_EQ(reportCount(), 1) << "skill " << skill;
        // The colon before the name and the verb after it tie the match to the skill's place in
        // the line, so the name turning up elsewhere would not pass.
        EXPECT_NE(CReportLog::getInstance()->lines()[0].text.find(std::string(": ") + name + " improves."),
                  std::string::npos)
            << CReportLog::getInstance()->lines()[0].text;
        w.reset();
    }
    CItemPresentTables::release();
}

// Ability experience and the trained part together: what a research award can change.
std::vector<int> abilityGrowth(const CGeneral* g)
{
    std::vector<int> values;
    // Both values are packed into one number: a trained part of 2 with experience 350 gives
    // 200350. If experience is turned into a trained point and drops, the number still changes.
    // This holds as long as experience stays below 100000.
    for (int k = 0; k < CGeneral::kAbilityCount; ++k)
        values.push_back(g->dynamicability[k] * 100000 + g->abilityexp[k]);
    return values;
}

TEST_F(ResearchTraining, ResearchTrainsTheAbilitiesItsTechnologyNames)
{
    // Seventeen rows are needed because the research award is read from row 16; the others stay at
    // their defaults.
    std::vector<AffairExpRow> awards(17);
    awards[16].Attribute0Ratio = 2.f;
    awards[16].Attribute1Ratio = 1.f;
    CAffairExpTable::getInstance()->setRows(awards);
    CCampManager::getInstance()->setSetting(kGameGeneralGrown, 2); // abilities grow at the plain rate
    struct Case {
        const char* name;
        int ability0, ability1;
        std::vector<int> grown; // abilities whose experience rises, for researcher and assistant alike
    };
    // The second case has -1 for no second ability. The third guards the difference between that
    // and 0, which is a valid ability number and must be trained like the others.
    const std::vector<Case> cases = {
        {"two abilities", 8, 12, {8, 12}},
        {"no second ability", 19, -1, {19}},
        {"ability 0 is an ability", 0, 3, {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TTechnology> rows(6);
        for (int k = 0; k < 6; ++k)
            rows[static_cast<std::size_t>(k)].ID = k;
        rows[5].Day = 90;
        rows[5].GeneralAbility0 = c.ability0;
        rows[5].GeneralAbility1 = c.ability1;
        // The fixture's rows set no abilities, so each case puts in a table of its own before the
        // research starts.
        CTechnologyTable::getInstance()->setRows(rows);
        CGeneral* researcher = leader(0);
        CGeneral* assistant = officer(1);
        // Taken anew for each case, because the generals keep what the earlier cases taught them.
        const std::vector<int> before[2] = {abilityGrowth(researcher), abilityGrowth(assistant)};
        CWork& w = workOf(researcher);
        w.startResearch(assistant, 5);
        // One day short of the 90, so a single day completes the research and pays the award.
        w.workday = 89;
        runDay(w, 1);
        ASSERT_TRUE(w.isIdle());
        const CGeneral* pair[2] = {researcher, assistant};
        for (int who = 0; who < 2; ++who) {
            const std::vector<int> after = abilityGrowth(pair[who]);
            for (int k = 0; k < CGeneral::kAbilityCount; ++k) {
                // The comparison works both ways: a named ability that did not grow fails, and so
                // does one that grew without being named.
                const bool named = std::find(c.grown.begin(), c.grown.end(), k) != c.grown.end();
                EXPECT_EQ(after[static_cast<std::size_t>(k)] != before[who][static_cast<std::size_t>(k)], named)
                    << "general " << who << " ability " << k;
            }
        }
    }
}

// A unit counts as unfinished when it has soldiers and its experience or morale is below 100. One
// such unit takes three trainers and refuses a fourth; a second unit makes room for him.
TEST_F(ResearchTraining, ThreeTrainersForEveryUnfinishedGarrisonUnit)
{
    CCity* c = city(1);
    // The fixture's own garrison is emptied first, since any soldiers left there could count as a
    // unit to train.
    for (int n = 1; n < CCity::kSlotCount; ++n)
        c->getArmySlot(n).soldiers = 0;
    EXPECT_FALSE(canStartTrainingWork(c)) << "nothing to train";
    CArmyUnit& unit = c->getArmySlot(4);
    unit.soldiers = 800;
    unit.exp = 100;
    unit.morale = 100;
    EXPECT_FALSE(canStartTrainingWork(c)) << "a finished unit needs no trainer";
    unit.morale = 99;
    // Slot 5 lacks experience but has no soldiers, so it must not count. If it did, the limit
    // would rise and the fourth trainer below would be let in.
    CArmyUnit& empty = c->getArmySlot(5);
    empty.soldiers = 0;
    empty.exp = 10;
    EXPECT_TRUE(canStartTrainingWork(c));

    std::vector<CGeneral*> trainers;
    for (int id = 60; id < 64; ++id) {
        CGeneral* g = general(id);
        c->pushOfficer(g);
        g->city = c;
        trainers.push_back(g);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(canStartTrainingWork(c)) << k << " trainers";
        workOf(trainers[static_cast<std::size_t>(k)]).startTraining(&unit, 1);
    }
    EXPECT_FALSE(canStartTrainingWork(c)) << "the fourth trainer is refused";
    c->getArmySlot(7).soldiers = 10; // a second unfinished unit
    EXPECT_TRUE(canStartTrainingWork(c));
    EXPECT_FALSE(canStartTrainingWork(nullptr));
}

// Reads the table from the game's resources in place of the fixture's six rows. The ability
// numbers serve as array indexes, so the first must lie from 0 to one below kAbilityCount, while
// the second may also be -1 for none.
TEST_F(ResearchTraining, ShippedTechnologiesNameTheAbilitiesTheyTrain)
{
    ASSERT_TRUE(parseTechnologyTable(readResourceText(CTechnologyTable::kPath)));
    int withSecond = 0;
    for (int id = 1; id <= CTechnologyTable::kMaxId; ++id) {
        const TTechnology* row = CTechnologyTable::getInstance()->find(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_GE(row->GeneralAbility0, 0) << id;
        EXPECT_LT(row->GeneralAbility0, CGeneral::kAbilityCount) << id;
        EXPECT_GE(row->GeneralAbility1, -1) << id;
        EXPECT_LT(row->GeneralAbility1, CGeneral::kAbilityCount) << id;
        withSecond += row->GeneralAbility1 >= 0 ? 1 : 0;
    }
    EXPECT_GT(withSecond, 0) << "some technologies train two abilities";
    EXPECT_LT(withSecond, CTechnologyTable::kMaxId) << "and most name no second one (-1)";
}

} // namespace
