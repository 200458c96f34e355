// A player's two custom generals (the general editor's list in the data folder), looked at in the general editor,
// where an unnamed one added keeps the list from being written, brought into a new game: the
// camp selection's "Custom generals" opens the editor, both take part, one is placed by a click on the
// chosen camp's capital, and after "Done", "Start" and "Confirm" he serves there while the other, placed
// nowhere, waits as a free general of some city; the campaign counts as edited, and the capital's persons
// list him with his details a press away; a save's header marks the game and no achievement is written.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/editors/CEditorGeneralUI.h"
#include "gui/editors/CNewEditorUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "gui/elements/CCommonCellList.h"
#include "story/CAchievementManager.h"
#include "gui/flow/NewGameSteps.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

TEST(Journey, ACustomGeneralPlacedInTheChosenCapitalServesThereWhenTheCampaignStarts)
{
    journey::Journey j("custom_generals");
    ASSERT_TRUE(j.started());
    std::ofstream(j.dataFolder() + "newgenerallist.xml") << journey::kCustomGeneralList;
    newGameHookCalls().clear();

    // First a look at the list in the general editor: it names the generals as the campaign will, and a general
    // added there and left unnamed keeps the list from being written until he is deleted again.
    ASSERT_TRUE(j.pressText("Editor tools", "editor tools"));
    ASSERT_TRUE(j.pressText("General editor", "general editor"));
    CEditorGeneralUI* generals = CEditorGeneralUI::getInstance();
    ASSERT_TRUE(generals && generals->isVisible()) << "top " << j.topScreenName();
    cocos2d::Node* panel = generals->getPanel();
    EXPECT_NE(j.findText("Corwen Vell", panel), nullptr);
    ASSERT_TRUE(j.press(j.findText("Add", panel), "add a general"));
    EXPECT_NE(j.findText("Steward", panel), nullptr) << "a new general's type";
    EXPECT_NE(j.findText("Unnamed general", panel), nullptr) << "the new general in the list";
    ASSERT_TRUE(j.press(j.findText("Save", panel), "save with an unnamed general"));
    ASSERT_EQ(j.topScreenName(), "CCommonTalkUI");
    std::string told;
    for (const std::string& row : j.shownTexts(CCommonTalkUI::getInstance()->textLog()))
        told += row + " ";
    EXPECT_NE(told.find("needs a surname and a given name"), std::string::npos) << "the reason is shown: " << told;
    ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "talk box"));
    ASSERT_TRUE(j.press(j.findText("Delete", panel), "delete the unnamed general"));
    ASSERT_TRUE(j.pressText("OK", "delete ok"));
    ASSERT_TRUE(j.press(j.findText("Close", panel), "general editor close"));
    ASSERT_TRUE(j.pressText("Cancel", "leave without saving"));
    ASSERT_TRUE(j.pressText("OK", "leave the editor"));
    EXPECT_FALSE(generals->isVisible());
    std::ifstream kept(j.dataFolder() + "newgenerallist.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), journey::kCustomGeneralList)
        << "the list was not written";

    ASSERT_TRUE(j.pressText("New game", "title new game"));
    ASSERT_TRUE(j.pressPath("CScriptselectUI/lower_area/start", "scenario selection start"));
    CCampSelectUI* select = CCampSelectUI::existing();
    ASSERT_NE(select, nullptr);
    const std::vector<CCamp*>& camps = CCampManager::getInstance()->getCampsInPlay();
    ASSERT_FALSE(camps.empty());
    CCamp* chosen = camps.front();
    CCity* capital = chosen->getCapital();
    ASSERT_NE(capital, nullptr);
    ASSERT_TRUE(j.press(capital->getMapNode(), "camp selection capital"));

    ASSERT_TRUE(j.press(j.findText("Custom generals", select), "custom generals"));
    CNewEditorUI* editor = CNewEditorUI::existing();
    ASSERT_TRUE(editor && editor->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(j.topScreenName(), "CNewEditorUI");
    EXPECT_EQ(j.textOf(editor->countText(0)), "0/2") << "none takes part yet of the two in the list";
    CGeneral* placed = CGeneralManager::getInstance()->getGeneral(2000);
    CGeneral* unplaced = CGeneralManager::getInstance()->getGeneral(2001);
    ASSERT_TRUE(placed && unplaced) << "the list's generals are in the general table";

    ASSERT_TRUE(j.press(j.findText("Participants", editor->getPanel()), "participants"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText("Corwen Vell", table), "first participant"));
    ASSERT_TRUE(j.press(j.findText("Maelin Tarrow", table), "second participant"));
    ASSERT_TRUE(j.pressPath("CGameElementList/confirm", "participants confirm"));
    EXPECT_EQ(j.textOf(editor->countText(0)), "2/2");
    EXPECT_EQ(j.textOf(editor->countText(1)), "0/2");

    ASSERT_TRUE(j.press(j.findText("Place", editor->getPanel()), "place"));
    ASSERT_TRUE(table->isOpen());
    ASSERT_TRUE(j.press(j.findText("Corwen Vell", table), "general to place"));
    ASSERT_TRUE(j.pressPath("CGameElementList/confirm", "place confirm"));
    EXPECT_FALSE(editor->isVisible()) << "the editor waits for a city on the map";
    EXPECT_TRUE(j.find("CCampSelectUI/return_editor") != nullptr);
    ASSERT_TRUE(j.press(capital->getMapNode(), "capital for the general"));
    ASSERT_TRUE(editor->isVisible()) << "the editor is back after the click; top " << j.topScreenName();
    EXPECT_EQ(j.textOf(editor->countText(1)), "1/2");
    EXPECT_EQ(placed->getCity(), capital);

    ASSERT_TRUE(j.press(j.findText("Done", editor->getPanel()), "done"));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(select->candidate(), chosen) << "the camp he joined is the camp chosen";
    ASSERT_TRUE(j.pressPath("CCampSelectUI/summary/start", "camp selection start"));
    ASSERT_TRUE(j.pressPath("CSetSystemUI/panel/confirm", "new game settings confirm"));
    ASSERT_TRUE(journey::skipTheOpening(j)) << "top " << j.topScreenName();

    EXPECT_EQ(placed->getPersonalState(), CGeneral::kServing);
    EXPECT_EQ(placed->getCity(), capital);
    EXPECT_EQ(placed->getCamp(), CCampManager::getInstance()->getPlayerCamp());
    EXPECT_EQ(unplaced->getPersonalState(), CGeneral::kFree);
    EXPECT_NE(unplaced->getCity(), nullptr) << "an unplaced adult waits as a free general of some city";
    EXPECT_EQ(achievementsOff(), 1) << "a campaign with custom generals taking part counts as edited";
    // On the desk: the capital's persons list him, and his row opens his details.
    ASSERT_TRUE(j.pressText("Pleas", "pleas"));
    CGameElementList* persons = CGameElementList::getMain();
    ASSERT_TRUE(persons && persons->isOpen()) << "top " << j.topScreenName();
    // His row comes into view with the names in order, the way the header sorts them.
    const auto drawnWhole = [&j](cocos2d::Node* text) {
        return text != nullptr && j.windowRect(text).getMaxY() < journey::Journey::kWindowHeight - 60;
    };
    for (int press = 0; press < 2 && !drawnWhole(j.findText("Corwen Vell", persons)); ++press)
        ASSERT_TRUE(j.press(j.findText("Name", persons), "name header"));
    ASSERT_TRUE(j.press(j.findText("Corwen Vell", persons), "his row"));
    CGernalDetailsUI* details = CGernalDetailsUI::getInstance();
    ASSERT_TRUE(details && details->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(details->getGeneral(), placed);
    ASSERT_TRUE(j.press(j.findText("Close", details), "details close"));
    ASSERT_TRUE(j.pressText("Cancel", "pleas close"));

    // A save from the desk's save button carries the mark in its header; the achievements stay unwritten.
    const std::string saved = journey::saveFromSet(j, 1);
    ASSERT_FALSE(saved.empty());
    EXPECT_NE(saved.find("iswidow=\"1\""), std::string::npos) << "the save's header marks the game edited";
    EXPECT_FALSE(std::filesystem::exists(j.dataFolder() + CAchievementManager::kFileName));
    EXPECT_TRUE(newGameHookCalls().empty() ||
                std::find(newGameHookCalls().begin(), newGameHookCalls().end(), "openGeneralEditor") ==
                    newGameHookCalls().end())
        << "the editor opened for real";
}
