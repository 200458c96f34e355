/*
 * Checks the texts that list columns give for a CCamp: its coalition, its leader's office, its
 * country, its strength and the free generals it hosts. A test sets fields on the sample world's
 * camps, generals and cities, asks cell for one column and compares the result with a literal or
 * with a text built from the same language table. Two placeholders must be kept apart: --- means
 * there is nothing to show, *** means the player may not see it. Coalition months live on a shared
 * manager, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../CellTextWorld.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "general/CGeneral.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/GeneralCellTextOffice.h"
#include "common/GuideMode.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

using namespace celltexts;

class CampCellTextTest : public CellTextWorld {};

TEST_F(CampCellTextTest, CoalitionColumnsNeedATargetWithALeaderAndAMember)
{
    CCampManager* camps = CCampManager::getInstance();
    CCamp* member = camp(1);
    CCamp* target = camp(2);
    char leaderText[256];
    formatText(leaderText, sizeof leaderText, lang(5102).c_str(), fullName(leader(2)).c_str());
    char monthsText[64];
    formatText(monthsText, sizeof monthsText, lang(2315).c_str(), 7);

    EXPECT_EQ(cell(member, 399), "---") << "no coalition";
    // The months left are held once, on the manager, while the target id sits on the camp. Camp 0
    // therefore still shows --- with 7 months running.
    camps->unionmonth = 7;
    member->uniontargetid = target->id;
    EXPECT_EQ(cell(member, 399), leaderText);
    EXPECT_EQ(cell(member, 400), monthsText);
    EXPECT_EQ(cell(camp(0), 399), "---") << "not in the coalition";
    EXPECT_EQ(cell(camp(0), 400), "---");
    target->setLeader(nullptr);
    EXPECT_EQ(cell(member, 399), "---") << "a target without a leader";
    target->setLeader(leader(2));
    // The end is marked by -1 and not by 0: the next test expects 0 to read as "0 months".
    camps->unionmonth = -1;
    EXPECT_EQ(cell(member, 400), "---") << "the coalition is over";
    member->uniontargetid = -1;
}

// The months count shared by every page that shows a span: one month is not "1 months".
TEST_F(CampCellTextTest, ACoalitionOfOneMonthLeftReadsInTheSingular)
{
    CCampManager* camps = CCampManager::getInstance();
    CCamp* member = camp(1);
    member->uniontargetid = camp(2)->id;
    for (const auto& [months, text] : {std::pair<int, std::string>{1, "1 month"}, {2, "2 months"}, {0, "0 months"}}) {
        camps->unionmonth = months;
        EXPECT_EQ(cell(member, 400), text);
    }
    camps->unionmonth = -1;
    member->uniontargetid = -1;
}

TEST_F(CampCellTextTest, LeaderOfficeCountryAndStrength)
{
    COfficialManager* offices = COfficialManager::getInstance();
    CCamp* c = camp(0);
    CGeneral* l = leader(0);
    c->contryid = 3;
    char room[256];
    const char* country = getCountryNameText(3, room, sizeof room);
    char ruler[256];
    formatText(ruler, sizeof ruler, lang(7684).c_str(), country);
    struct Case {
        int office; // -1: no office at all
        std::string text;
    } cases[] = {{335, ruler}, {5, lang(offices->getOfficial(5)->Name)}, {-1, ""}, {0, ""}};
    // A leader with no office, or with office 0, gives an empty text in column 287; a camp with no
    // leader gives --- there.
    for (const Case& k : cases) {
        l->official = k.office >= 0 ? offices->getOfficial(k.office) : nullptr;
        EXPECT_EQ(cell(c, 287), k.text) << "office " << k.office;
    }
    l->official = offices->getOfficial(335);
    char expectedCountry[256];
    EXPECT_EQ(cell(c, 286), c->getCountryName(expectedCountry, sizeof expectedCountry));
    l->official = offices->getOfficial(5);
    EXPECT_EQ(cell(c, 286), "---") << "no ruler office";
    c->setLeader(nullptr);
    EXPECT_EQ(cell(c, 287), "---") << "no leader";
    c->setLeader(l);
    l->official = nullptr;

    c->setStrengthenSize(4);
    EXPECT_EQ(cell(c, 402), "4");
}

TEST_F(CampCellTextTest, FreeGeneralsKnownToThePlayer)
{
    CCamp* c = camp(1);
    CGeneral* known = general(40);
    known->connectionwithplayer = 1;
    CGeneral* stranger = general(41);
    city(3)->freeGenerals = {known, stranger};
    city(4)->freeGenerals = {stranger};
    // City 3 is this camp's capital. At 1000 the three listed entries give one known general; at 0
    // the count is hidden.
    city(3)->intellige = 1000;
    EXPECT_EQ(cell(c, 389), "1");
    city(3)->intellige = 0;
    EXPECT_EQ(cell(c, 389), "***");
    city(3)->freeGenerals.clear();
    city(4)->freeGenerals.clear();
}

} // namespace
