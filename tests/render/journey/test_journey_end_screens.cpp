// A lost campaign played to its last screen. The new game's "Custom generals" founds a camp of one: a custom
// general chosen as a camp's leader takes a free city, and the player picks that camp on the map, with editing
// switched on in the campaign settings. On the desk, "System", its person editor and the ruler's row open his
// edit page, where the gravest health class and "Keep" leave him gravely ill. The months go by from the desk
// until the illness runs its course: the ruler dies with nobody to follow him, his camp falls, and the month's
// end plays the defeat (its picture page and the ruler's closing words, neither of which a click ends) and
// then the defeat screen, whose one button leads back to the title menu.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "gui/dialogs/CCommonTalkUI.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/editors/CGeneralEditUI.h"
#include "gui/editors/CNewEditorUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/flow/CGameEndUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "launch/CSection.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace endjourney {

constexpr const char* kRulerName = "Corwen Vell";
// The edit page's health classes run from well to gravely ill.
constexpr int kGravelyIll = 3;
// A grave illness grows worse each month to the dying state, and the month after it the general dies.
constexpr int kDying = 12;
constexpr int kMonthsOfIllness = 6;

bool defeatScreenShown()
{
    const CGameEndUI* screen = CGameEndUI::getInstance();
    return screen && screen->isVisible();
}

} // namespace endjourney

using namespace endjourney;

TEST(Journey, ARulerWithoutAnHeirDiesOfIllnessAndTheDefeatScreenLeadsBackToTheTitle)
{
    journey::Journey j("end_screens");
    ASSERT_TRUE(j.started());
    std::ofstream(j.dataFolder() + "newgenerallist.xml") << journey::kCustomGeneralList;

    // ---- the new game: a camp founded by the custom general, taken by a click on its city
    ASSERT_TRUE(j.pressText("New game", "title new game"));
    ASSERT_TRUE(j.pressPath("CScriptselectUI/lower_area/start", "scenario selection start"));
    CCampSelectUI* select = CCampSelectUI::existing();
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(j.press(j.findText("Custom generals", select), "custom generals"));
    CNewEditorUI* editor = CNewEditorUI::existing();
    ASSERT_TRUE(editor && editor->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText("Participants", editor->getPanel()), "participants"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText(kRulerName, table), "participant"));
    ASSERT_TRUE(j.pressPath("CGameElementList/confirm", "participants confirm"));
    ASSERT_TRUE(j.press(editor->card(0)->getChildByTag(CNewEditorUI::kCardLeaderTag), "first camp's leader"));
    ASSERT_TRUE(table->isOpen());
    ASSERT_TRUE(j.press(j.findText(kRulerName, table), "leader"));
    ASSERT_TRUE(j.pressPath("CGameElementList/confirm", "leader confirm"));
    CCamp* founded = editor->choices().slots[0].camp;
    CCity* seat = editor->choices().slots[0].capital;
    ASSERT_TRUE(founded && seat) << "the leader founded no camp";
    CGeneral* ruler = CGeneralManager::getInstance()->getGeneral(2000);
    ASSERT_NE(ruler, nullptr);
    ASSERT_TRUE(j.press(j.findText("Done", editor->getPanel()), "done"));
    ASSERT_TRUE(j.press(seat->getMapNode(), "the founded camp's city"));
    ASSERT_EQ(select->candidate(), founded);
    ASSERT_TRUE(journey::startChosenCampWithEditing(j)) << "top " << j.topScreenName();
    CCampManager* camps = CCampManager::getInstance();
    ASSERT_EQ(camps->getPlayerCamp(), founded);
    ASSERT_EQ(founded->getLeader(), ruler);
    ASSERT_EQ(founded->countOfficers(), 1) << "the camp has others to follow its ruler";

    // ---- the person editor: the ruler's row, the gravest health class and "Keep"
    ASSERT_TRUE(j.pressText("System", "system"));
    ASSERT_TRUE(j.pressPath("qingbao_ui3/personeditor", "person editor"));
    CGameElementList* persons = CGameElementList::getMain();
    ASSERT_TRUE(persons && persons->isOpen()) << "top " << j.topScreenName();
    // The table holds every person of the world: a header's sort brings his row into view.
    const auto drawnWhole = [&j](cocos2d::Node* text) {
        return text != nullptr && j.windowRect(text).getMaxY() < journey::Journey::kWindowHeight - 60 &&
               j.windowRect(text).getMinY() > 45;
    };
    for (const char* header : {"Standing", "Name"})
        for (int press = 0; press < 2 && !drawnWhole(j.findText(kRulerName, persons)); ++press)
            ASSERT_TRUE(j.press(j.findText(header, persons), std::string(header) + " header"));
    ASSERT_TRUE(drawnWhole(j.findText(kRulerName, persons))) << "the ruler's row is not in view";
    ASSERT_TRUE(j.press(j.findText(kRulerName, persons), "the ruler's row"));
    CGeneralEditUI* page = CGeneralEditUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(page->getGeneral(), ruler);
    ASSERT_TRUE(j.press(page->healthBox(kGravelyIll), "gravely ill"));
    ASSERT_TRUE(j.press(j.findText("Keep", page->getPanel()), "keep"));
    EXPECT_GE(ruler->getHealthState(), 7) << "the ruler is not gravely ill after keep";
    ASSERT_TRUE(j.press(j.findText("Cancel", persons), "close the person table"));
    journey::backToTheDesk(j, "back to the desk");
    ASSERT_EQ(j.topScreenName(), "CMainUI");

    // ---- the months from the desk until the illness ends the camp and the defeat plays; the pleas of free
    // generals for a place are declined, so the ruler stays alone
    int month = 0;
    for (; ruler->getHealthState() < kDying && month < kMonthsOfIllness; ++month)
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month " + std::to_string(month + 1), {}, 0.5f));
    ASSERT_EQ(ruler->getHealthState(), kDying) << "after " << month << " months";
    const std::string tag = "last month";
    ASSERT_TRUE(journey::endTurnFromTheDesk(j, tag));
    const bool fell = journey::runDaysUntil(
        j, [founded] { return founded->active == 0; }, 900.f, tag,
        [&j, &tag](int& boxes) { return journey::answerDayStop(j, tag, boxes); });
    ASSERT_TRUE(fell) << "the dying ruler lives on; health " << ruler->getHealthState();
    EXPECT_EQ(ruler->getPersonalState(), CGeneral::kDead);
    EXPECT_EQ(camps->getGameEndState(), 1);
    EXPECT_TRUE(founded->getCities().empty());

    // The defeat's picture page and the closing words about the fallen ruler run on their own timers; a click
    // does not shorten them.
    j.shot("defeat sequence");
    ASSERT_FALSE(defeatScreenShown());
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    ASSERT_TRUE(j.runUntil([box] { return box->isVisible(); }, 60.f, 0.25f)) << "no closing words; top "
                                                                              << j.topScreenName();
    j.settle();
    std::string told;
    for (const std::string& row : j.shownTexts(box->textLog()))
        told += journey::drawnWords(row);
    EXPECT_NE(told.find(journey::drawnWords(kRulerName)), std::string::npos) << "the closing words: " << told;
    j.press(box->backdrop(), "click on the closing words");
    EXPECT_TRUE(box->isVisible()) << "a click closed the defeat's closing words";
    EXPECT_FALSE(defeatScreenShown());
    ASSERT_TRUE(j.runUntil(defeatScreenShown, 60.f, 0.5f)) << "no defeat screen; top " << j.topScreenName();
    j.settle();
    j.shot("defeat screen");
    CGameEndUI* screen = CGameEndUI::getInstance();
    EXPECT_GE(screen->audioId(), 0) << "the defeat screen's track does not play";
    cocos2d::Node* panel = screen->getChildren().empty() ? nullptr : screen->getChildren().at(0)->getChildByTag(2000);
    ASSERT_NE(panel, nullptr);
    auto* back = dynamic_cast<cocos2d::ui::Button*>(panel->getChildByTag(CGameEndUI::kReturnTag));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(j.press(back, "back to the title"));
    ASSERT_TRUE(j.runUntil([] { return journey::runningSectionKind() == CSection::kLaunch; }, 20.f))
        << "no title menu; section " << journey::runningSectionKind();
    j.settle();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_NE(j.findText("New game"), nullptr) << "the title menu is not shown";
    j.shot("title after the defeat");
}
