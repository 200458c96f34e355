/*
 * Covers what officers do inside their city between marches: stopHomeWorks ends such work,
 * startIdleOfficerWorks hands it out, and writeDevelopmentSummary turns it into marked-up text in
 * a caller's buffer. The work type set on each general is what links the three.
 */
#include "WorldFixture.h"

#include "game/CityHomeWorks.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/widgets/RichMarkup.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <string>
#include <vector>

namespace {

class CityHomeWorksTest : public WorldFixture {};

TEST_F(CityHomeWorksTest, HomeWorksStopButMarchesGoOn)
{
    // Type 6 has to survive the stop, while type 20, the one idle officers are given further down,
    // has to go.
    leader(1)->getWork()->setType(6);
    officer(3)->getWork()->setType(20);
    stopHomeWorks(camp(1));
    EXPECT_EQ(leader(1)->getWork()->getType(), 6);
    EXPECT_NE(officer(3)->getWork()->getType(), 20);
}

TEST_F(CityHomeWorksTest, TheDevelopmentSummaryListsTheRolledWorks)
{
    char text[2048];
    writeDevelopmentSummary(*city(1), text, sizeof text);
    EXPECT_EQ(std::string(text).rfind("<codelist>", 0), 0u);
    EXPECT_EQ(std::string(text).find("<code color"), std::string::npos);
    officer(1)->getWork()->setType(0);
    // With the type and dayModified set on two officers, the summary gains coloured entries, among
    // them the comma between works.
    officer(1)->getWork()->dayModified = 1;
    leader(0)->getWork()->setType(1);
    leader(0)->getWork()->dayModified = 1;
    writeDevelopmentSummary(*city(1), text, sizeof text);
    EXPECT_NE(std::string(text).find("<code color = \"4294967295\">,</code>"), std::string::npos);
    // Four bytes leave room for three characters and the terminator, so the text is cut to fit.
    char tiny[4];
    writeDevelopmentSummary(*city(1), tiny, sizeof tiny);
    EXPECT_EQ(std::string(tiny), "<co");
    // Closed by its caller, the summary reads as the notice shows it: the heading naming the city, then the gains.
    const std::string closed = std::string(text) + "</codelist>";
    std::vector<RichMarkupItem> runs;
    ASSERT_TRUE(parseRichMarkup(closed.c_str(), RichRunStyle{}, runs)) << closed;
    std::string words;
    for (const RichMarkupItem& run : runs)
        words += run.run.text;
    char name[256];
    city(1)->formatName(name, sizeof name);
    EXPECT_EQ(words.rfind(name, 0), 0u) << words;
    EXPECT_NE(words.find("+"), std::string::npos) << words;
}

TEST_F(CityHomeWorksTest, IdleOfficersGoAboutTheCity)
{
    startIdleOfficerWorks(*city(3));
    EXPECT_EQ(leader(1)->getWork()->getType(), 20);
    EXPECT_EQ(officer(3)->getWork()->getType(), 20);
    EXPECT_EQ(officer(4)->getWork()->getType(), -1); // another city
}

} // namespace
