// The game's page opener opens the information screens the desk and the big map ask for by name, with the
// records and browse lists they pass; none of those calls is left to the recording default.
#include "../gui/PageFixture.h"

#include "gui/pages/PageOpener.h"
#include "general/CTroops.h"
#include "gui/flow/CAchievementUI.h"
#include "gui/military/CTroopsDetailinfoUI.h"
#include "gui/state/CCampDetailUI.h"
#include "gui/state/CUpgradeCityUI.h"
#include "launch/CommandPageOpener.h"
#include "world/CCamp.h"

namespace {

class InfoPageOpener : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        pages::setPageOpener(&gamePageOpener());
        pages::recordingOpener().clear();
    }
    void TearDown() override
    {
        pages::setPageOpener(nullptr);
        pages::recordingOpener().clear();
        CUpgradeCityUI::destroyInstance();
        CCampDetailUI::destroyInstance();
        CTroopsDetailinfoUI::destroyInstance();
        CAchievementUI::destroyInstance();
        PageTest::TearDown();
    }
};

TEST_F(InfoPageOpener, EachInformationPageOpensItsScreen)
{
    CTroops troops;
    troops.leader = leader(0);
    pages::openPage("CUpgradeCityUI::open", {}, {camp(0)->getCapital()});
    EXPECT_TRUE(CUpgradeCityUI::getInstance()->isVisible());
    pages::openPage("CCampDetailUI::showCamp", {}, {camp(1)}, {camp(0), camp(1)});
    EXPECT_TRUE(CCampDetailUI::getInstance()->isVisible());
    EXPECT_EQ(CCampDetailUI::getInstance()->shownCamp(), camp(1));
    // The march menu passes the force alone, as its own browse list.
    pages::openPage("CTroopsDetailinfoUI::showTroops", {}, {&troops}, {&troops});
    EXPECT_TRUE(CTroopsDetailinfoUI::getInstance()->isVisible());
    EXPECT_EQ(CTroopsDetailinfoUI::getInstance()->currentTroops(), &troops);
    pages::openPage("CAchievementUI::open");
    EXPECT_TRUE(CAchievementUI::getInstance()->isVisible());
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "only recorded: " << call.page;
    // A details call without its record opens nothing and is kept, as for any page not built.
    pages::openPage("CCampDetailUI::showCamp");
    ASSERT_EQ(pages::recordingOpener().calls().size(), 1u);
    CTroopsDetailinfoUI::getInstance()->close();
}

} // namespace
