/*
 * Checks the texts that list columns give for a CGeneral: relations, kinship, office title,
 * career, skill, items, task and prestige. Most columns read only the general and what he points
 * to, but some depend on state outside him: the static reference general, a number attached to him
 * for the current list, and the road table of the city manager. Tests set that state, read the
 * columns through cell, and the fixture's TearDown clears it again. Kinship and relation have a
 * companion sort-key column whose number must follow the visible text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../CellTextWorld.h"
#include "common/CareerTable.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CSpecialSkillManager.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/GeneralCellTextList.h"
#include "gui/elements/GeneralCellTextOffice.h"
#include "common/GuideMode.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

using namespace celltexts;

class GeneralCellTextTest : public CellTextWorld {
protected:
    void TearDown() override
    {
        // These three outlive a single test: a static pointer to one of the world's generals, the
        // list values, and the road table, which an empty row set clears. They are reset before
        // the base class takes the world down.
        CGameElementList::referenceGeneral = nullptr;
        clearGeneralListValues();
        CCityManager::getInstance()->parseWorldPaths(R"({"rows":[]})");
        CellTextWorld::TearDown();
    }
};

TEST_F(GeneralCellTextTest, FoesCandidatesAndChildrenAreListedByName)
{
    CGeneral* g = general(30);
    CGeneral* foe = general(31);
    CGeneral* mortal = general(32);
    CGeneral* friendOfHis = general(33);
    // One value is taken from each band: 900 goes to column 38, -700 to 39 and -2000 to 40. The
    // bands do not overlap, since the general at -2000 must be missing from column 39.
    g->setRelationWith(foe, -700);
    g->setRelationWith(mortal, -2000);
    g->setRelationWith(friendOfHis, 900);
    CGeneral* grown = general(41);
    grown->personalstate = CGeneral::kServing;
    CGeneral* dead = general(42);
    dead->personalstate = CGeneral::kDead;
    CGeneral* unborn = general(43);
    unborn->personalstate = CGeneral::kChild;
    CGeneral* free = general(44);
    free->personalstate = CGeneral::kFree;
    // The order of this list is kept in the text: the serving and the free child are joined by a
    // comma, while the dead one and the one still a child are left out between them.
    g->child = {grown, dead, unborn, free};
    EXPECT_EQ(cell(g, 38), fullName(friendOfHis));
    EXPECT_EQ(cell(g, 39), fullName(foe));
    EXPECT_EQ(cell(g, 40), fullName(mortal));
    EXPECT_EQ(cell(g, 49), fullName(grown) + ", " + fullName(free)) << "only children that appeared and live";

    CGeneral* loner = general(34);
    EXPECT_EQ(cell(loner, 38), "") << "no candidates: empty, not ---";
    EXPECT_EQ(cell(loner, 39), "---");
    EXPECT_EQ(cell(loner, 40), "---");
    EXPECT_EQ(cell(loner, 49), "");
}

TEST_F(GeneralCellTextTest, KinshipWithTheCampLeaderAndItsSortKey)
{
    CGeneral* leaderOfCamp = leader(0);
    CGeneral* ancestor = general(70);
    // The text tells what the general is to the leader, so the links read the other way round:
    // with the leader as his father he gets 1617, the text a child gets in column 148. The rank is
    // the sort key, from 6 for a leader's child down to 1 for no kin.
    struct Case {
        const char* what;
        std::function<void(CGeneral&)> bind;
        int text;
        int rank;
    } cases[] = {
        {"leader is his child", [&](CGeneral& g) { g.child = {leaderOfCamp}; }, 8494, 4},
        {"leader is his father", [&](CGeneral& g) { g.father = leaderOfCamp; }, 1617, 6},
        {"leader is his wife", [&](CGeneral& g) { g.wife = {leaderOfCamp}; }, 6082, 5},
        {"one clan",
         [&](CGeneral& g) {
             g.ancestors = ancestor;
             leaderOfCamp->ancestors = ancestor;
         },
         1709, 3},
        {"sworn brother of the leader", [&](CGeneral& g) { leaderOfCamp->brother = {&g}; }, 1590, 2},
        {"no kin", [](CGeneral&) {}, 8495, 1},
    };
    for (const Case& c : cases) {
        CGeneral* g = general(50);
        g->camp = camp(0);
        // The leader is the same object in all the cases, so the clan and brother links that
        // earlier cases put on him are taken off first. Otherwise the last case would still find
        // the brother link.
        leaderOfCamp->ancestors = nullptr;
        leaderOfCamp->brother.clear();
        c.bind(*g);
        EXPECT_EQ(cell(g, 140), lang(c.text)) << c.what;
        EXPECT_EQ(cell(g, 144), std::to_string(c.rank)) << c.what;
    }
    leaderOfCamp->brother.clear();
    CGeneral* homeless = general(51);
    EXPECT_EQ(cell(homeless, 144), "1") << "without a camp leader there is no kin";
}

TEST_F(GeneralCellTextTest, KinshipAndRelationTowardTheReferenceGeneral)
{
    CGeneral* r = general(60);
    CGeneral* ancestor = general(71);
    // Here the family links are set on the reference general and point to the listed one; only the
    // clan case needs a shared ancestor on both. Sworn brother and no kin use other texts than
    // column 140 does, 6094 and 5311 in place of 1590 and 8495.
    struct Case {
        const char* what;
        std::function<void(CGeneral&)> bind;
        int text;
    } cases[] = {
        {"he is the reference's child", [&](CGeneral& g) { r->child = {&g}; }, 1617},
        {"he is the reference's father", [&](CGeneral& g) { r->father = &g; }, 8494},
        {"he is the reference's husband", [&](CGeneral& g) { r->wife = {&g}; }, 6082},
        {"one clan",
         [&](CGeneral& g) {
             g.ancestors = ancestor;
             r->ancestors = ancestor;
         },
         1709},
        {"the reference's sworn brother", [&](CGeneral& g) { r->brother = {&g}; }, 6094},
        {"no kin", [](CGeneral&) {}, 5311},
    };
    CGameElementList::referenceGeneral = r;
    for (const Case& c : cases) {
        CGeneral* g = general(61);
        // The cases leave their links on the reference general, so all five are cleared before the
        // next one binds its own.
        r->child.clear();
        r->father = nullptr;
        r->wife.clear();
        r->brother.clear();
        r->ancestors = nullptr;
        c.bind(*g);
        EXPECT_EQ(cell(g, 148), lang(c.text)) << c.what;
    }
    CGeneral* g = general(62);
    r->setRelationWith(g, 550);
    EXPECT_EQ(cell(g, 149), lang(9040) + "(550)");
    // The sort key is the relation plus 100000: 550 gives 100550 and -1200 gives 98800, so a
    // negative relation still has a positive key that sorts below.
    EXPECT_EQ(cell(g, 152), "100550");
    r->setRelationWith(g, -1200);
    EXPECT_EQ(cell(g, 149), lang(1593) + "(-1200)");
    EXPECT_EQ(cell(g, 152), "98800");
    EXPECT_EQ(cell(r, 149), "---") << "the reference general himself";
    CGameElementList::referenceGeneral = nullptr;
    for (int column : {148, 149, 152})
        EXPECT_EQ(cell(g, column), "---") << column;
}

TEST_F(GeneralCellTextTest, ListValueColumns)
{
    CGeneral* g = general(80);
    // One number per general serves all these columns, and the column decides its meaning. Column
    // 127 knows only 1 and 2 and falls back to two dashes, not three; 150 turns ranges into words,
    // with 10 and 40 alike; 151 prints the bare number; 156 treats zero and below the same.
    struct Case {
        int value;
        int column;
        std::string text;
    } cases[] = {
        {1, 127, lang(2318)},     {2, 127, lang(8307)},  {0, 127, "--"},        {7, 127, "--"},
        {10000, 150, lang(6348)}, {3, 150, lang(8975)},  {-5, 150, lang(8983)}, {40, 150, lang(8982)},
        {10, 150, lang(8982)},    {0, 150, lang(8983)},  {-3, 151, "-3"},       {250, 151, "250"},
        {0, 156, lang(5704)},     {-1, 156, lang(5704)}, {1, 156, lang(1586)},
    };
    for (const Case& c : cases) {
        setGeneralListValue(g, c.value);
        EXPECT_EQ(cell(g, c.column), c.text) << "column " << c.column << " with list value " << c.value;
    }
    CGeneral other(9999);
    EXPECT_EQ(getGeneralListValue(&other), 0) << "a general given no value";
    // The value is stored by the general's id, so an id of -1 has nowhere to go: the set is
    // dropped silently and reading gives 0.
    CGeneral outside(-1);
    setGeneralListValue(&outside, 5);
    EXPECT_EQ(getGeneralListValue(&outside), 0) << "an id without a slot keeps none";
}

TEST_F(GeneralCellTextTest, RoadDistanceToTheListedCityIsHalved)
{
    ASSERT_TRUE(CCityManager::getInstance()->parseWorldPaths(R"({"rows":[{"ID":2,"TargetID":5,"Distance":31}]})"));
    CGeneral* g = officer(2);
    // For column 146 the list value is a city id. The officer stands in city 2, the road to city 5
    // is 31 long, and half of it in whole numbers is 15.
    setGeneralListValue(g, 5);
    char expected[64];
    formatText(expected, sizeof expected, lang(1609).c_str(), 15);
    EXPECT_EQ(cell(g, 146), expected);
    setGeneralListValue(g, 4);
    EXPECT_EQ(cell(g, 146), "---") << "no road leads there";
    CGeneral* homeless = general(81);
    setGeneralListValue(homeless, 5);
    EXPECT_EQ(cell(homeless, 146), "---") << "a general without a city";
}

TEST_F(GeneralCellTextTest, OfficeTitles)
{
    COfficialManager* offices = COfficialManager::getInstance();
    COfficial* ruler = offices->getOfficial(335);
    COfficial* plain = offices->getOfficial(5);
    ASSERT_EQ(ruler->ID, 335);
    ASSERT_EQ(plain->ID, 5);
    CCamp* c = camp(0);
    c->contryid = 3;
    CGeneral* l = leader(0);
    char buffer[256];
    char room[256];
    const char* country = getCountryNameText(3, room, sizeof room);
    EXPECT_EQ(std::string(country), lang(3 + 7685)) << "no stage name for the title";
    formatText(buffer, sizeof buffer, lang(7684).c_str(), country);

    l->official = ruler;
    EXPECT_EQ(cell(l, 42), buffer) << "a ruler names his country";
    // The country form needs three things at once: the ruler office, a country title other than 0,
    // and the general being his camp's leader. Taking away any one leaves the plain office name.
    c->contryid = 0;
    EXPECT_EQ(cell(l, 42), lang(ruler->Name)) << "without a country title the office's own name";
    l->official = plain;
    EXPECT_EQ(cell(l, 42), lang(plain->Name));
    l->official = nullptr;
    EXPECT_EQ(cell(l, 42), "---");
    l->official = offices->getOfficial(0);
    EXPECT_EQ(cell(l, 42), "---") << "office 0 is no office";

    CGeneral* o = officer(1);
    o->official = ruler;
    c->contryid = 3;
    EXPECT_EQ(cell(o, 42), ruler->getName(buffer, sizeof buffer)) << "not the leader: the plain name";
    // With no name to fill in, the result is an empty string and not a null pointer.
    EXPECT_STREQ(formatOfficeTitle(3, nullptr, buffer, sizeof buffer), "");
}

TEST_F(GeneralCellTextTest, RecordsTheGeneralPointsTo)
{
    CGeneral* g = general(90);
    CCareerTable* careers = CCareerTable::getInstance();
    ASSERT_NE(careers->get(0, 1), nullptr);
    ASSERT_NE(careers->get(1, 0), nullptr);
    // Identity and career get different numbers so that a mix-up shows. The first argument of get
    // picks the table, 0 for identity and 1 for career, and the second picks the row.
    g->identity = 1;
    g->career = 0;
    EXPECT_EQ(cell(g, 99), careers->get(0, 1)->getName());
    EXPECT_EQ(cell(g, 100), careers->get(1, 0)->getName());
    g->identity = 500;
    EXPECT_EQ(cell(g, 99), "") << "no such row";

    CSpecialSkillManager* skills = CSpecialSkillManager::getInstance();
    ASSERT_GT(skills->count(), 55);
    g->specialskill = 55;
    char name[CSpecialSkillManager::kNameBufferSize];
    const char* skillName = skills->getSkillName(55, name, sizeof name);
    // A missing skill name comes back as null, which must not be turned into a std::string; the
    // column is expected to be empty then.
    EXPECT_EQ(cell(g, 157), skillName != nullptr ? skillName : "");
    EXPECT_EQ(cell(g, 158), std::to_string(skills->getSkill(55)->Cost));
    EXPECT_EQ(cell(g, 159), skills->getSkillDescription(55));
    // Zero, a negative id and one past the table all count as having no skill, for the name, the
    // cost and the description alike.
    for (int none : {0, -2, 100000}) {
        g->specialskill = none;
        for (int column : {157, 158, 159})
            EXPECT_EQ(cell(g, column), "---") << "skill " << none << " column " << column;
    }

    g->itemmainweapontype = 4;
    char type[256];
    EXPECT_EQ(cell(g, 161), itemTypeName(4, type, sizeof type));
    EXPECT_EQ(cell(g, 162), "4");

    CGameItem sword;
    sword.id = 40;
    sword.isnew = 1;
    // The slot keeps a plain pointer to this local item, so it is emptied before the test returns.
    g->item[2] = &sword;
    char itemName[256];
    EXPECT_EQ(cell(g, 105), sword.getName(itemName, sizeof itemName));
    EXPECT_EQ(cell(g, 103), "") << "an empty slot";
    EXPECT_EQ(cell(g, 108), "");
    g->item[2] = nullptr;
}

TEST_F(GeneralCellTextTest, TaskTextHidesIdleAndGoingAbout)
{
    CGeneral* g = officer(3);
    EXPECT_EQ(cell(g, 14), "---") << "idle";
    // Type 20 is a real task but reads like idleness; type 10 shows the text the task itself
    // gives.
    g->getWork()->type = 20;
    EXPECT_EQ(cell(g, 14), "---") << "going about his city";
    g->getWork()->type = 10;
    char task[256];
    EXPECT_EQ(cell(g, 14), g->getWork()->getTaskText(task, sizeof task));
    g->getWork()->type = CWork::kIdle;
}

TEST_F(GeneralCellTextTest, PrestigeCountsWhatHisEquipmentAdds)
{
    CGeneral* g = general(92);
    g->prestige = 300;
    CGameItem seal;
    seal.id = 41;
    seal.isnew = 1;
    // An effect is split over the array: its kind sits in one of the first kRows entries and its
    // amount kRows places further on. Here 250 is added to the general's own 300, giving 550.
    seal.effect[0] = 108; // prestige
    seal.effect[CGameItem::kRows] = 250;
    g->item[1] = &seal;
    EXPECT_EQ(cell(g, 23), "550");
    g->item[1] = nullptr;
    EXPECT_EQ(cell(g, 23), "300");
}

} // namespace
