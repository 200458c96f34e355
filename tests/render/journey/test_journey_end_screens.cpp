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
#include "gui/elements/CGameListVertical5.h"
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

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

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

namespace endjourney {

// The officers of the camps beside the player's who are not gravely ill.
std::vector<CGeneral*> wellRivals(const CCamp* own)
{
    std::vector<CGeneral*> officers;
    std::vector<CGeneral*> well;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (camp != own)
            camp->appendOfficers(officers);
    for (CGeneral* g : officers)
        if (g->getHealthState() < 7)
            well.push_back(g);
    return well;
}

bool drawnInside(journey::Journey& j, cocos2d::Node* text, const cocos2d::Rect& box)
{
    if (text == nullptr || !text->isVisible())
        return false;
    const cocos2d::Rect r = j.windowRect(text);
    return r.getMinY() >= box.getMinY() && r.getMaxY() <= box.getMaxY();
}

// From the desk: "System", its person editor and a row of the player's own officers open the general edit
// page, whose list of the table's persons brings each rival officer up in turn to be left gravely ill; "Keep",
// the table closed, back on the desk. False (with the failure named) when a step does not come.
bool makeTheRivalsGravelyIll(journey::Journey& j, const CCamp* own, const std::string& tag)
{
    std::vector<CGeneral*> pending = wellRivals(own);
    if (!j.pressText("System", tag + " system") || !j.pressPath("qingbao_ui3/personeditor", tag + " person editor"))
        return false;
    CGameElementList* persons = CGameElementList::getMain();
    if (!(persons && persons->isOpen())) {
        ADD_FAILURE() << tag << ": no person table; top " << j.topScreenName();
        return false;
    }
    // The table opens on the player's own camp.
    const cocos2d::Rect tableBox(0, 45, journey::Journey::kWindowWidth, journey::Journey::kWindowHeight - 105);
    std::vector<CGeneral*> ownOfficers;
    own->appendOfficers(ownOfficers);
    CGeneral* first = nullptr;
    for (CGeneral* g : ownOfficers)
        if (!first && drawnInside(j, j.findText(journey::fullNameOf(g), persons), tableBox))
            first = g;
    if (first == nullptr || !j.press(j.findText(journey::fullNameOf(first), persons), tag + " an own officer's row"))
        return false;
    CGeneralEditUI* page = CGeneralEditUI::getInstance();
    if (!(page && page->isVisible() && page->getGeneral() == first)) {
        ADD_FAILURE() << tag << ": no edit page of " << journey::fullNameOf(first);
        return false;
    }
    CGameListVertical5* list = page->getGeneralList();
    // The list's scroll arrows lie over its first and last rows: a row is pressed where no arrow covers it.
    cocos2d::Rect listBox = j.windowRect(list);
    listBox.origin.y += 40;
    listBox.size.height -= 80;
    // Down the list to its end, then back up for the rows an arrow covered on the way.
    int clicks = -12;
    int still = 0;
    for (int turn = 0; turn < 60 && !pending.empty(); ++turn) {
        for (CGeneral* g : std::vector<CGeneral*>(pending)) {
            cocos2d::Node* row = j.findText(journey::fullNameOf(g), list);
            if (!drawnInside(j, row, listBox))
                continue;
            if (!j.press(row, tag + " row of " + journey::fullNameOf(g)))
                return false;
            // A namesake's row shows him instead: he is taken when he is one of the rivals.
            CGeneral* shown = page->getGeneral();
            if (std::find(pending.begin(), pending.end(), shown) == pending.end())
                continue;
            if (!j.press(page->healthBox(kGravelyIll), tag + " gravely ill " + journey::fullNameOf(shown)))
                return false;
            std::erase(pending, shown);
        }
        if (pending.empty())
            break;
        const int before = list->getFirstRow();
        j.turnWheel(j.centreOf(list), clicks, tag + " person list wheel " + std::to_string(turn));
        still = list->getFirstRow() == before ? still + 1 : 0;
        if (still == 2)
            clicks = -clicks;
    }
    if (!pending.empty()) {
        ADD_FAILURE() << tag << ": " << pending.size() << " rivals not reached in the list, the first "
                      << journey::fullNameOf(pending.front());
        return false;
    }
    if (!j.press(j.findText("Keep", page->getPanel()), tag + " keep") ||
        !j.press(j.findText("Cancel", persons), tag + " close the person table"))
        return false;
    journey::backToTheDesk(j, tag + " back to the desk");
    return j.topScreenName() == "CMainUI";
}

} // namespace endjourney

// A won campaign played to its last screen. A new game of the first camp with editing switched on; on the
// desk, "System", its person editor and an officer's row open the general edit page, whose list of the
// table's persons brings every officer of the six rival camps up in turn, each left gravely ill. The rivals
// hire nobody in the first months of a campaign, so the months go by from the desk (the player making ill
// again those a travelling healer cured) until the illnesses run their course and the player's camp is the
// only one left: the month's end plays the victory.
// Not yet reaching the end: a healer living in the capital of one rival camp cures its officers at home each
// month before their illness runs its course, so that camp outlives the others.
TEST(Journey, DISABLED_TheRivalCampsDieOutAndTheVictoryRollLeadsBackToTheTitle)
{
    journey::Journey j("victory");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.pressText("New game", "title new game"));
    ASSERT_TRUE(j.pressPath("CScriptselectUI/lower_area/start", "scenario selection start"));
    CCampManager* camps = CCampManager::getInstance();
    CCamp* own = camps->getCampsInPlay().front();
    ASSERT_TRUE(j.press(own->getCapital()->getMapNode(), "camp selection capital"));
    ASSERT_TRUE(journey::startChosenCampWithEditing(j)) << "top " << j.topScreenName();
    ASSERT_EQ(camps->getPlayerCamp(), own);
    const std::vector<CGeneral*> rivals = wellRivals(own);
    ASSERT_FALSE(rivals.empty());
    ASSERT_TRUE(makeTheRivalsGravelyIll(j, own, "first"));
    for (CGeneral* g : rivals)
        EXPECT_GE(g->getHealthState(), 7) << journey::fullNameOf(g) << " is not gravely ill after keep";

    // ---- the months until the rivals are gone
    int month = 0;
    for (; camps->getCampsInPlay().size() > 1 && month < kMonthsOfIllness + 6; ++month) {
        if (!wellRivals(own).empty())
            ASSERT_TRUE(makeTheRivalsGravelyIll(j, own, "month " + std::to_string(month)));
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month " + std::to_string(month + 1), {}, 0.5f))
            << camps->getCampsInPlay().size() << " camps in play";
    }
    ASSERT_EQ(camps->getCampsInPlay().size(), 1u) << "after " << month << " months";
    EXPECT_EQ(camps->getGameEndState(), 3);
    j.shot("one camp left");
}
