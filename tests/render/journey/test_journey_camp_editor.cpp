// A new game with editing switched on in its campaign settings: "System", its camp editor and a camp's row
// open the camp edit page, where a relation set hostile and "Save" change that pair in the records and mark
// the campaign as edited (the desk's "Camps" then shows the balance lines and the relation list, and a save
// from "SET" carries the mark); its city editor and a city clicked on the map open the city edit page, where people
// typed on the pad and "Save" reach the city; its person editor and a person's row open the general edit page,
// where a loyalty typed on the pad and "Keep" reach the general.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "game/CTurnBased.h"
#include "gui/editors/CCampEditUI.h"
#include "gui/editors/CCityEditUI.h"
#include "gui/editors/CGeneralEditUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/lists/CCampFriendlyList.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "gui/state/CCampDetailUI.h"
#include "ui/UIText.h"
#include "gui/widgets/CMyCheckBox.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "launch/CSection.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UICheckBox.h"

#include <string>

namespace {

std::string editedCampName(const CCamp* camp)
{
    char name[256] = "";
    const char* words = camp->getName(name, sizeof name);
    return words ? words : "";
}

// The sample scenario's first camp, its campaign settings' editing switched on (or off) before the confirm,
// and the opening skipped to the desk.
bool startWithEditing(journey::Journey& j, bool on)
{
    return journey::startNewGameWithSettings(j, [&j, on] {
        CSetSystemUI* settings = CSetSystemUI::existingInstance();
        return j.press(settings->tabBox(1), "campaign settings") &&
               j.pressPath(on ? "CSetSystemUI/page1/content/row12/box2" : "CSetSystemUI/page1/content/row12/box3",
                           on ? "editing on" : "editing off");
    });
}

bool startWithEditingOn(journey::Journey& j)
{
    return startWithEditing(j, true);
}

} // namespace

TEST(Journey, TheCampEditorSetsAPairHostileAndItsSaveKeepsItAndMarksTheCampaign)
{
    journey::Journey j("camp_editor");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(startWithEditingOn(j));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(achievementsOff(), 0) << "a new game starts unedited";

    ASSERT_TRUE(j.pressText("System", "system"));
    ASSERT_TRUE(j.pressPath("qingbao_ui3/campeditor", "camp editor"));
    CGameElementList* table = CGameElementList::getCampList();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    // Each tab's caption, "Technologies" the longest, lies inside its tab.
    for (int t = 0; t < CGameElementList::kTabCount; ++t) {
        cocos2d::ui::CheckBox* tab = table->getTab(t);
        if (tab == nullptr || !tab->isVisible() || tab->getChildren().empty())
            continue;
        const cocos2d::Node* caption = tab->getChildren().at(0);
        const cocos2d::Rect tabBox = j.windowRect(tab);
        const cocos2d::Rect captionBox = j.windowRect(caption);
        EXPECT_TRUE(captionBox.getMinX() >= tabBox.getMinX() && captionBox.getMaxX() <= tabBox.getMaxX())
            << j.describe(caption) << " runs out of its tab";
    }
    ASSERT_TRUE(j.press(j.findText(editedCampName(player), table), "camp row"));
    CCampEditUI* page = CCampEditUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->getEditedCamp(), player);
    for (const char* caption : {"Leader", "Country", "Title"})
        EXPECT_NE(j.findText(caption, page->getPanel()->getChildByTag(8)), nullptr) << caption;
    // Every value of the camp's summary stands beside its caption.
    const cocos2d::Node* summary = page->getPanel()->getChildByTag(9);
    ASSERT_NE(summary, nullptr);
    for (int n = 0; n < 12; ++n) {
        const cocos2d::Node* value = summary->getChildByTag(n);
        const cocos2d::Node* caption = summary->getChildByTag(100 + n);
        ASSERT_TRUE(value && caption);
        if (value->isVisible()) {
            EXPECT_FALSE(journey::Journey::textOf(caption).empty()) << j.describe(value) << " has no caption";
        }
    }

    ASSERT_TRUE(j.press(j.findText("Relations", page->getPanel()), "relations tab"));
    ASSERT_FALSE(page->getRelationList()->getPairs().empty());
    CCamp* other = page->getRelationList()->getPairs().front().second;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    ASSERT_NE(relations->getAllianceMonths(player, other), -3);
    ASSERT_TRUE(j.press(j.findText(editedCampName(other), page->getRelationList()), "relation row"));
    ASSERT_TRUE(page->getRelationPanel()->isVisible());
    // The other camp's flag lies inside the panel's frame.
    const cocos2d::Node* flagHolder = page->getRelationPanel()->getChildByTag(310);
    ASSERT_TRUE(flagHolder && !flagHolder->getChildren().empty());
    const cocos2d::Rect panelBox = j.windowRect(page->getRelationPanel());
    const cocos2d::Rect flagBox = j.windowRect(flagHolder->getChildren().at(0));
    EXPECT_TRUE(flagBox.getMinX() >= panelBox.getMinX() && flagBox.getMaxX() <= panelBox.getMaxX() &&
                flagBox.getMinY() >= panelBox.getMinY() && flagBox.getMaxY() <= panelBox.getMaxY())
        << j.describe(flagHolder->getChildren().at(0)) << " pokes out of the relation panel";
    // The word, not the box beside it: a press on a check box's word toggles it.
    cocos2d::Node* word = j.findText("Hostile", page->getRelationPanel());
    ASSERT_NE(word, nullptr);
    auto* hostile = dynamic_cast<CMyCheckBox*>(word->getParent() ? word->getParent()->getParent() : nullptr);
    ASSERT_NE(hostile, nullptr);
    ASSERT_TRUE(j.press(word, "hostile's word"));
    EXPECT_TRUE(hostile->isSelected());
    ASSERT_TRUE(j.press(j.findText("Confirm", page->getRelationPanel()), "confirm the pair"));
    EXPECT_EQ(relations->getAllianceMonths(player, other), -3);
    ASSERT_TRUE(j.press(j.findText("Save", page->getPanel()), "save"));
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(relations->getAllianceMonths(other, player), -3) << "the pair stays hostile after the save";
    EXPECT_EQ(achievementsOff(), 1) << "a stored edit marks the campaign";

    // The desk's "Camps": the court tab shows the six balance lines, the relation tab the relation list.
    ASSERT_TRUE(j.press(j.findText("Cancel", table), "close the camp table"));
    ASSERT_EQ(j.topScreenName(), "CMainUI");
    ASSERT_TRUE(j.pressText("Camps", "camps"));
    CCampDetailUI* details = CCampDetailUI::getInstance();
    ASSERT_TRUE(details && details->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(details->shownCamp(), player);
    EXPECT_EQ(details->currentTab(), CCampDetailUI::kFirstTab);
    for (int n = 0; n < CCampDetailUI::kEconomyLines; ++n) {
        EXPECT_NE(details->economyText(n).find_first_of("0123456789*"), std::string::npos)
            << "balance line " << n << ": \"" << details->economyText(n) << "\"";
        EXPECT_NE(details->economyMarkup(n).find("<codelist>"), std::string::npos) << "balance line " << n;
    }
    ASSERT_TRUE(j.pressText("Relations", "camp details relations tab"));
    EXPECT_EQ(details->currentTab(), CCampDetailUI::kFirstTab + 1);
    EXPECT_TRUE(details->relationsList()->isVisible());
    EXPECT_NE(j.findText(editedCampName(other), details->relationsList()), nullptr)
        << "the hostile camp's row is not in the relation list";
    EXPECT_NE(j.findText("Hostile", details->relationsList()), nullptr) << "no row reads the pair as hostile";
    ASSERT_TRUE(j.pressText("Court", "camp details court tab"));
    EXPECT_FALSE(details->relationsList()->isVisible());
    ASSERT_TRUE(j.press(j.find("camp_detailUi/close"), "close camp details"));

    // A save from "SET" carries the campaign's mark in its header.
    const std::string saved = journey::saveFromSet(j, 1);
    EXPECT_NE(saved.find("iswidow=\"1\""), std::string::npos) << "the save's header does not mark the edit";
}

TEST(Journey, TheCityEditorSetsACitysPeopleAndItsSaveKeepsThemAndMarksTheCampaign)
{
    journey::Journey j("city_editor");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(startWithEditingOn(j));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* city = player->getCapital();
    ASSERT_NE(city, nullptr);
    ASSERT_NE(city->getPeople(), 20000);

    ASSERT_TRUE(j.pressText("System", "system"));
    ASSERT_TRUE(j.pressPath("qingbao_ui3/cityeditor", "city editor"));
    journey::viewCities(j, {city});
    ASSERT_TRUE(j.press(city->getMapNode(), "city on the map"));
    CCityEditUI* page = CCityEditUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->getCurrentCity(), city);

    ASSERT_TRUE(j.press(page->getValuesPage()->getChildByTag(0), "people button"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/2", "pad 2"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/10", "pad x10"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/1000", "pad x1000"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/10004", "pad OK"));
    EXPECT_EQ(city->getPeople(), 20000);
    // The header names its numbers, and its people read what was typed.
    cocos2d::Node* header = page->getPanel()->getChildByTag(1);
    for (const char* caption : {"Officers", "Free", "Captives", "Advice", "Target", "People"})
        EXPECT_NE(j.findText(caption, header), nullptr) << caption;
    EXPECT_NE(j.findText("20000", header), nullptr) << "the header's people";
    for (const char* caption : {"Armies", "Soldiers"})
        EXPECT_NE(j.findText(caption, page->getValuesPage()), nullptr) << caption;
    j.shot("city edit page people set");
    ASSERT_TRUE(j.press(j.findText("Save", page->getPanel()), "save"));
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(city->getPeople(), 20000) << "the people stay after the save";
    EXPECT_EQ(achievementsOff(), 1) << "a stored edit marks the campaign";
}

TEST(Journey, TheGeneralEditorSetsAGeneralsLoyaltyAndKeepHoldsItAndMarksTheCampaign)
{
    journey::Journey j("general_editor");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(startWithEditingOn(j));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->getCapital(), nullptr);

    ASSERT_TRUE(j.pressText("System", "system"));
    ASSERT_TRUE(j.pressPath("qingbao_ui3/personeditor", "person editor"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    // An officer of the capital whose row is drawn whole (the leader's name is also his camp's, in every row).
    CGeneral* officerShown = nullptr;
    cocos2d::Node* row = nullptr;
    for (CGeneral* officer : player->getCapital()->getOfficerList()) {
        cocos2d::Node* name = officer != player->getLeader() ? j.findText(pagetext::fullName(officer), table) : nullptr;
        if (name != nullptr && j.windowRect(name).getMaxY() < journey::Journey::kWindowHeight - 60) {
            officerShown = officer;
            row = name;
            break;
        }
    }
    ASSERT_NE(officerShown, nullptr) << "no officer of the capital is drawn whole in the table";
    ASSERT_NE(officerShown->getLoyalty(), 50);
    ASSERT_TRUE(j.press(row, "person row"));
    CGeneralEditUI* page = CGeneralEditUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->getGeneral(), officerShown);
    // The header names what its numbers and words are.
    for (const char* caption : {"Faction", "City", "Troops", "Merit", "Rank", "Loyalty", "Task", "Standing", "Post"})
        EXPECT_NE(j.findText(caption, page->getPanel()->getChildByTag(8)), nullptr) << caption;

    ASSERT_TRUE(j.press(page->valueButton(0), "loyalty button"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/10003", "pad clear"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/5", "pad 5"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/10", "pad x10"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/10004", "pad OK"));
    EXPECT_EQ(officerShown->getLoyalty(), 50);
    EXPECT_EQ(page->valueText(0)->getString(), "50");
    ASSERT_TRUE(j.press(j.findText("Abilities", page->getPanel()), "abilities tab"));
    EXPECT_TRUE(page->page(1)->isVisible());
    ASSERT_TRUE(j.press(j.findText("Skills", page->getPanel()), "skills tab"));
    EXPECT_TRUE(page->page(2)->isVisible());
    ASSERT_TRUE(j.press(j.findText("Keep", page->getPanel()), "keep"));
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(officerShown->getLoyalty(), 50) << "the loyalty stays after keep";
    EXPECT_EQ(achievementsOff(), 1) << "keep marks the campaign";
}

TEST(Journey, WithEditingOffTheSystemPanelsEditorsStayGreyed)
{
    journey::Journey j("editing_off");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(startWithEditing(j, false));
    ASSERT_TRUE(j.pressText("System", "system"));
    for (const char* editor : {"campeditor", "cityeditor", "personeditor"}) {
        auto* button = dynamic_cast<cocos2d::ui::Button*>(j.find(std::string("qingbao_ui3/") + editor));
        ASSERT_NE(button, nullptr) << editor;
        EXPECT_FALSE(button->isEnabled()) << editor << " is open to a press";
    }
    EXPECT_EQ(j.topScreenName(), "Node:qingbao_ui3");
    EXPECT_EQ(achievementsOff(), 0);
}
