// The officer pages as a player reaches them: the big map's menu of the capital opens the move page alone, its
// destination picked on the world map, where two officers of the capital are chosen where they are drawn and sent;
// the market's plate gives the same page as a tab of its frame, whose destination button picks anew on the
// map, and the officer it sends serves there after the month. The personnel office's "Captives" tab dismisses an
// officer after its question, and on the same handle page an officer caught when the capital's first army took
// the garrisoned neighbour in the first month is executed; each order's effect holds after the month and the
// report log opened from the desk tells of it.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "bigmap/CBigMapUI.h"
#include "city/CMainUI.h"
#include "game/CTurnBased.h"
#include "gui/battle/CBattleStatementUI.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/officers/CGeneralContactUI.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/officers/CHandleUI.h"
#include "gui/officers/CAppointmentUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "gui/pages/PageOpener.h"
#include "gui/officers/CGeneralMoveUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "common/ReportLog.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using journey::clickThroughIllustration;
using journey::fullNameOf;
using journey::viewCities;

// The holds beside the capital taken one after another until one of their officers is caught.
constexpr int kHoldsToTake = 6;

// A city of the player's camp other than the capital, drawn on the world map.
CCity* otherOwnCity()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    for (CCity* city : camp->getCities())
        if (city != camp->getCapital() && city->getMapNode() != nullptr)
            return city;
    return nullptr;
}

// After the month the report log still tells of the order: a line it got since `from` holds each of the words,
// and the log opened from the desk shows it on the tab of its kind.
void expectReported(journey::Journey& j, std::size_t from, const std::vector<std::string>& words, const std::string& tag)
{
    const std::vector<CReportLog::Line>& lines = CReportLog::getInstance()->lines();
    const auto told = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(),
                                   [&](const CReportLog::Line& line) {
                                       return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
                                           return line.text.find(word) != std::string::npos;
                                       });
                                   });
    ASSERT_NE(told, lines.end()) << tag << ": the report log got no line naming " << words.front();
    EXPECT_TRUE(journey::reportLogShowsFromTheDesk(j, told->text, told->kind, tag))
        << "the report log does not show \"" << told->text << "\"";
}

// The personnel office plate, its "Captives" tab and the handle page's box of the mode: true when the page
// shows that mode.
bool openHandlePageInMode(journey::Journey& j, int mode, const std::string& tag)
{
    if (!j.pressPath("plate2009", tag + " personnel office plate"))
        return false;
    j.settle();
    CHandleUI* page = CHandleUI::getInstance();
    return j.pressText("Captives", tag + " captives tab") && page && page->isVisible() &&
           j.press(page->modeBox(mode), tag + " mode box " + std::to_string(mode)) && page->mode() == mode;
}

} // namespace

TEST(Journey, TheBigMapsMoveEntrySendsTwoOfficersToThePickedCity)
{
    journey::Journey j("officer_move_command");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);
    CCity* capital = camp->getCapital();
    CCity* destination = otherOwnCity();
    ASSERT_NE(destination, nullptr) << "the sample camp holds one city only";
    CityHandler* mapHandler = CCityManager::getInstance()->getMainCityHandler();

    // The big map's menu of the capital: its personnel submenu gives the move page alone in the map's frame, on
    // the capital; the page's destination button picks the city on the world map.
    constexpr int kPersonnelText = 1712;
    constexpr int kMoveText = 14;
    ASSERT_TRUE(journey::openCityMenuOnTheBigMap(j, capital, "capital"));
    ASSERT_TRUE(journey::pressBigMapMenuEntry(j, kPersonnelText, "the capital's personnel"));
    ASSERT_TRUE(journey::pressBigMapMenuEntry(j, kMoveText, "move officers"));
    CGeneralMoveUI* page = CGeneralMoveUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(page->destinationButton(), "destination button"));
    ASSERT_EQ(j.topScreenName(), "CWorldUI_0");
    viewCities(j, {destination});
    ASSERT_TRUE(j.press(destination->getMapNode(), "destination on the map"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), mapHandler) << "the map's own handler is back";
    ASSERT_EQ(page->destination(), destination);
    EXPECT_NE(j.findText(destination->getName(), page), nullptr) << "the destination is not drawn";

    // The first two officers of the capital in the list, the list dragged up while their rows lie below its
    // window (the seasoned governors of the other cities come first).
    const std::vector<CGeneral*> chosen = journey::pressOfficersOf(j, page->list(), capital, 2);
    ASSERT_EQ(chosen.size(), 2u) << "the capital has fewer than two idle officers";
    const int before = CGeneralMoveUI::residentCount(chosen[0]->getCity());
    j.shot("move page with two officers chosen");
    ASSERT_TRUE(j.press(getFrameButton(0), "move OK"));
    clickThroughIllustration(j);
    for (CGeneral* officer : chosen)
        EXPECT_EQ(officer->getWork()->type, CGeneralMoveUI::kGoToCityWork) << fullNameOf(officer);
    EXPECT_EQ(page->movedCount(), 2);
    ASSERT_EQ(page->reportLines().size(), 1u);
    EXPECT_NE(page->reportLines().front().find(std::to_string(before)), std::string::npos);
    // The single-page frame closes with its OK: the big map is back.
    EXPECT_EQ(j.topScreenName(), "CBigMapUI");
    j.shot("two officers sent");

    // Back in the city (the map's menu left by its "Back" first), the month ended from the desk: the two serve in
    // the picked city.
    CBigMapUI* map = CBigMapUI::existing();
    for (int back = 0; back < 3 && map->isChooserShown(); ++back)
        ASSERT_TRUE(j.press(j.findText("Back", map->chooserList()->getParent()), "menu back " + std::to_string(back)));
    ASSERT_FALSE(map->isChooserShown()) << "the map's menu stays";
    ASSERT_TRUE(j.pressText("City", "back to the city"));
    const int there = static_cast<int>(destination->getOfficerList().size());
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month"));
    for (CGeneral* officer : chosen) {
        EXPECT_EQ(officer->getCity(), destination) << fullNameOf(officer) << " has not arrived";
        EXPECT_NE(officer->getWork()->type, CGeneralMoveUI::kGoToCityWork) << fullNameOf(officer);
    }
    EXPECT_EQ(static_cast<int>(destination->getOfficerList().size()), there + 2);
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheMarketsMoveTabPicksItsDestinationOnTheMap)
{
    journey::Journey j("officer_move_tab");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCity* other = otherOwnCity();
    ASSERT_NE(other, nullptr) << "the sample camp holds one city only";
    CityHandler* mapHandler = CCityManager::getInstance()->getMainCityHandler();

    ASSERT_TRUE(j.pressPath("plate2010", "market plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible()) << "top " << j.topScreenName();
    CGeneralMoveUI* page = CGeneralMoveUI::getInstance();
    ASSERT_NE(page, nullptr);
    for (int tab = 1; tab < 8 && !page->isVisible(); ++tab)
        if (cocos2d::ui::CheckBox* box = frame->tab(tab); box && box->isVisible() && box->isEnabled())
            j.press(box, "tab " + std::to_string(tab));
    ASSERT_TRUE(page->isVisible()) << "no tab of the market frame opens the move page";
    ASSERT_NE(page->destination(), nullptr);
    j.shot("move tab of the market");

    ASSERT_TRUE(page->destinationButton()->isEnabled());
    ASSERT_TRUE(j.press(page->destinationButton(), "destination button"));
    ASSERT_TRUE(page->session().running());
    ASSERT_EQ(j.topScreenName(), "CWorldUI_0");
    viewCities(j, {other});
    ASSERT_TRUE(j.press(other->getMapNode(), "new destination on the map"));
    EXPECT_FALSE(page->session().running());
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), mapHandler) << "the map's own handler is back";
    EXPECT_EQ(page->destination(), other);
    EXPECT_TRUE(page->isVisible());
    EXPECT_NE(j.findText(other->getName(), page), nullptr) << "the new destination is not drawn";
    // An officer of the capital sent there: the frame stays, with the running count and the changed city drawn.
    CCity* capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
    CGeneralListVertical* list = page->list();
    CGeneral* sent = nullptr;
    for (int i = 0; i < list->getItemCount() && sent == nullptr; ++i)
        if (auto* officer = static_cast<CGeneral*>(list->getItem(i)); officer->getCity() == capital)
            sent = officer;
    ASSERT_NE(sent, nullptr) << "no idle officer in the capital";
    ASSERT_TRUE(j.press(j.findText(fullNameOf(sent), list), "officer " + fullNameOf(sent)));
    j.shot("move tab with a new destination and an officer chosen");
    ASSERT_TRUE(j.press(getFrameButton(0), "move OK"));
    clickThroughIllustration(j);
    EXPECT_EQ(sent->getWork()->type, CGeneralMoveUI::kGoToCityWork);
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(page->reportLines().size(), 1u);
    EXPECT_NE(j.findText("Officers sent: 1", page), nullptr);
    j.shot("one officer sent from the market's tab");
    // A right click on the page, the pick long over, gives the map's handler nothing back a second time: the
    // frame goes back to its first tab.
    const cocos2d::Rect pageBox = j.windowRect(page->list());
    j.pressRight({static_cast<int>(pageBox.getMidX()), static_cast<int>(pageBox.getMidY())}, "right click on the page");
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), mapHandler);
    EXPECT_FALSE(page->isVisible());

    // The month's days take him there: he serves in the new city, the report log tells of his arrival and the
    // desk counts the capital's officers without him.
    journey::backToTheDesk(j, "leave the market");
    const std::size_t reportsBefore = CReportLog::getInstance()->lines().size();
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month of the travel"));
    EXPECT_EQ(sent->getCity(), other) << fullNameOf(sent) << " has not arrived";
    EXPECT_NE(sent->getWork()->type, CGeneralMoveUI::kGoToCityWork) << fullNameOf(sent) << " is still on the road";
    const auto& capitalOfficers = capital->getOfficerList();
    EXPECT_EQ(std::find(capitalOfficers.begin(), capitalOfficers.end(), sent), capitalOfficers.end());
    EXPECT_EQ(journey::deskPanelNumber(j, "general"), static_cast<long long>(capitalOfficers.size()));
    expectReported(j, reportsBefore, {fullNameOf(sent), other->getName()}, "after the travel");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, ThePersonnelOfficesCaptivesTabDismissesAnOfficer)
{
    journey::Journey j("officer_dismiss");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);
    const int prestige = camp->getLeader()->getTotalPrestige();

    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Captives", "captives tab"));
    CHandleUI* page = CHandleUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(page->mode(), CHandleUI::kEquipmentMode) << "the page opens on its first mode";
    // Every mode's list has its filter and table buttons below the row of mode boxes, not over them.
    for (CGameListVertical4* modeList : std::initializer_list<CGameListVertical4*>{
             page->equipmentList(), page->dismissList(), page->holderList(), page->captiveList()})
        for (int tag : {CGameListVertical4::kFilterButtonTag, CGameListVertical4::kExpandButtonTag}) {
            cocos2d::Node* button = modeList->getParent()->getChildByTag(tag);
            ASSERT_NE(button, nullptr) << tag;
            for (int mode = CHandleUI::kEquipmentMode; mode <= CHandleUI::kExecuteMode; ++mode) {
                if (page->modeBox(mode) == nullptr)
                    continue;
                EXPECT_FALSE(j.windowRect(button).intersectsRect(j.windowRect(page->modeBox(mode))))
                    << "list button " << tag << " over mode box " << mode;
            }
        }
    ASSERT_TRUE(j.press(page->modeBox(CHandleUI::kDismissMode), "dismiss box"));
    ASSERT_EQ(page->mode(), CHandleUI::kDismissMode);
    CGeneralListVertical* list = page->dismissList();
    ASSERT_GE(list->getItemCount(), 1) << "nobody may be dismissed in the sample camp";
    auto* officer = static_cast<CGeneral*>(list->getItem(0));
    CCity* home = officer->getCity();
    const int regard = officer->getRelationWithPlayerLeader();
    const std::size_t reportsBefore = CReportLog::getInstance()->lines().size();
    ASSERT_TRUE(j.press(j.findText(fullNameOf(officer), list), "officer " + fullNameOf(officer)));
    j.shot("handle page with an officer to dismiss");
    ASSERT_TRUE(j.press(getFrameButton(0), "dismiss OK"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    j.shot("dismissal question");
    ASSERT_TRUE(j.pressPath("CQueryMissionUI/" + std::to_string(CQueryMissionUI::kOkTag), "dismissal yes"));
    clickThroughIllustration(j);
    EXPECT_EQ(officer->getCamp(), nullptr);
    const auto& frees = home->getFreeGeneralList();
    EXPECT_NE(std::find(frees.begin(), frees.end(), officer), frees.end()) << "he stays in his city";
    EXPECT_EQ(camp->getLeader()->getTotalPrestige(), prestige - 50);
    EXPECT_EQ(officer->getRelationWithPlayerLeader(), regard - 550);
    j.shot("officer dismissed");

    // After the month he is still out of the camp's service, the desk counts the officers without him, and the
    // report log tells of the dismissal.
    journey::backToTheDesk(j, "leave the personnel office");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the dismissal"));
    EXPECT_NE(officer->getCamp(), camp) << fullNameOf(officer) << " serves the camp again";
    const auto& officers = camp->getCapital()->getOfficerList();
    EXPECT_EQ(std::find(officers.begin(), officers.end(), officer), officers.end());
    EXPECT_EQ(journey::deskPanelNumber(j, "general"), static_cast<long long>(officers.size()));
    expectReported(j, reportsBefore, {fullNameOf(officer)}, "after the dismissal");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheCaptivesTabExecutesAnOfficerCaughtWhenTheCapitalsArmyTookHisHold)
{
    journey::Journey j("officer_execute");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);
    CCity* capital = camp->getCapital();
    // The captive is taken by play: the capital's first army, sent from the desk's troop dispatch, takes the
    // garrisoned neighbour in the month and may catch its officers as the hold falls (each officer of a fallen
    // city is caught by his own chance, a tenth or more). When every one got away, the next army takes the
    // next hold (the nearest city of another camp that officers hold), as a player who wants a captive goes
    // on; the one executed is the first caught.
    CCity* hold = nullptr;
    CGeneral* captive = nullptr;
    for (int attempt = 0; attempt < kHoldsToTake && !captive; ++attempt) {
        const std::string tag = "hold " + std::to_string(attempt);
        hold = journey::garrisonedNeighbour(capital);
        if (!hold)
            hold = journey::nearestHeldCity(capital);
        ASSERT_NE(hold, nullptr) << tag << ": no city of another camp near the capital holds officers";
        ASSERT_FALSE(hold->getOfficerList().empty());
        const std::vector<CGeneral*> defenders = hold->getOfficerList();
        CWork* march = journey::dispatchFromTheDesk(j, capital, hold, 1);
        ASSERT_NE(march, nullptr) << tag;
        ASSERT_TRUE(journey::endTurnFromTheDesk(j, tag + " siege"));
        ASSERT_TRUE(journey::runDaysUntil(j, journey::statementShown, 900.f, tag + " statement", [&](int& boxes) {
            return journey::answerTheSiegeMonth(j, tag + " siege", boxes);
        }));
        j.settle();
        // The statement's first command keeps the taken hold, whose policy page is confirmed as it stands; the
        // month runs on to the next turn on the desk.
        ASSERT_TRUE(j.press(CBattleStatementUI::existing()->slot(0), tag + " statement garrison"));
        ASSERT_TRUE(journey::runDaysUntil(
            j,
            [] {
                return CTurnBased::getInstance()->phase == 1 && CMainUI::existing() && CMainUI::existing()->isVisible();
            },
            900.f, tag + " back to the desk",
            [&](int& boxes) { return journey::answerDayStop(j, tag + " back to the desk", boxes); }));
        journey::closeTheMonthsReportLog(j, tag + " back to the desk");
        ASSERT_EQ(hold->getCityOwner(), camp) << hold->getName() << " was not taken";
        for (CGeneral* g : defenders)
            if (!captive && g->getPersonalState() == CGeneral::kCaptiveInCity)
                captive = g;
    }
    ASSERT_NE(captive, nullptr) << "every officer got away from " << kHoldsToTake << " holds taken";
    const auto& held = hold->getCaptiveList();
    ASSERT_NE(std::find(held.begin(), held.end(), captive), held.end()) << "he is held in " << hold->getName();
    const int heldBefore = static_cast<int>(held.size());
    const int prestige = camp->getLeader()->getTotalPrestige();
    const std::size_t reportsBefore = CReportLog::getInstance()->lines().size();

    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Captives", "captives tab"));
    CHandleUI* page = CHandleUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(page->modeBox(CHandleUI::kExecuteMode), "execute box"));
    ASSERT_EQ(page->mode(), CHandleUI::kExecuteMode);
    ASSERT_TRUE(j.press(j.findText(fullNameOf(captive), page->captiveList()), "captive " + fullNameOf(captive)));
    j.shot("execution preview");
    ASSERT_TRUE(j.press(getFrameButton(0), "execute OK"));
    clickThroughIllustration(j);
    EXPECT_EQ(captive->getPersonalState(), CGeneral::kDead);
    EXPECT_EQ(camp->getLeader()->getTotalPrestige(), prestige - 50);
    EXPECT_EQ(page->captiveList()->getItemCount(), heldBefore - 1);
    j.shot("captive executed");

    // After the month he is no longer held, the captives list does not show him and the report log tells of his death.
    journey::backToTheDesk(j, "leave the personnel office");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the execution"));
    EXPECT_EQ(captive->getPersonalState(), CGeneral::kDead);
    const auto& stillHeld = hold->getCaptiveList();
    EXPECT_EQ(std::find(stillHeld.begin(), stillHeld.end(), captive), stillHeld.end());
    expectReported(j, reportsBefore, {fullNameOf(captive)}, "after the execution");
    ASSERT_TRUE(openHandlePageInMode(j, CHandleUI::kExecuteMode, "after the month")) << "top " << j.topScreenName();
    EXPECT_EQ(j.findText(fullNameOf(captive), page->captiveList()), nullptr) << "the dead captive is still listed";
    j.shot("captives after the month");
    EXPECT_EQ(j.missingTexts(), 0u);
}

namespace {

bool friendsBothWays(const CGeneral* a, const CGeneral* b)
{
    bool there = false;
    bool back = false;
    return a->findRelation(b->getId(), there) > 0 && b->findRelation(a->getId(), back) > 0 && there && back;
}

// Officers of the camp's cities of one sex, of different families, with no sworn brother, who are friends of one
// another as the sample world makes three men of the player's camp.
std::vector<CGeneral*> swornFriendsOfTheCamp(const CCamp* camp)
{
    std::vector<CGeneral*> officers;
    for (CCity* city : camp->getCities())
        for (CGeneral* g : city->getOfficerList())
            if (g != nullptr && g->brother.empty() && g != camp->getLeader())
                officers.push_back(g);
    for (CGeneral* a : officers)
        for (CGeneral* b : officers)
            for (CGeneral* c : officers)
                if (a->getId() < b->getId() && b->getId() < c->getId() && a->sex == b->sex && b->sex == c->sex &&
                    !a->isSameFamily(b) && !a->isSameFamily(c) && !b->isSameFamily(c) && friendsBothWays(a, b) &&
                    friendsBothWays(a, c) && friendsBothWays(b, c))
                    return {a, b, c};
    return {};
}

// The first unmarried adult of the given sex in the camp's cities who is of no family of the other.
CGeneral* unmarriedOfTheCamp(const CCamp* camp, int sex, const CGeneral* other)
{
    for (CCity* city : camp->getCities())
        for (CGeneral* g : city->getOfficerList())
            if (g != nullptr && g->sex == sex && g->getAge() >= 16 && g->countLivingSpouses() == 0 &&
                (other == nullptr || !other->isSameFamily(g)))
                return g;
    return nullptr;
}

// A row of the candidates' table by its name, the table dragged up a few rows at a time until it is drawn.
// The first of the storehouse's items of a definition.
CGameItem* storedItem(const CCamp* camp, int definition)
{
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item != nullptr && entry.item->id == definition)
            return entry.item;
    return nullptr;
}

int storeCount(const CCamp* camp, const CGameItem* item)
{
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item == item)
            return entry.count;
    return 0;
}

std::string itemName(const CGameItem* item)
{
    char name[128] = "";
    const char* words = item->getName(name, sizeof name);
    return words ? words : "";
}

} // namespace

// The personnel office's "Contacts" tab: three officers are chosen by their portraits and the rows of the
// candidates' table, the gift by its button and the gift table, the gains read before the OK, and the OK binds
// them with the gift's illustration.
TEST(Journey, ThePersonnelOfficesContactsTabSwearsThreeOfficersBrothers)
{
    journey::Journey j("officer_contact");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);
    const std::vector<CGeneral*> brothers = swornFriendsOfTheCamp(camp);
    ASSERT_EQ(brothers.size(), 3u) << "the camp has no three friends free to swear";
    CGameItem* gift = storedItem(camp, 3006);
    ASSERT_NE(gift, nullptr) << "the storehouse keeps no dish for the oath";
    ASSERT_EQ(storeCount(camp, gift), 2);

    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Contacts", "contacts tab"));
    CGeneralContactUI* page = CGeneralContactUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(page->shownTab(), CGeneralContactUI::kBrotherhoodTab);
    j.shot("contacts tab empty");
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(j.press(page->head(0, k), "brother portrait " + std::to_string(k)));
        CGameElementList* table = CGameElementList::getMain();
        ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
        if (k == 0)
            j.shot("first brother candidates");
        ASSERT_TRUE(j.press(journey::listRowInView(j, table, fullNameOf(brothers[static_cast<std::size_t>(k)])),
                            "candidate " + fullNameOf(brothers[static_cast<std::size_t>(k)])));
        if (table->isOpen()) {
            ASSERT_TRUE(j.press(j.findText("OK", table), "candidates OK"));
        }
        ASSERT_EQ(page->slot(0, k).general, brothers[static_cast<std::size_t>(k)]);
    }
    ASSERT_TRUE(j.press(page->giftWidget(0), "gift button"));
    CGameElementList* gifts = CGameElementList::getItemList();
    ASSERT_TRUE(gifts && gifts->isOpen());
    ASSERT_TRUE(j.press(j.findText(itemName(gift), gifts), "gift row " + itemName(gift)));
    if (gifts->isOpen()) {
        ASSERT_TRUE(j.press(j.findText("OK", gifts), "gift table OK"));
    }
    ASSERT_EQ(page->gift(), gift);
    int gains[3][2];
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < 2; ++n)
            gains[k][n] = page->slot(0, k).gain[n];
    const int ability = page->slot(0, 0).ability[0];
    const int before = brothers[0]->ability[ability];
    j.shot("brotherhood gains");
    ASSERT_TRUE(j.press(getFrameButton(0), "contact OK"));
    clickThroughIllustration(j);
    EXPECT_TRUE(brothers[0]->isSwornBrother(brothers[1]));
    EXPECT_TRUE(brothers[1]->isSwornBrother(brothers[2]));
    EXPECT_GE(brothers[0]->ability[ability], before + gains[0][0]);
    EXPECT_EQ(storeCount(camp, gift), 1);
    EXPECT_EQ(page->slot(0, 0).general, nullptr);
    j.shot("sworn brothers");
    // The oath outlasts the month.
    journey::backToTheDesk(j, "leave the contacts page");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the oath"));
    EXPECT_TRUE(brothers[0]->isSwornBrother(brothers[2]));
    EXPECT_EQ(storeCount(camp, gift), 1);
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The same page opens on its brotherhood tab again; its marriage tab marries a man and a woman of the camp.
TEST(Journey, TheContactsTabsMarriageTabMarriesTwoOfficers)
{
    journey::Journey j("officer_marriage");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);
    // The first portrait lists the camp's women (sex 0), the second the men who may marry the first.
    CGeneral* bride = unmarriedOfTheCamp(camp, 0, nullptr);
    ASSERT_NE(bride, nullptr) << "the camp has no woman to marry";
    CGeneral* groom = unmarriedOfTheCamp(camp, 1, bride);
    ASSERT_NE(groom, nullptr) << "the camp has no man to marry";
    CGameItem* gift = storedItem(camp, 3103);
    ASSERT_NE(gift, nullptr) << "the storehouse keeps no wedding gift";
    ASSERT_EQ(storeCount(camp, gift), 2);
    pages::recordingOpener().clear();

    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Contacts", "contacts tab"));
    CGeneralContactUI* page = CGeneralContactUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->shownTab(), CGeneralContactUI::kBrotherhoodTab);
    EXPECT_TRUE(pages::recordingOpener().calls().empty());
    ASSERT_TRUE(j.press(page->tabBox(CGeneralContactUI::kMarriageTab), "marriage tab"));
    ASSERT_EQ(page->shownTab(), CGeneralContactUI::kMarriageTab);
    const CGeneral* couple[2] = {bride, groom};
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(j.press(page->head(1, k), "spouse portrait " + std::to_string(k)));
        CGameElementList* table = CGameElementList::getMain();
        ASSERT_TRUE(table && table->isOpen());
        ASSERT_TRUE(j.press(journey::listRowInView(j, table, fullNameOf(couple[k])), "spouse " + fullNameOf(couple[k])));
        if (table->isOpen()) {
            ASSERT_TRUE(j.press(j.findText("OK", table), "spouses OK"));
        }
        ASSERT_EQ(page->slot(1, k).general, couple[k]);
    }
    ASSERT_TRUE(j.press(page->giftWidget(1), "marriage gift"));
    CGameElementList* gifts = CGameElementList::getItemList();
    ASSERT_TRUE(gifts && gifts->isOpen());
    ASSERT_TRUE(j.press(j.findText(itemName(gift), gifts), "gift row " + itemName(gift)));
    if (gifts->isOpen()) {
        ASSERT_TRUE(j.press(j.findText("OK", gifts), "gift table OK"));
    }
    ASSERT_EQ(page->gift(), gift);
    j.shot("marriage gains");
    ASSERT_TRUE(j.press(getFrameButton(0), "marriage OK"));
    clickThroughIllustration(j);
    EXPECT_TRUE(bride->isSpouse(groom));
    EXPECT_EQ(storeCount(camp, gift), 1);
    j.shot("married");
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "the page opener only recorded " << call.page;
    // The marriage outlasts the month.
    journey::backToTheDesk(j, "leave the contacts page");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the wedding"));
    EXPECT_TRUE(groom->isSpouse(bride));
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The personnel office's "Appointment" tab in its rewards mode hands an officer one of the storehouse's
// honours to keep in his extra slot; the "Captives" tab in its extra item mode takes it back into the
// storehouse after the holder panel shows what it costs him, and taking an honour back costs his regard most.
TEST(Journey, TheHandlePagesExtraItemModeTakesBackAnOfficersKeepsake)
{
    journey::Journey j("officer_extra_item");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);
    // A new game's storehouse keeps honours (class 11), the only items an officer keeps as his extra item.
    CGameItem* honour = nullptr;
    for (const CampItemEntry& entry : camp->getItemList())
        if (honour == nullptr && entry.item != nullptr && entry.item->getClass() == 11)
            honour = entry.item;
    ASSERT_NE(honour, nullptr) << "a new game's storehouse keeps no honour";

    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Appointment", "appointment tab"));
    CAppointmentUI* rewards = CAppointmentUI::getInstance();
    ASSERT_TRUE(rewards && rewards->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(rewards->modeTab(CAppointmentUI::kRewardMode), "rewards tab"));
    ASSERT_EQ(rewards->mode(), CAppointmentUI::kRewardMode);
    ASSERT_TRUE(j.press(j.findText(itemName(honour), rewards->rewardItems()), "honour row " + itemName(honour)));
    CGeneralListVertical* candidates = rewards->rewardGenerals();
    CGeneral* holder = nullptr;
    for (int i = 0; i < candidates->getItemCount() && holder == nullptr; ++i)
        if (auto* g = static_cast<CGeneral*>(candidates->getItem(i)); g != camp->getLeader())
            holder = g;
    ASSERT_NE(holder, nullptr) << "no officer but the ruler is offered the honour";
    ASSERT_TRUE(j.press(j.findText(fullNameOf(holder), candidates), "candidate " + fullNameOf(holder)));
    const int regard = holder->getRelationWithLeader();
    ASSERT_TRUE(j.press(getFrameButton(0), "reward OK"));
    j.settle();
    if (j.topScreenName() == "CCommonTalkUI") {
        ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "his thanks"));
    }
    ASSERT_EQ(holder->getExtItem(0), honour) << fullNameOf(holder) << " does not keep the honour";
    EXPECT_EQ(storeCount(camp, honour), 0);
    EXPECT_GT(holder->getRelationWithLeader(), regard);
    bool reported = false;
    for (const CReportLog::Line& line : CReportLog::getInstance()->lines())
        reported = reported || (line.kind == 2 && line.text.find(fullNameOf(holder)) != std::string::npos &&
                                line.text.find("received a treasure") != std::string::npos);
    EXPECT_TRUE(reported) << "the report log does not tell of the honour";
    // The honour is his now: with his extra slot taken he is no longer among the candidates.
    EXPECT_EQ(j.findText(fullNameOf(holder), rewards->rewardGenerals()), nullptr);
    j.shot("honour given");
    const int relation = holder->getRelationWithLeader();
    const std::size_t reportsBefore = CReportLog::getInstance()->lines().size();

    ASSERT_TRUE(j.pressText("Captives", "captives tab"));
    CHandleUI* page = CHandleUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(page->modeBox(CHandleUI::kExtraItemMode), "extra items box"));
    ASSERT_EQ(page->mode(), CHandleUI::kExtraItemMode);
    ASSERT_TRUE(j.press(j.findText(itemName(honour), page->holderList()), "keepsake row " + itemName(honour)));
    ASSERT_NE(page->selectedHolder(), nullptr);
    EXPECT_EQ(page->selectedHolder()->holder, holder);
    j.shot("holder panel");
    ASSERT_TRUE(j.press(getFrameButton(0), "reclaim OK"));
    clickThroughIllustration(j);
    EXPECT_EQ(holder->getExtItem(0), nullptr);
    EXPECT_EQ(storeCount(camp, honour), 1);
    EXPECT_EQ(holder->getRelationWithLeader(), relation - 120) << "an honour taken back costs 120";
    j.shot("keepsake taken back");

    // After the month the honour is still the storehouse's, the holders' list names him no more, and the report
    // log tells of the taking back.
    journey::backToTheDesk(j, "leave the personnel office");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the taking back"));
    EXPECT_EQ(holder->getExtItem(0), nullptr);
    EXPECT_EQ(storeCount(camp, honour), 1);
    expectReported(j, reportsBefore, {fullNameOf(holder)}, "after the taking back");
    ASSERT_TRUE(openHandlePageInMode(j, CHandleUI::kExtraItemMode, "after the month")) << "top " << j.topScreenName();
    EXPECT_EQ(j.findText(itemName(honour), page->holderList()), nullptr) << "the honour is still listed as kept";
    j.shot("keepsakes after the month");
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The "Captives" tab opens on its equipment mode: an officer's worn items are marked with "Take all", the
// preview lists what they take from him, and the OK puts them into the storehouse while he answers.
TEST(Journey, TheHandlePagesEquipmentModeConfiscatesAnOfficersItems)
{
    journey::Journey j("officer_equipment");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);
    // The sample world arms the capital's officers: the ruler rides a horse, the others wear an armour.
    bool armed = false;
    for (CGeneral* g : camp->getCapital()->getOfficerList())
        for (int k = 0; k < CGeneral::kEquipSlots; ++k)
            armed = armed || (g != camp->getLeader() && g->getEquippedItem(k) != nullptr);
    ASSERT_TRUE(armed) << "a new game arms no officer of the capital but the ruler";
    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Captives", "captives tab"));
    CHandleUI* page = CHandleUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(page->mode(), CHandleUI::kEquipmentMode);
    CGeneralListVertical* list = page->equipmentList();
    CGeneral* officer = nullptr;
    for (int i = 0; i < list->getItemCount() && officer == nullptr; ++i)
        if (auto* g = static_cast<CGeneral*>(list->getItem(i)); g != camp->getLeader())
            officer = g;
    ASSERT_NE(officer, nullptr) << "nobody of the camp wears an item";
    ASSERT_TRUE(j.press(j.findText(fullNameOf(officer), list), "officer " + fullNameOf(officer)));
    ASSERT_EQ(page->chosenGeneral(), officer);
    ASSERT_TRUE(j.pressText("Take all", "take all"));
    ASSERT_TRUE(page->confirmAllowed());
    std::vector<CGameItem*> worn;
    for (int k = 0; k < CGeneral::kEquipSlots; ++k)
        if (CGameItem* item = officer->getEquippedItem(k))
            worn.push_back(item);
    EXPECT_FALSE(page->effectLines().empty());
    j.shot("equipment preview");
    const std::size_t reportsBefore = CReportLog::getInstance()->lines().size();
    ASSERT_TRUE(j.press(getFrameButton(0), "confiscate OK"));
    j.settle();
    if (j.topScreenName() == "CCommonTalkUI") {
        ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "his answer"));
    }
    for (int k = 0; k < CGeneral::kEquipSlots; ++k)
        EXPECT_EQ(officer->getEquippedItem(k), nullptr) << k;
    for (CGameItem* item : worn)
        EXPECT_GE(storeCount(camp, item), 1);
    j.shot("equipment taken");

    // After the month the pieces are still the storehouse's, he wears none of them, and the report log tells of
    // the confiscation.
    journey::backToTheDesk(j, "leave the personnel office");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the confiscation"));
    for (CGameItem* item : worn) {
        EXPECT_GE(storeCount(camp, item), 1) << itemName(item);
        for (int k = 0; k < CGeneral::kEquipSlots; ++k)
            EXPECT_NE(officer->getEquippedItem(k), item) << itemName(item);
    }
    expectReported(j, reportsBefore, {fullNameOf(officer)}, "after the confiscation");
    EXPECT_EQ(j.missingTexts(), 0u);
}
