// The two ends of a campaign played to their last screens; the won one is described above its journey below.
// A lost campaign: the new game's "Custom generals" founds a camp of one: a custom general chosen as a camp's
// leader takes a free city, and the player picks that camp on the map, with editing switched on in the campaign
// settings. On the desk, "System", its person editor and the ruler's row open his edit page, where the gravest
// health class and "Keep" leave him gravely ill. The months go by from the desk until the illness runs its
// course: the ruler dies with nobody to follow him, his camp falls, and the month's end plays the defeat (its
// picture page and the ruler's closing words, neither of which a click ends) and then the defeat screen, whose
// one button leads back to the title menu.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "game/BattleReportList.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CFormationUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CWork.h"
#include "gui/editors/CGeneralEditUI.h"
#include "gui/editors/CNewEditorUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/flow/CGameEndAnimationUI.h"
#include "gui/flow/CGameEndUI.h"
#include "gui/flow/CGameOverUI.h"
#include "gui/flow/CGameVictoryUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "launch/CSection.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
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

// A healer staying in a city of the computer's cures its sick officers at home every month.
bool healerStaysIn(const CCity* city)
{
    constexpr int kFirstHealer = 16;
    constexpr int kLastHealer = 22;
    for (int id = kFirstHealer; id <= kLastHealer; ++id)
        if (const CNpcInfo* healer = CNpcInfoManager::getInstance()->getNpc(id); healer && healer->isStayingIn(city))
            return true;
    return false;
}

// The officers of the camps beside the player's who are not gravely ill, but for those a healer stays with:
// they would be well again by the month's end.
std::vector<CGeneral*> wellRivals(const CCamp* own)
{
    std::vector<CGeneral*> officers;
    std::vector<CGeneral*> well;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (camp != own)
            camp->appendOfficers(officers);
    for (CGeneral* g : officers)
        if (g->getHealthState() < 7 && !healerStaysIn(g->getCity()))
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

constexpr int kUnification = 3;
// The closing roll's title (the year and the month) and its heading over the player's generals.
constexpr int kRollTitleText = 8233;
constexpr int kRollGeneralsText = 71600;
constexpr int kRollBattlesText = 38455;

// The seats of the rival camps whose leader a healer keeps well at home: no illness brings them down.
std::vector<CCity*> healedSeats(const CCamp* own)
{
    std::vector<CCity*> seats;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (camp != own && camp->getCapital() && healerStaysIn(camp->getCapital()))
            seats.push_back(camp->getCapital());
    return seats;
}

// Where a march on the seat goes now: the seat itself when it borders one of the player's cities, else the
// neighbour of the seat that does (the nearest to the seat), taken first so that the next march sets out
// beside the seat. Null when no such city is found.
CCity* nextStepTowards(const CCamp* own, CCity* seat)
{
    const auto bordersOwn = [own](const CCity* city) {
        return std::any_of(city->neighbours.begin(), city->neighbours.end(),
                           [own](const CCity* n) { return n && n->getCityOwner() == own; });
    };
    if (bordersOwn(seat))
        return seat;
    CCity* step = nullptr;
    for (CCity* n : seat->neighbours)
        if (n && n->getCityOwner() != own && !n->isMinorSite() && bordersOwn(n) &&
            (!step || journey::squaredDistance(n, seat) < journey::squaredDistance(step, seat)))
            step = n;
    return step;
}

// The player's city with officers nearest the target: the march's source.
CCity* nearestOwnCityWithOfficers(const CCamp* own, const CCity* target)
{
    CCity* best = nullptr;
    for (CCity* city : own->getCities())
        if (!city->getOfficerList().empty() &&
            (!best || journey::squaredDistance(city, target) < journey::squaredDistance(best, target)))
            best = city;
    return best;
}

// One month ended from the desk while marches are out: each battle statement garrisons the city taken with its
// first command, a garrison that meets a march is left to the automatic battle, the month's report log and the
// court's tournament are closed, and the days' boxes answered, until the next month's desk.
bool endMonthAtWar(journey::Journey& j, const std::string& tag)
{
    const int before = campaignInPlay().getMonthsElapsed();
    if (!journey::endTurnFromTheDesk(j, tag))
        return false;
    const auto nextMonth = [&] {
        return campaignInPlay().getMonthsElapsed() > before && journey::onTheDesk() && j.topScreenName() == "CMainUI";
    };
    return journey::runDaysUntil(j, nextMonth, 3600.f, tag, [&](int& boxes) {
        const std::string step = tag + " " + std::to_string(boxes++);
        if (journey::statementShown()) {
            j.settle();
            j.shot(step + " statement");
            return j.press(CBattleStatementUI::existing()->slot(0), step + " statement garrison");
        }
        if (CFormationUI::isShown())
            return j.press(CFormationUI::existing()->answerButton(CFormationUI::kAutoBattleTag), step + " auto battle");
        const std::string top = j.topScreenName();
        if (top == "CReportLogScreen")
            return j.pressText("X", step + " report log");
        if (top == "CTournamentEntranceUI")
            return j.pressText("Decide at once", step + " tournament");
        return journey::answerDayStop(j, tag, boxes);
    });
}

// A line of the closing roll stands inside the roll's window.
bool rollShows(journey::Journey& j, const std::string& words)
{
    auto* roll = dynamic_cast<CGameOverUI*>(j.find("CGameOverUI"));
    cocos2d::Node* line = roll ? j.findText(words, roll) : nullptr;
    return line && drawnInside(j, line, j.windowRect(roll->window()));
}

} // namespace endjourney

// A won campaign played to its last screen. A new game of the first camp with editing switched on; on the
// desk, "System", its person editor and an officer's row open the general edit page, whose list of the
// table's persons brings every officer of the six rival camps up in turn, each left gravely ill. One rival's
// seat has a healer staying in it who cures its officers at home each month, so the player's troops march on
// it from the desk's dispatch (by the city beside it when it borders none of the player's), the fight left to
// the automatic battle; the officers who flee from it fall ill again far from the healer. The months go by
// from the desk until the illnesses have run their course and the player's camp is the only one left. The
// next press of the date box plays the victory: its talk line and its picture page (which no click ends or
// turns), then the ending animation with the closing roll of the date, the player's generals and the credits,
// which leads back to the title menu at its end.
TEST(Journey, TheRivalCampsFallAndTheVictoryRollLeadsBackToTheTitle)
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
    ASSERT_FALSE(wellRivals(own).empty());
    std::vector<CCity*> seats;

    // ---- the months until the rivals are gone: the well made ill again, the healed seats marched on
    std::map<CCity*, CWork*> marches;
    const auto marchOut = [&](CCity* target) { return marches.count(target) && marches[target]->type == journey::kMarchWork; };
    int month = 0;
    for (; camps->getCampsInPlay().size() > 1 && month < kMonthsOfIllness + 6; ++month) {
        const std::string tag = "month " + std::to_string(month + 1);
        if (!wellRivals(own).empty()) {
            ASSERT_TRUE(makeTheRivalsGravelyIll(j, own, tag));
        }
        // A healer may come to stay in a seat later on.
        for (CCity* seat : healedSeats(own))
            if (std::find(seats.begin(), seats.end(), seat) == seats.end())
                seats.push_back(seat);
        for (CCity* seat : seats) {
            CCity* target = seat->getCityOwner() == own ? nullptr : nextStepTowards(own, seat);
            if (target == nullptr || marchOut(target))
                continue;
            CCity* source = nearestOwnCityWithOfficers(own, target);
            ASSERT_NE(source, nullptr);
            marches[target] = journey::dispatchFromTheDesk(j, source, target);
            ASSERT_NE(marches[target], nullptr) << tag << ": no march on " << target->getName();
        }
        ASSERT_TRUE(endMonthAtWar(j, tag)) << camps->getCampsInPlay().size() << " camps in play";
    }
    ASSERT_EQ(camps->getCampsInPlay().size(), 1u) << "after " << month << " months";
    EXPECT_EQ(camps->getGameEndState(), kUnification);
    char campName[256] = "";
    own->getName(campName, sizeof campName);
    for (const CCity* seat : seats) {
        SCOPED_TRACE(seat->getName());
        EXPECT_EQ(seat->getCityOwner(), own);
        bool fought = false;
        for (const auto& report : battlereports::all())
            fought = fought || report.cityId == seat->getId();
        EXPECT_TRUE(fought) << "no fight in the battle reports";
        EXPECT_TRUE(journey::reportLogHolds(journey::reportText(journey::kCityTakenLine, campName, seat->getName())));
    }
    j.shot("one camp left");

    // ---- the victory: the next press of the date box plays it instead of ending the month
    const int monthsPlayed = campaignInPlay().getMonthsElapsed();
    ASSERT_TRUE(j.pressPath("CMainUI/turnbased", "victory date box"));
    CGameVictoryUI* victory = CGameVictoryUI::getInstance();
    ASSERT_TRUE(victory && victory->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(victory->resultKind(), kUnification);
    EXPECT_EQ(camps->counters.endmark, 1) << "the won campaign is not marked";
    EXPECT_EQ(campaignInPlay().getMonthsElapsed(), monthsPlayed) << "the month went on under the victory";
    ASSERT_FALSE(victory->entries().empty());
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    ASSERT_TRUE(j.runUntil([box] { return box->isVisible(); }, 5.f)) << "no talk line; top " << j.topScreenName();
    j.settle();
    std::string told;
    for (const std::string& row : j.shownTexts(box->textLog()))
        told += journey::drawnWords(row);
    const std::string ruler = journey::fullNameOf(own->getLeader());
    EXPECT_NE(told.find(journey::drawnWords(ruler)), std::string::npos) << "the talk line: " << told;
    j.press(box->backdrop(), "click on the victory's talk line");
    EXPECT_TRUE(box->isVisible()) << "a click closed the victory's talk line";
    const auto pageShown = [] {
        const CIllustrationsUI* viewer = CIllustrationsUI::getInstance();
        return viewer && viewer->isVisible();
    };
    ASSERT_TRUE(j.runUntil(pageShown, 15.f, 0.25f)) << "no picture page; top " << j.topScreenName();
    j.settle();
    const int entry = victory->entryIndex();
    j.pressPath("CIllustrationsUI/backdrop", "click on the victory's page");
    EXPECT_EQ(victory->entryIndex(), entry) << "a click turned the victory's page";

    // ---- the ending animation and its closing roll, which no click shortens
    const auto animationShown = [] {
        const CGameEndAnimationUI* animation = CGameEndAnimationUI::current();
        return animation && animation->isVisible();
    };
    ASSERT_TRUE(j.runUntil(animationShown, 60.f, 0.5f)) << "no ending animation; top " << j.topScreenName();
    EXPECT_FALSE(victory->isVisible());
    char title[256];
    formatText(title, sizeof title, journey::languageTextOf(kRollTitleText), campaignInPlay().year,
               campaignInPlay().month);
    ASSERT_TRUE(j.runUntil([&] { return rollShows(j, title); }, 30.f, 0.5f)) << "the roll shows no \"" << title << "\"";
    j.shot("closing roll title");
    // Under its heading the roll names the generals of the player's camp.
    std::vector<CGeneral*> officers;
    own->appendOfficers(officers);
    const auto anOfficerShown = [&] {
        return std::any_of(officers.begin(), officers.end(),
                           [&](const CGeneral* g) { return rollShows(j, journey::fullNameOf(g)); });
    };
    const std::string served = journey::languageTextOf(kRollGeneralsText);
    ASSERT_TRUE(j.runUntil([&] { return rollShows(j, served) && anOfficerShown(); }, 60.f, 0.5f))
        << "the roll lists none of the camp's generals under \"" << served << "\"";
    j.shot("closing roll generals");
    // Each general's last line counts his battles.
    const std::string battles = std::string(journey::languageTextOf(kRollBattlesText)) + ":";
    const auto battlesCounted = [&] {
        auto* roll = dynamic_cast<CGameOverUI*>(j.find("CGameOverUI"));
        for (const std::string& shown : roll ? j.shownTexts(roll->window()) : std::vector<std::string>{})
            if (shown.rfind(battles, 0) == 0)
                return true;
        return false;
    };
    ASSERT_TRUE(j.runUntil([&] { return !rollShows(j, served) && battlesCounted(); }, 30.f, 0.5f))
        << "no line of the roll counts a general's battles with \"" << battles << "\"";
    j.shot("closing roll generals listed");
    j.clickAt({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2});
    EXPECT_TRUE(animationShown()) << "a click ended the ending animation";
    ASSERT_TRUE(j.runUntil([] { return journey::runningSectionKind() == CSection::kLaunch; }, 180.f, 0.5f))
        << "no title menu after the roll; top " << j.topScreenName();
    j.settle();
    EXPECT_EQ(CGameEndAnimationUI::current(), nullptr);
    EXPECT_NE(j.findText("New game"), nullptr) << "the title menu is not shown";
    j.shot("title after the victory");
}
