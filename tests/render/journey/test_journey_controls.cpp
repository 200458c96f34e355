// Every control of the title menu, of the desk's top and bottom rows and of the capital's building plates,
// pressed where it is drawn: each opens a screen whose body shows something, or, where its page is not built
// yet, the README's list of what the game does not do names it with a marker <!-- opens: NAME -->.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "gui/pages/PageOpener.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include "BuildPaths.h"

namespace {

struct ControlRow {
    // A shown text, or a path of names and tags after '@'.
    const char* control;
    // The class of the screen it opens; "page:NAME" for a page the desk's page opener is asked for and that
    // is not built yet; "name:NAME" for a control that opens nothing yet, by its name; "none" for a control
    // that opens nothing by design.
    const char* opens;
    // What closes the screen again: empty for a right-click, else a control as above.
    const char* close;
};

cocos2d::Node* findControl(journey::Journey& j, const std::string& control)
{
    return control[0] == '@' ? j.find(control.substr(1)) : j.findText(control);
}

struct Released {
    void operator()(cocos2d::Image* image) const { image->release(); }
};

std::string readme()
{
    std::ifstream in(std::string(VARKELM_SOURCE_DIR) + "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void checkRow(journey::Journey& j, const ControlRow& row, const std::string& base)
{
    SCOPED_TRACE(row.control);
    const std::string opens = row.opens;
    cocos2d::Node* control = findControl(j, row.control);
    ASSERT_NE(control, nullptr) << "not drawn; the top screen is " << j.topScreenName();
    const std::size_t calls = pages::recordingOpener().calls().size();
    // What the window showed before the press, to tell what the opened screen drew.
    ASSERT_NE(j.lastShot(), nullptr);
    j.lastShot()->retain();
    const std::unique_ptr<cocos2d::Image, Released> before(j.lastShot());
    ASSERT_TRUE(j.press(control, row.control));
    const bool asked = pages::recordingOpener().calls().size() > calls;
    const std::string page = asked ? pages::recordingOpener().calls().back().page : "";
    if (opens == "none") {
        EXPECT_FALSE(asked) << "the page opener was asked for " << page;
        EXPECT_EQ(j.topScreenName(), base) << "it opens a screen now: give its row the screen";
        return;
    }
    const bool unbuilt = opens.rfind("page:", 0) == 0 || opens.rfind("name:", 0) == 0;
    if (unbuilt) {
        const std::string name = opens.substr(5);
        if (opens[0] == 'p') {
            EXPECT_EQ(page, name) << "the page opener was asked for another page";
        }
        EXPECT_EQ(j.topScreenName(), base) << "it opens a screen now: give its row the screen";
        EXPECT_NE(readme().find("<!-- opens: " + name + " -->"), std::string::npos)
            << "README.md does not name " << name << " among what the game does not do";
        return;
    }
    cocos2d::Node* screen = j.topScreen();
    EXPECT_EQ(j.topScreenName(), opens) << (asked ? "the page opener was asked for " + page : "");
    // A screen that is a bare holder has no box of its own: its body is what the window shows.
    cocos2d::Rect body = j.windowRect(screen);
    if (body.size.width <= 0 || body.size.height <= 0)
        body = cocos2d::Rect(0, 0, journey::Journey::kWindowWidth, journey::Journey::kWindowHeight);
    const int changed = journey::changedInBox(before.get(), j.lastShot(), body);
    EXPECT_GT(changed, static_cast<int>(body.size.width * body.size.height / 50))
        << "the window hardly changed where " << j.topScreenName() << " lies: its body is not drawn";
    EXPECT_FALSE(j.shownTexts(screen).empty()) << "the screen shows no text";
    if (*row.close)
        j.press(findControl(j, row.close), std::string("close ") + row.control);
    else
        j.pressRight({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2},
                     std::string("close ") + row.control);
    EXPECT_EQ(j.topScreenName(), base) << "closing did not lead back";
}

} // namespace

TEST(Journey, EveryTitleMenuControlOpensAShownScreenOrIsNamedInTheReadme)
{
    journey::Journey j("title_controls");
    ASSERT_TRUE(j.started());
    const std::string base = j.topScreenName();
    const ControlRow rows[] = {
        {"Load game", "CBaseLayerUI", ""},
        {"Settings", "CSetSystemUI", ""},
        {"Achievements", "CAchievementUI", ""},
        {"Notices", "CGameNoticeUI", ""},
        {"Contact", "CGameContactUI", ""},
        {"Tutorials", "CGuideSelUI", "Close"},
        {"Music", "CMusicAppreciationUI", ""},
        {"Heroes", "COshmereListUI", ""},
        {"Editor tools", "Node", "Close"},
        {"Quit", "CQueryMissionUI", "@CQueryMissionUI/1"},
    };
    for (const ControlRow& row : rows)
        checkRow(j, row, base);
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, EveryDeskButtonAndBuildingPlateOpensAShownScreenOrIsNamedInTheReadme)
{
    journey::Journey j("desk_controls");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    const ControlRow rows[] = {
        // The top rows.
        {"Camps", "CCampDetailUI", ""},
        {"Pleas", "CGameElementList", ""},
        {"Details", "CCityDetailInfoUI", ""},
        {"Events", "Node:qingbao_ui2", ""},
        {"Tasks", "CRemoveTaskUI", ""},
        {"News", "Node:qingbao_ui", ""},
        {"Map", "CWorldUI_0", ""},
        {"Items", "CGameElementList", ""},
        {"System", "Node:qingbao_ui3", ""},
        {"Up", "CUpgradeCityUI", ""},
        // The bottom row.
        {"@CMainUI/func_node/290/0", "CBaseLayerUI", ""},
        {"@CMainUI/func_node/291/0", "CMilitaryUI", ""},
        {"@CMainUI/func_node/292/0", "CWorldUI_0", ""},
        {"@CMainUI/func_node/293/0", "CBaseLayerUI", ""},
        {"@CMainUI/func_node/294/0", "CSetSystemUI", ""},
        {"@CMainUI/func_node/295/0", "CBaseLayerUI", ""},
        // The building plates of the capital's scene.
        {"@CMainUI/ScrollView/2000", "CBaseLayerUI2", ""},
        {"@CMainUI/ScrollView/2001", "CBaseLayerUI2", ""},
        {"@CMainUI/ScrollView/2002", "none", ""}, // the canal
        {"@CMainUI/ScrollView/2006", "CMissionUI", ""}, // the mission office, with two missions on offer
        {"@CMainUI/ScrollView/2003", "CBaseLayerUI2", ""},
        {"@CMainUI/ScrollView/2004", "CBaseLayerUI2", ""},
        {"@CMainUI/ScrollView/2005", "CBaseLayerUI2", ""},
        {"@CMainUI/ScrollView/2007", "CBaseLayerUI2", ""},
        {"@CMainUI/ScrollView/2008", "CBaseLayerUI2", ""},
        {"@CMainUI/ScrollView/2009", "CBaseLayerUI2", ""},
        {"@CMainUI/ScrollView/2010", "CBaseLayerUI2", ""},
        {"@CMainUI/ScrollView/2011", "none", ""}, // the temple
        {"@CMainUI/ScrollView/2012", "CBaseLayerUI2", ""},
        // The pavilion answers in the talk box while its content is off.
        {"@CMainUI/ScrollView/2013", "CCommonTalkUI", "@CCommonTalkUI/1000"},
        // Last: it leaves the desk for the big map, whose "City" leads back.
        {"Leave", "CBigMapUI", "City"},
    };
    for (const ControlRow& row : rows)
        checkRow(j, row, "CMainUI");

    // The desk's "Map": a city clicked there takes the side panel, and "View" opens that city's details.
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    const CCity* neighbour = journey::neighbourTarget(player->getCapital());
    ASSERT_NE(neighbour, nullptr);
    const std::string name = neighbour->getName();
    ASSERT_TRUE(j.pressText("Map", "desk map"));
    ASSERT_EQ(j.topScreenName(), "CWorldUI_0");
    ASSERT_TRUE(j.pressText(name, "map city " + name));
    ASSERT_TRUE(j.pressText("View", "map city view"));
    ASSERT_EQ(j.topScreenName(), "CCityDetailInfoUI");
    const std::vector<std::string> shown = j.shownTexts(j.topScreen());
    EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << "the details are not of " << name;
    EXPECT_EQ(j.missingTexts(), 0u);
}
