/*
 * Checks how custom generals get from a person list into the game and how a campaign start treats
 * them. The loading tests pass XML text to loadCustomGeneralText and then inspect the manager's
 * slots and the log, one of them using a list written by the editor's people database. The other
 * tests put generals into chosen states and call the counting, scattering, pruning or marking
 * function directly. They share singletons such as the general manager, camp manager and campaign
 * calendar, so the fixture saves and restores what it changes.
 */
#include "WorldFixture.h"

#include "common/GameRandom.h"
#include "editor/CPeopleDatabase.h"
#include "editor/CustomGenerals.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The loading test places death years around this value: 199 is already dead, 200 is not.
constexpr int kStartYear = 200;

// Born 170 and dying in 250 unless extra names other years.
std::string personElement(int id, const std::string& extra, const std::string& children = "")
{
    // The default years are added only when extra does not name them, because an element that
    // carries the same attribute twice is not well-formed XML.
    std::string years;
    if (extra.find("birth=") == std::string::npos)
        years += " birth=\"170\"";
    if (extra.find("deathyear=") == std::string::npos)
        years += " deathyear=\"250\"";
    return "<people id=\"" + std::to_string(id) + "\" surname=\"Cor\" name=\"Vell\"" + years + " " + extra + ">" +
           children + "</people>\n";
}

std::string personList(const std::string& elements)
{
    return "<peopleinfo>\n" + elements + "</peopleinfo>\n";
}

bool logHas(const std::vector<std::string>& lines, const std::string& piece)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(piece) != std::string::npos; });
}

// Runs on top of the world fixture with a start year of 200 and achievements switched on. The
// calendar years, the achievements flag and the content switches are kept on entry and put back on
// exit, because they live outside the fixture and would leak into later tests.
class CustomGenerals : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        m_calendar = campaignInPlay();
        campaignInPlay().campaignStartYear = kStartYear;
        campaignInPlay().year = kStartYear;
        m_achievementsOff = achievementsOff();
        setAchievementsOff(0);
        m_content = CCampManager::getInstance()->dlcinfo;
    }
    void TearDown() override
    {
        CGeneralManager* manager = CGeneralManager::getInstance();
        // The generals belong to the manager's pool and outlive a test. Those in the custom and
        // content ranges are therefore reset, detached from their city and taken out of the slot
        // table; a slot left filled would be counted by the next test.
        for (int id = 1; id < CGeneralManager::kPoolSize; ++id) {
            const bool custom = id >= custom_generals::kFirstId && id <= custom_generals::kLastId;
            const bool content = id >= custom_generals::kFirstContentId && id <= custom_generals::kLastContentId;
            if ((custom || content) && manager->getSlots()[static_cast<std::size_t>(id)]) {
                manager->getPooledGeneral(id)->reset();
                manager->getPooledGeneral(id)->city = nullptr;
                manager->getSlots()[static_cast<std::size_t>(id)] = nullptr;
            }
        }
        CCampManager::getInstance()->dlcinfo = m_content;
        setAchievementsOff(m_achievementsOff);
        campaignInPlay().campaignStartYear = m_calendar.campaignStartYear;
        campaignInPlay().year = m_calendar.year;
        // One test creates persons in the editor database, so the instance is dropped before the
        // base fixture takes down its world.
        CPeopleDatabase::destroyInstance();
        WorldFixture::TearDown();
    }

    // Returns null for a general that is not in the slot table, whereas getPooledGeneral gives the
    // pool object for an id whether or not it is listed.
    CGeneral* slot(int id) { return CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(id)]; }

    // A custom general in play in the given state, with no city.
    CGeneral* custom(int id, int state)
    {
        CGeneral* g = general(id);
        g->setPersonalState(state);
        return g;
    }

private:
    TCampaignInPlay m_calendar;
    int m_achievementsOff = 0;
    int m_content = 0;
};

TEST_F(CustomGenerals, LoadedGeneralsAreReservedOrDeadFromTheStartYearOn)
{
    // The first element asks for loyalty 40, entry year 12 and state 3, none of which may survive:
    // the general comes in with loyalty 100, the start year and the reserved state. Ids 2000 and
    // 3499 are the two ends of the permitted range.
    const std::string text = personList(personElement(2000, "loyalty=\"40\" entryyear=\"12\" personalstate=\"3\"") +
                                        personElement(3499, "deathyear=\"199\"") +
                                        personElement(2001, "deathyear=\"200\" official=\"-1\""));
    const custom_generals::TLoadResult result = custom_generals::loadCustomGeneralText(text, "list");
    EXPECT_TRUE(result.parsed);
    EXPECT_EQ(result.loaded, 3);
    EXPECT_EQ(result.skipped, 0);
    ASSERT_NE(slot(2000), nullptr);
    EXPECT_EQ(slot(2000)->strsurname, "Cor");
    EXPECT_EQ(slot(2000)->loyalty, 100);
    EXPECT_EQ(slot(2000)->entryyear, kStartYear);
    EXPECT_EQ(slot(2000)->getPersonalState(), CGeneral::kNotInPlay);
    ASSERT_NE(slot(3499), nullptr);
    EXPECT_EQ(slot(3499)->getPersonalState(), CGeneral::kDead);
    ASSERT_NE(slot(2001), nullptr);
    // A death year equal to the start year does not make a general dead; only an earlier one does.
    EXPECT_EQ(slot(2001)->getPersonalState(), CGeneral::kNotInPlay);
    // A negative office is no office, not the office table's first.
    EXPECT_EQ(slot(2001)->getOfficial(), nullptr);
    // Two reserved generals and a dead one are loaded, and none of them counts.
    EXPECT_EQ(custom_generals::countCustomGenerals(0), 0);
}

// Each hostile element is refused whole with the source, its line and the reason; the records it names stay.
TEST_F(CustomGenerals, ElementsOutsideTheCustomRangeAreRefusedAndLeaveTheirRecords)
{
    // Existing generals whose ids appear in the refused elements. Their names and states are
    // compared at the end to show that a refusal leaves the record untouched.
    CGeneral* stage = general(45);
    stage->strname = "Stage";
    stage->setPersonalState(CGeneral::kServing);
    CGeneral* roster = general(1420);
    roster->strname = "Roster";
    roster->setPersonalState(CGeneral::kFree);
    struct Case {
        const char* id;
        const char* logged;
    };
    const Case cases[] = {
        {"45", "list line 2: general id 45 is outside 2000..3499"},
        {"1420", "list line 3: general id 1420 is outside 2000..3499"},
        {"12000", "list line 4: general id 12000 is outside"},
        {"1999", "list line 5: general id 1999 is outside"},
        {"3500", "list line 6: general id 3500 is outside"},
        {"-7", "list line 7: general id -7 is outside"},
        {"99999999999", "list line 8: general id 2147483647 is outside"},
    };
    std::string elements;
    for (const Case& c : cases)
        elements += "<people id=\"" + std::string(c.id) + "\" name=\"Hostile\" personalstate=\"3\"/>\n";
    elements += "<people name=\"NoId\"/>\n";
    const custom_generals::TLoadResult result = custom_generals::loadCustomGeneralText(personList(elements), "list");
    EXPECT_EQ(result.loaded, 0);
    // The extra one is the element without an id, which is skipped as well.
    EXPECT_EQ(result.skipped, static_cast<int>(std::size(cases)) + 1);
    for (const Case& c : cases)
        EXPECT_TRUE(logHas(logLines, c.logged)) << c.id << "\n" << ::testing::PrintToString(logLines);
    EXPECT_EQ(stage->strname, "Stage");
    EXPECT_EQ(stage->getPersonalState(), CGeneral::kServing);
    EXPECT_EQ(roster->strname, "Roster");
    EXPECT_EQ(roster->getPersonalState(), CGeneral::kFree);
    EXPECT_EQ(custom_generals::customGenerals().size(), 0u);
}

TEST_F(CustomGenerals, NumbersAndRelationIdsOfAFileAreBoundAsASaveIs)
{
    // The cof list is read in pairs of id and value. The pairs 12000,5 and -4,7 are dropped
    // because their ids lie outside 0..9999, 1,9 is kept, and 2,-99999999 is kept with its value
    // raised to the lowest permitted relation. Among the relatives only child 1 has a usable id.
    const std::string children =
        "<ability>99999999</ability>"
        "<cof count=\"4\">12000,5,-4,7,1,9,2,-99999999</cof>"
        "<relation><father id=\"12000\"/><child>12000,1</child><wife>-3</wife></relation>";
    const std::string text = personList(
        personElement(2500, "prestige=\"2147483647\" exp=\"-5\" loyalty=\"-2147483648\" birth=\"-2147483648\"",
                      children));
    ASSERT_EQ(custom_generals::loadCustomGeneralText(text, "list").loaded, 1);
    CGeneral* g = slot(2500);
    ASSERT_NE(g, nullptr);
    // Out-of-range numbers are moved to the nearest limit and the element still loads: the huge
    // prestige ends at the fame limit and the negative exp at 0.
    EXPECT_EQ(g->prestige, CGeneral::kFameLimit);
    EXPECT_EQ(g->exp, 0);
    EXPECT_EQ(g->birth, -CGeneral::kYearLimit);
    EXPECT_EQ(g->ability[0], CGeneral::kAbilityLimit);
    EXPECT_EQ(g->getRelationMap(), (std::map<int, int>{{1, 9}, {2, CGeneral::kMinRelation}}));
    EXPECT_TRUE(logHas(logLines, "relation id 12000 is outside 0..9999"));
    EXPECT_TRUE(logHas(logLines, "relation id -4 is outside 0..9999"));
    EXPECT_EQ(g->father, nullptr);
    EXPECT_EQ(g->child, (std::vector<CGeneral*>{CGeneralManager::getInstance()->getPooledGeneral(1)}));
    EXPECT_TRUE(g->wife.empty());
}

TEST_F(CustomGenerals, ATextThatDoesNotParseChangesNoGeneral)
{
    ASSERT_EQ(custom_generals::loadCustomGeneralText(personList(personElement(2000, "")), "list").loaded, 1);
    // The name is changed in memory so that any partial load of the broken text would show. That
    // text names the same id but leaves its elements unclosed.
    slot(2000)->strname = "Kept";
    const custom_generals::TLoadResult result =
        custom_generals::loadCustomGeneralText("<peopleinfo><people id=\"2000\" name=\"New\">", "list");
    EXPECT_FALSE(result.parsed);
    EXPECT_EQ(slot(2000)->strname, "Kept");
    // One byte above the size limit is enough for the text to be reported as not parsed.
    EXPECT_FALSE(custom_generals::loadCustomGeneralText(std::string(custom_generals::kMostFileBytes + 1, ' '), "big")
                     .parsed);
}

TEST_F(CustomGenerals, APersonListWrittenByTheEditorLoadsFieldByField)
{
    CPeopleDatabase* db = CPeopleDatabase::getInstance();
    CPeopleRecord* father = db->createCustomPerson();
    CPeopleRecord* mother = db->createCustomPerson();
    CPeopleRecord* son = db->createCustomPerson();
    CPeopleRecord* brother = db->createCustomPerson();
    ASSERT_TRUE(father && mother && son && brother);
    const std::vector<CPeopleRecord*> people = {father, mother, son, brother};
    // Adding k gives the four persons different values, and the abilities of one person all differ
    // too, so a field stored under the wrong index or person is noticed.
    for (std::size_t k = 0; k < people.size(); ++k) {
        CPeopleRecord* p = people[k];
        p->surname = "Sur" + std::to_string(k);
        p->name = "Giv" + std::to_string(k);
        p->birth = 150 + static_cast<int>(k);
        p->deathyear = 230 + static_cast<int>(k);
        p->debutyear = 166 + static_cast<int>(k);
        for (int a = 0; a < CPeopleRecord::kAbilityCount; ++a)
            p->ability[a] = 10 + a + static_cast<int>(k);
        for (int s = 0; s < CPeopleRecord::kSkillCount; ++s)
            p->skill[s] = s % 4 + static_cast<int>(k);
    }
    // Relations are set in both directions by hand, as the checks below expect links on either
    // side.
    father->wife = {mother};
    mother->wife = {father};
    father->child = {son};
    mother->child = {son};
    son->father = father;
    son->mother = mother;
    father->brother = {brother};
    brother->brother = {father};
    const std::string text = db->buildPersonList();
    ASSERT_EQ(custom_generals::loadCustomGeneralText(text, "list").loaded, 4);

    CGeneralManager* manager = CGeneralManager::getInstance();
    // An editor record and its general share the id. Relations of generals are pointers into the
    // pool, so they can be compared by address.
    auto same = [&](const CPeopleRecord* p) { return manager->getPooledGeneral(p->id); };
    for (const CPeopleRecord* p : people) {
        const CGeneral* g = slot(p->id);
        ASSERT_NE(g, nullptr) << p->id;
        EXPECT_EQ(g->strsurname, p->surname);
        EXPECT_EQ(g->strname, p->name);
        EXPECT_EQ(g->birth, p->birth);
        EXPECT_EQ(g->deathyear, p->deathyear);
        EXPECT_EQ(g->debutyear, p->debutyear);
        for (int a = 0; a < CPeopleRecord::kAbilityCount; ++a)
            EXPECT_EQ(g->ability[a], p->ability[a]) << p->id << " ability " << a;
        for (int s = 0; s < CPeopleRecord::kSkillCount; ++s)
            EXPECT_EQ(g->skill[s], p->skill[s]) << p->id << " skill " << s;
    }
    EXPECT_EQ(slot(son->id)->father, same(father));
    EXPECT_EQ(slot(son->id)->mother, same(mother));
    EXPECT_EQ(slot(father->id)->wife, (std::vector<CGeneral*>{same(mother)}));
    EXPECT_EQ(slot(mother->id)->wife, (std::vector<CGeneral*>{same(father)}));
    EXPECT_EQ(slot(father->id)->child, (std::vector<CGeneral*>{same(son)}));
    EXPECT_EQ(slot(father->id)->brother, (std::vector<CGeneral*>{same(brother)}));
    EXPECT_EQ(slot(brother->id)->brother, (std::vector<CGeneral*>{same(father)}));
}

TEST_F(CustomGenerals, TheCountsAndTheContentRange)
{
    // One general per state, with ids from the custom range, and 1410 from the content range. The
    // last one is left out until the content switch is turned on, which raises both counts from 2
    // to 3.
    custom(2000, CGeneral::kNotInPlay);
    custom(2001, CGeneral::kFree)->city = city(1);
    custom(3400, CGeneral::kChild);
    custom(2002, CGeneral::kDead);
    custom(2003, CGeneral::kNotAppeared)->city = city(2);
    custom(1410, CGeneral::kServing)->city = city(3);
    EXPECT_EQ(custom_generals::countCustomGenerals(0), 2);
    EXPECT_EQ(custom_generals::countCustomGenerals(1), 2);
    CCampManager::getInstance()->setDlcBit(custom_generals::kContentSwitch, true);
    EXPECT_EQ(custom_generals::countCustomGenerals(0), 3);
    EXPECT_EQ(custom_generals::countCustomGenerals(1), 3);
    const std::vector<CGeneral*> listed = custom_generals::customGenerals();
    ASSERT_FALSE(listed.empty());
    // Content generals are listed behind the custom ones, so 1410 comes last in spite of its lower
    // id. The reserved general 2000 is in the list although reserved generals are not counted.
    EXPECT_EQ(listed.back()->id, 1410);
    EXPECT_EQ(listed.front()->id, 2000);
    // The cities were assigned directly, without entering the generals in any city list, so
    // clearing the pointer is all that is needed to undo it.
    for (CGeneral* g : listed)
        g->city = nullptr;
}

TEST_F(CustomGenerals, TheStartScattersUnplacedAdultsAndGradesTheUngraded)
{
    seedRandom(11);
    std::vector<CGeneral*> adults;
    for (int id = 2000; id < 2040; ++id)
        adults.push_back(custom(id, CGeneral::kFree));
    CGeneral* child = custom(2100, CGeneral::kChild);
    CGeneral* reserved = custom(2101, CGeneral::kNotInPlay);
    CGeneral* placed = custom(2102, CGeneral::kFree);
    city(2)->addFreeGeneral(placed, false);
    // A grade already given, here 7, must be kept, while officialtype 1 is replaced by 2 or more.
    // The child shows that grading also reaches generals who are not given a city.
    placed->officialtype = 7;
    child->officialtype = 1;
    custom_generals::scatterUnplacedGenerals();
    int scattered = 0;
    for (CGeneral* g : adults) {
        // A draw may name a city that does not exist in this small world. The general then stays
        // without a home and a log line reports it, so both branches are valid results.
        if (CCity* home = g->getCity()) {
            ++scattered;
            EXPECT_GE(home->id, 1);
            EXPECT_LE(home->id, 66);
            // The link must hold both ways: the general points to the city and the city lists him
            // among its free generals.
            EXPECT_NE(std::find(home->freeGenerals.begin(), home->freeGenerals.end(), g), home->freeGenerals.end());
        } else {
            EXPECT_TRUE(logHas(logLines, "Custom general " + std::to_string(g->id) + ": no city at table index"));
        }
    }
    // The fixture holds cities 1..6 only: some of forty draws land there.
    EXPECT_GT(scattered, 0);
    EXPECT_EQ(child->getCity(), nullptr);
    EXPECT_EQ(reserved->getCity(), nullptr);
    EXPECT_EQ(placed->getCity(), city(2));
    EXPECT_EQ(placed->officialtype, 7);
    EXPECT_GE(child->officialtype, 2);
    // The scattered generals are taken out of their cities while those still exist, so that no
    // city list keeps a general that TearDown resets.
    for (CGeneral* g : adults)
        if (CCity* home = g->getCity())
            home->removeGeneral(g, true);
    city(2)->removeGeneral(placed, true);
}

TEST_F(CustomGenerals, TheStartDropsLinksTowardAbsentGeneralsOfPlacedOnesOnly)
{
    CGeneral* placed = custom(2000, CGeneral::kFree);
    placed->city = city(1);
    CGeneral* unplaced = custom(2001, CGeneral::kFree);
    CGeneral* notAppeared = custom(2002, CGeneral::kNotAppeared);
    CGeneral* reserved = custom(2003, CGeneral::kNotInPlay);
    CGeneral* serving = custom(2004, CGeneral::kServing);
    // Taken from the pool without being entered in the slot table, so pruning has no listed state
    // to judge him by.
    CGeneral* outsideTable = CGeneralManager::getInstance()->getPooledGeneral(2005);
    // Both get the same links, so having a city is the only difference that can explain the
    // different results.
    for (CGeneral* g : {placed, unplaced}) {
        g->wife = {notAppeared, serving, reserved};
        g->brother = {reserved, notAppeared, serving};
        g->child = {notAppeared, reserved, serving};
        g->cof = {{2002, 5}, {2003, 6}, {2004, 7}, {2005, 8}, {12, 9}};
    }
    custom_generals::pruneAbsentRelations();
    EXPECT_EQ(placed->wife, (std::vector<CGeneral*>{serving}));
    EXPECT_EQ(placed->brother, (std::vector<CGeneral*>{serving}));
    // A child not yet appeared stays: only reserved ones go.
    EXPECT_EQ(placed->child, (std::vector<CGeneral*>{notAppeared, serving}));
    // Ids 2002 (not yet appeared) and 2003 (reserved) are removed. The serving 2004 stays, and so
    // does 2005, which is not in the slot table: a missing slot is not treated as an absent
    // general.
    EXPECT_EQ(placed->cof, (std::map<int, int>{{2004, 7}, {2005, 8}, {12, 9}}));
    EXPECT_EQ(unplaced->wife.size(), 3u);
    EXPECT_EQ(unplaced->cof.size(), 5u);
    EXPECT_EQ(outsideTable->getCity(), nullptr);
    placed->city = nullptr;
}

TEST_F(CustomGenerals, TheGameEditedTest)
{
    struct Case {
        int id;
        int state;
        int marked;
    };
    // Custom generals who are free, serving, children or dead mark the game as edited; those
    // reserved or not yet appeared do not. Serving generals with ids 1420, 1999 and 3500 do not
    // mark it either, even with the content switch on.
    const Case cases[] = {
        {2500, CGeneral::kFree, 1},        {3200, CGeneral::kServing, 1},     {2100, CGeneral::kDead, 1},
        {3499, CGeneral::kChild, 1},       {1420, CGeneral::kServing, 0},     {2500, CGeneral::kNotAppeared, 0},
        {3200, CGeneral::kNotInPlay, 0},   {3500, CGeneral::kServing, 0},     {1999, CGeneral::kServing, 0},
    };
    CCampManager::getInstance()->setDlcBit(custom_generals::kContentSwitch, true);
    for (const Case& c : cases) {
        // The flag is cleared for each case, because a mark left by the previous one would
        // otherwise carry over.
        setAchievementsOff(0);
        CGeneral* g = custom(c.id, c.state);
        custom_generals::markGameEditedIfUsed();
        EXPECT_EQ(achievementsOff(), c.marked) << c.id << " state " << c.state;
        // Returned to the reserved state so that the next case is judged on its own general alone.
        // Some ids are used twice with different states.
        g->setPersonalState(CGeneral::kNotInPlay);
    }
    // The flag a stage set stays when no custom general takes part.
    setAchievementsOff(1);
    // The call can raise the flag but does not clear it.
    custom_generals::markGameEditedIfUsed();
    EXPECT_EQ(achievementsOff(), 1);
}

} // namespace
