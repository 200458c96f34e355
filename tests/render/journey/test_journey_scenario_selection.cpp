// A new game taken the long way: the scenario selection's custom tab and its help, the legends' language
// filter, the main story started, the camp chosen from the camp list, the content selection looked at, the
// settings confirmed, and the player's first month on the desk with the camp he chose.
#include "JourneyHarness.h"
#include "ScreenCheck.h"

#include "BuildPaths.h"

#include "city/CMainUI.h"
#include "game/CTurnBased.h"
#include "gui/elements/ElementCellText.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/flow/CScriptHelpUI.h"
#include "gui/flow/CScriptList.h"
#include "gui/flow/CScriptselectUI.h"
#include "gui/flow/NewGameSteps.h"
#include "general/CGeneral.h"
#include "launch/CSection.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int sectionKind()
{
    return currentSection() ? currentSection()->kind : -1;
}

std::string readmeText()
{
    std::ifstream in(std::string(VARKELM_SOURCE_DIR) + "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(Journey, TheScenarioSelectionsTabsHelpAndFilterThenACampFromTheCampListIntoTheFirstMonth)
{
    journey::Journey j("scenario_selection");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.pressText("New game", "title new game"));
    ASSERT_EQ(j.topScreenName(), "CScriptselectUI");
    CScriptselectUI* selection = CScriptselectUI::shown();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->currentTab(), 0);

    // The custom tab: the help button shows, and the help opens over the list and closes alone.
    ASSERT_TRUE(j.press(selection->tab(2), "custom tab"));
    EXPECT_EQ(selection->currentTab(), 2);
    ASSERT_TRUE(j.press(selection->helpButton(), "help"));
    ASSERT_EQ(j.topScreenName(), "CScriptHelpUI");
    CScriptHelpUI* help = CScriptHelpUI::getInstance();
    ASSERT_EQ(help->paragraphs().size(), 3u);
    for (const cocos2d::Label* paragraph : help->paragraphs())
        EXPECT_FALSE(paragraph->getString().empty());
    j.pressRight(j.centreOf(help->title()), "help right button");
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(j.topScreenName(), "CScriptselectUI");

    // The legends' language filter: English chosen, the choice kept while the other tabs are visited.
    ASSERT_TRUE(j.press(selection->tab(3), "legends tab"));
    ASSERT_TRUE(selection->languagePanel()->isVisible());
    ASSERT_TRUE(j.pressText("Language", "language filter"));
    ASSERT_EQ(j.topScreenName(), "CFliterSortList");
    // A press beside the list, where the screen below draws its tabs, is held by the list's backdrop: it went
    // through to the main stories' tab while the list stayed open over it.
    j.clickAt(j.centreOf(selection->tab(0)));
    ASSERT_EQ(j.topScreenName(), "CFliterSortList");
    EXPECT_EQ(selection->currentTab(), 3);
    ASSERT_TRUE(j.pressPath("CFliterSortList/1004", "language English"));
    EXPECT_EQ(j.textOf(j.find("CFliterSortList/1004")->getChildByTag(0)), "English");
    ASSERT_TRUE(j.pressPath("CFliterSortList/ok", "language ok"));
    EXPECT_EQ(selection->languageFilter(), 4);
    EXPECT_EQ(selection->startButton()->isEnabled(), !selection->list()->rows().empty());

    // The main story, started; the camp selection opens over the world map.
    ASSERT_TRUE(j.press(selection->tab(0), "main stories tab"));
    EXPECT_EQ(selection->languageFilter(), 4);
    ASSERT_FALSE(selection->list()->rows().empty());
    ASSERT_TRUE(j.press(selection->startButton(), "scenario start"));
    ASSERT_EQ(j.topScreenName(), "CCampSelectUI");
    CCampSelectUI* camps = CCampSelectUI::existing();
    ASSERT_NE(camps, nullptr);
    ASSERT_NE(camps->hint(), nullptr);
    EXPECT_TRUE(camps->hint()->isVisible()) << "no hint says what a click on the map does";
    // The map is drawn small here, and its cities' banners grow to keep their camps' names readable: none is
    // under the smallest size, not even as a fault known elsewhere.
    for (const journey::ScreenFault& fault : journey::textLookFaults(camps))
        EXPECT_EQ(fault.node.find("CCampFlagIcon"), std::string::npos) << fault.rule << ": " << fault.where;

    // A city is chosen by its owner's flag above its plate as well as by its plate: the flag's camp comes.
    const std::vector<CCamp*>& inPlay = CCampManager::getInstance()->getCampsInPlay();
    ASSERT_GE(inPlay.size(), 3u);
    CCity* flagged = inPlay[2]->getCapital();
    ASSERT_NE(flagged, nullptr);
    ASSERT_NE(flagged->getMapNode(), nullptr);
    ASSERT_TRUE(j.press(flagged->getMapNode()->getChildByTag(1), "camp selection capital flag"));
    EXPECT_EQ(camps->candidate(), inPlay[2]) << "the flag of " << flagged->getName() << " chose no camp";
    EXPECT_FALSE(camps->hint()->isVisible()) << "the hint still asks for a camp once one is chosen";

    // The camp list: the second camp in play, by its name.
    CCamp* chosen = inPlay[1];
    char name[256];
    const std::string campName = getElementCellText(chosen, 285, name, sizeof name, nullptr);
    ASSERT_TRUE(j.press(camps->button(CCampSelectUI::kCampListTag), "camp list"));
    ASSERT_EQ(j.topScreenName(), "CGameElementList");
    ASSERT_TRUE(j.pressText(campName, "camp list row"));
    ASSERT_TRUE(j.pressPath("CGameElementList/confirm", "camp list confirm"));
    ASSERT_EQ(j.topScreenName(), "CCampSelectUI");
    EXPECT_EQ(camps->candidate(), chosen);
    EXPECT_EQ(j.textOf(camps->summaryText(1)).empty(), false);
    // The summary's money and troops are what the camp starts with, and the camps' table shows the same.
    const std::string money = j.textOf(camps->summaryText(11));
    const std::string troops = j.textOf(camps->summaryText(15));
    ASSERT_TRUE(j.press(camps->button(CCampSelectUI::kCampListTag), "camp list again"));
    ASSERT_EQ(j.topScreenName(), "CGameElementList");
    EXPECT_NE(j.findText(money, j.topScreen()), nullptr) << "the camps' table shows no money of " << money;
    EXPECT_NE(j.findText(troops, j.topScreen()), nullptr) << "the camps' table shows no troops of " << troops;
    ASSERT_TRUE(j.pressPath("CGameElementList/cancel", "camp list cancel"));
    ASSERT_EQ(j.topScreenName(), "CCampSelectUI");
    if (camps->candidate() != chosen) {
        ASSERT_TRUE(j.press(camps->button(CCampSelectUI::kCampListTag), "camp list once more"));
        ASSERT_TRUE(j.pressText(campName, "camp list row again"));
        ASSERT_TRUE(j.pressPath("CGameElementList/confirm", "camp list confirm again"));
    }
    ASSERT_EQ(camps->candidate(), chosen);

    // The custom generals' editor and the item import open, and their closes lead back.
    newGameHookCalls().clear();
    ASSERT_TRUE(j.press(camps->button(CCampSelectUI::kGeneralEditorTag), "custom generals"));
    ASSERT_EQ(j.topScreenName(), "CNewEditorUI");
    ASSERT_TRUE(j.pressPath("CNewEditorUI/panel/close", "custom generals close"));
    EXPECT_EQ(j.topScreenName(), "CCampSelectUI");
    ASSERT_TRUE(j.press(camps->button(CCampSelectUI::kItemImportTag), "import items"));
    EXPECT_EQ(newGameHookCalls(), (std::vector<std::string>{"openItemImport"})) << "the editor opened for real";
    ASSERT_EQ(j.topScreenName(), "CItemImportUI");
    ASSERT_TRUE(j.pressPath("CItemImportUI/panel/close", "item import close"));
    EXPECT_EQ(j.topScreenName(), "CCampSelectUI");
    const std::string readme = readmeText();
    EXPECT_EQ(readme.find("control:newgame/custom-generals"), std::string::npos);

    // The content selection opens from its button and closes back to the camp selection.
    ASSERT_TRUE(j.press(camps->button(CCampSelectUI::kContentTag), "contents"));
    ASSERT_EQ(j.topScreenName(), "CSelDLCUI");
    j.pressRight(j.centreOf(j.topScreen()), "contents right button");
    ASSERT_EQ(j.topScreenName(), "CCampSelectUI");

    // Start, the new game's settings, the opening, the desk.
    ASSERT_TRUE(j.press(camps->button(CCampSelectUI::kStartTag), "camp start"));
    ASSERT_EQ(j.topScreenName(), "CSetSystemUI");
    // Its Confirm and Close stand apart and inside the panel's frame, with a margin to its edge.
    const cocos2d::Node* panel = j.find("CSetSystemUI/panel");
    const cocos2d::Node* confirm = j.find("CSetSystemUI/panel/confirm");
    const cocos2d::Node* close = j.find("CSetSystemUI/panel/close");
    ASSERT_TRUE(panel && confirm && close);
    const cocos2d::Rect panelBox = j.windowRect(panel), confirmBox = j.windowRect(confirm), closeBox = j.windowRect(close);
    EXPECT_FALSE(confirmBox.intersectsRect(closeBox)) << "Confirm and Close overlap";
    EXPECT_LE(closeBox.getMaxX(), panelBox.getMaxX() - 8) << "Close runs to the panel's edge";
    EXPECT_GE(closeBox.getMinY(), panelBox.getMinY() + 8) << "Close runs to the panel's edge";
    newGameHookCalls().clear();
    ASSERT_TRUE(j.pressPath("CSetSystemUI/panel/confirm", "settings confirm"));
    // The new game was counted once, for the chosen camp's leader.
    int counted = 0;
    for (const std::string& call : newGameHookCalls())
        if (call.rfind("achievement ", 0) == 0) {
            ++counted;
            EXPECT_EQ(call, "achievement " + std::to_string(chosen->getLeader() ? chosen->getLeader()->id : -1));
        }
    EXPECT_EQ(counted, 1);
    ASSERT_TRUE(j.runUntil([&] { return j.find("CGameStartUI/3") != nullptr; }, 20.f)) << j.topScreenName();
    j.settle();
    ASSERT_TRUE(j.pressPath("CGameStartUI/3", "opening skip"));
    const CTurnBased* turn = CTurnBased::getInstance();
    ASSERT_TRUE(j.runUntil([&] { return sectionKind() == CSection::kWorld && turn->phase == 1; }, 20.f));
    j.settle();
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp(), chosen);
    EXPECT_EQ(std::to_string(chosen->getTotalMoney()), money) << "the camp starts with other money than shown";
    EXPECT_EQ(std::to_string(chosen->getTotalTroops()), troops) << "the camp starts with other troops than shown";
    EXPECT_EQ(j.missingTexts(), 0u);
}
