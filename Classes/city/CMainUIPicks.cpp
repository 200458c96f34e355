// Commands that choose a city or a camp on the world map before their page opens, and browsing the map. The
// city manager keeps the click handlers a pick replaces and gives them back when it ends; a pick whose world
// screen offers its list at once (no map to click) is made in the city table.
#include "city/CMainUI.h"

#include "bigmap/CWorldMapNodes.h"
#include "city/MainScreenLinks.h"
#include "city/MilitaryLinks.h"
#include "gui/pages/PageOpener.h"

#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "game/CampStrategiesTargets.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "ui/UIWidget.h"

#include <algorithm>

namespace {

// This value and kDiplomacyPickMode are also stored in m_pickCommand, next to command ids such as
// 102 or 500, so they must differ from every command that starts a pick. 0 there means that no
// pick is on.
constexpr int kBrowseMode = 34;
constexpr int kCityPickMode = 36;
constexpr int kCapitalPickMode = 40;
constexpr int kPolicyPickMode = 41;
constexpr int kDiplomacyPickMode = 42;
constexpr int kCityPickHint = 3;
constexpr int kDiplomacyHint = 0;
constexpr int kPickListLayout = 49;
constexpr int kEditListLayout = 1007;
constexpr int kFirstDiplomacyAction = 300;
constexpr int kEnvoyTargetAction = 34;

bool contains(const std::vector<CCity*>& list, const CCity* city)
{
    return std::find(list.begin(), list.end(), city) != list.end();
}

// The flag replaces the enabled test and doesn't add to it: with it set, a city counts by its id
// alone, enabled or not.
std::vector<CCity*> enabledCities(bool infoCitiesOnly)
{
    std::vector<CCity*> cities;
    CCityManager* manager = CCityManager::getInstance();
    for (int i = 1; i <= CCityManager::kMaxCityId; ++i) {
        CCity* city = manager->findCity(i);
        if (city && (infoCitiesOnly ? city->id <= CMainUI::kMaxInfoCityId : city->isEnabled()))
            cities.push_back(city);
    }
    return cities;
}

// The sub-camp 1 cities the capital reaches by road through the camp's own land.
std::vector<CCity*> capitalCandidates(CCity* capital)
{
    CCity::RouteList routes;
    capital->collectRoutesToTowns(routes);
    std::vector<CCity*> cities;
    for (const auto& [city, steps] : routes)
        if (city && city->subcampid == 1)
            cities.push_back(city);
    return cities;
}

std::vector<CCity*> citiesBut(const CCamp* camp, const CCity* left, bool subcampOneOnly)
{
    std::vector<CCity*> cities;
    for (CCity* city : camp->getCities())
        if (city && city != left && (!subcampOneOnly || city->subcampid == 1))
            cities.push_back(city);
    return cities;
}

// Which diplomatic action of the rules a diplomacy page's action number stands for.
int diplomacyActionKind(int action)
{
    // An action outside 300 to 305 gives -1.
    switch (action) {
    case 300:
        return 25;
    case 301:
        return 28;
    case 302:
        return 24;
    case 303:
        return 26;
    case 304:
        return 27;
    case 305:
        return 35;
    default:
        return -1;
    }
}

// The rows as table elements.
template <class T> std::vector<void*> elementsOf(const std::vector<T*>& list)
{
    // The element type is lost here, so whoever reads a row back must cast it to the type that
    // went in: CCity for city lists, CCamp and CGeneral for the others.
    return {list.begin(), list.end()};
}

} // namespace

std::vector<CCity*> CMainUI::pickClickableCities(int command) const
{
    return pickCities(command, false);
}

std::vector<CCity*> CMainUI::pickListCities(int command) const
{
    return pickCities(command, true);
}

// The map and the list offer the same cities but for the policy (the list adds the other sub-camps' cities)
// and the city editor (the list keeps to the information cities).
std::vector<CCity*> CMainUI::pickCities(int command, bool forList) const
{
    CCamp* camp = playerCampWithCapital();
    // The city editor works without a player camp, so it is answered before the camp is tested.
    if (command == 804)
        return enabledCities(forList);
    if (!camp)
        return {};
    switch (command) {
    case 102:
        return camp->getCities();
    case 500:
        return capitalCandidates(camp->getCapital());
    case 501:
        // The map offers only cities of sub-camp 1, the list those of the other sub-camps too;
        // both leave out the capital.
        return citiesBut(camp, camp->getCapital(), !forList);
    default:
        return {};
    }
}

// Browsing has pushed a set of click handlers of its own. They have to be popped before a pick
// begins, or the pick would save and later restore the browse's handlers. Any other state is left
// alone.
void CMainUI::leaveBrowse()
{
    if (m_pickCommand == kBrowseMode)
        CCityManager::getInstance()->popClickHandlers();
    if (m_pickCommand == kBrowseMode)
        m_pickCommand = 0;
}

// Starts a pick on the world map for one command. The session gets callbacks for the list, for a
// clicked city and for closing, and they all lead back to the desk.
void CMainUI::startCityPick(int command)
{
    if (command != 804 && !playerCampWithCapital())
        return;
    leaveBrowse();
    militaryui::worldPicks().clearSelection();
    WorldPickSession::PickRequest request;
    // Commands 102 and 804 share the plain city mode; moving the capital and setting a policy have
    // modes of their own.
    request.mode = command == 500 ? kCapitalPickMode : command == 501 ? kPolicyPickMode : kCityPickMode;
    request.stepHint = kCityPickHint;
    request.onList = [this, command] { openCityPickList(command); };
    request.eligible = pickClickableCities(command);
    request.onCity = [this](CCity* city) { onCityPicked(city); };
    request.onClose = [this] { endWorldPick(nullptr); };
    // Set before begin(), because the session may offer its list at once and the handlers compare
    // m_pickCommand with their command. With a stale value the choice would be dropped.
    m_pickCommand = command;
    // If the pick didn't begin, the command is cleared, but only if it is still this one: a
    // callback may have put another in its place.
    if (!m_pick.begin(std::move(request)) && m_pickCommand == command)
        m_pickCommand = 0;
}

// Handles a city from the map and from the list alike, and m_pickCommand decides what it is for.
// Commands 102 and 500 end the pick before their page opens; 501 and 804 leave it running, and the
// list path ends it afterwards.
void CMainUI::onCityPicked(CCity* city)
{
    if (city == nullptr)
        return;
    switch (m_pickCommand) {
    case 102:
        // The page's frame opens over the desk, and the page may pick on the map itself: the desk's pick ends.
        endWorldPick(nullptr);
        return pages::openPage("CGeneralMoveUI::open", {}, {city});
    case 500:
        // The page opens over the desk: the pick is over first.
        endWorldPick(nullptr);
        return pages::openPage("CMoveCapitalUI::open", {0}, {city});
    case 501:
        return pages::openPage("CPolicyUI::open", {}, {city});
    case 804:
        return editCity(city);
    default:
        return;
    }
}

// The pick made in a table instead of on the map. Cancel leads back to the main screen, and a
// chosen city goes the same way as a clicked one.
void CMainUI::openCityPickList(int command)
{
    CCamp* camp = playerCampWithCapital();
    if (command != 804 && !camp)
        return;
    const std::vector<CCity*> cities = pickListCities(command);
    const TableLayout layout = command == 804 ? TableLayout{kEditListLayout, 171, true, 0, false, true}
                                              : TableLayout{kPickListLayout, -1, true, 0, true, true};
    std::vector<void*> preselected;
    // For moving the capital, the city in the panel is preselected only if it is one of the
    // candidates.
    if ((command == 500 && contains(cities, m_currentCity)) ||
        (command == 501 && m_currentCity && m_currentCity->getCityOwner() == camp))
        preselected.push_back(m_currentCity);
    CGameElementList* table = CGameElementList::getCityList();
    if (!table)
        return;
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this, command](CGameElementList* list, int report, int* keep) {
            *keep = 0;
            if (report == CGameElementList::kCancel) {
                endWorldPick(nullptr);
                return;
            }
            // A result is ignored if nothing is selected or if another command has taken over the
            // pick since the table was opened.
            if (list->getSelectedCount() == 0 || m_pickCommand != command)
                return;
            // For 102 and 500 the pick has already ended inside this call, so finishPick runs
            // twice on this path and has to bear that.
            onCityPicked(static_cast<CCity*>(list->getSelected(0)));
            // The table was the last step of the pick: the map's own handlers come back.
            finishPick();
            CWorldMapNodes::getInstance()->enableAllCities();
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(layout.kind, groups);
    std::vector<void*> elements = elementsOf(cities);
    // A sort key of -1 leaves the cities in the order they were collected; only the editor's table
    // is sorted, by 171.
    if (layout.sortKey >= 0)
        CGameElementList::sortElements(elements, layout.sortKey, layout.ascending);
    table->openList(elements, groups, 1, &preselected, nullptr, 0, layout.confirmShown, layout.selectAllEnabled,
                    layout.rowSound);
}

void CMainUI::editCity(CCity* city)
{
    if (city == nullptr)
        return;
    // The page gets the chosen city and, as its elements, all enabled cities, which is the map's
    // choice and not the shorter one of the list.
    pages::openPage("CCityEditUI::editCity", {}, {city}, elementsOf(enabledCities(false)));
}

// Ends the pick but doesn't leave the world map; endWorldPick adds the way back to the desk. It
// also works when no session is running, and then closes the world screen directly.
void CMainUI::finishPick()
{
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    if (m_pick.running())
        m_pick.end();
    else
        picks.close();
    m_pickCommand = 0;
    picks.setCancel(nullptr);
    // The diplomacy pick and browsing switch map clicks off, so they are switched on again here
    // for whatever comes next.
    picks.setMapClickable(true);
}

void CMainUI::endWorldPick(cocos2d::Ref* sender)
{
    finishPick();
    mainscreen::bigMap().closeMapUI();
    backToMainScreen();
    // The callbacks pass null, for which the cast gives null and nothing is shown again. A widget
    // that was the sender becomes visible once more.
    if (auto* back = dynamic_cast<cocos2d::ui::Widget*>(sender))
        back->setVisible(true);
    CWorldMapNodes::getInstance()->enableAllCities();
}

// Begins the choice of a camp to deal with. The way leads from the camp to chooseDiplomacyCamp,
// then to the table of envoys and onEnvoyChosen, and at last to the diplomacy page. Target and
// action are reset first, so nothing of an earlier round is carried over.
void CMainUI::startDiplomacyPick()
{
    CCamp* camp = playerCampWithCapital();
    if (!camp)
        return;
    leaveBrowse();
    m_diplomacyTarget = nullptr;
    m_diplomacyAction = kFirstDiplomacyAction;
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.clearSelection();
    pages::openPage("CDiplomacyUI::clear", {kFirstDiplomacyAction});
    std::vector<CCamp*> targets;
    collectDiplomacyTargets(camp, targets, kEnvoyTargetAction);
    WorldPickSession::PickRequest request;
    request.mode = kDiplomacyPickMode;
    request.stepHint = kDiplomacyHint;
    request.onList = [this] { listDiplomacyCamps(); };
    // A camp is represented on the map by its capital, so a target without one can't be offered
    // there.
    for (CCamp* target : targets)
        if (target && target->getCapital())
            request.eligible.push_back(target->getCapital());
    request.onCamp = [this](CCamp* picked) { chooseDiplomacyCamp(picked); };
    request.onClose = [this] { endWorldPick(nullptr); };
    request.mapClickable = false;
    m_pickCommand = kDiplomacyPickMode;
    // The desk is hidden only after the pick has begun; when it fails, the player is still on the
    // desk.
    if (!m_pick.begin(std::move(request))) {
        if (m_pickCommand == kDiplomacyPickMode)
            m_pickCommand = 0;
        return;
    }
    // The desk and its city scene hear no click meant for the map over them.
    hideForWorld();
    picks.disableFilterButton();
}

void CMainUI::listDiplomacyCamps()
{
    CCamp* camp = playerCampWithCapital();
    CGameElementList* table = CGameElementList::getCampList();
    if (!camp || !table)
        return;
    std::vector<CCamp*> targets;
    // The list asks the rules for the action set now, where the map used the general envoy kind:
    // action 300 is looked up as kind 25.
    collectDiplomacyTargets(camp, targets, diplomacyActionKind(m_diplomacyAction));
    targets.erase(std::remove(targets.begin(), targets.end(), camp), targets.end());
    std::vector<void*> preselected;
    if (m_diplomacyTarget)
        preselected.push_back(m_diplomacyTarget);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int report, int* keep) {
            *keep = 0;
            if (report == CGameElementList::kCancel)
                endWorldPick(nullptr);
            else if (list->getSelectedCount() > 0)
                chooseDiplomacyCamp(static_cast<CCamp*>(list->getSelected(0)));
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(50, groups);
    std::vector<void*> elements = elementsOf(targets);
    CGameElementList::sortElements(elements, 285, true);
    table->openList(elements, groups, 1, &preselected, nullptr, 0, true, true, 0);
}

// Remembers the target for onEnvoyChosen and offers the envoys: idle officers in the player's
// capital, without the camp's leader. The player's own camp is refused as a target.
void CMainUI::chooseDiplomacyCamp(CCamp* camp)
{
    CCamp* player = playerCampWithCapital();
    if (camp == nullptr || player == nullptr || camp == player)
        return;
    m_diplomacyTarget = camp;
    std::vector<CGeneral*> envoys;
    for (CGeneral* officer : player->getCapital()->getOfficerList())
        if (officer && officer != player->getLeader() && officer->isIdle())
            envoys.push_back(officer);
    openTable(CGameElementList::getMain(), elementsOf(envoys), TableLayout{35, 77, false, 2, true, true},
              galehold::newDelegate(this, &CMainUI::onEnvoyChosen));
}

// keep starts at 1 and stays so only if no envoy was selected; message 8189 is shown then. Cancel
// sets it to 0 without ending the pick, so another camp can still be chosen.
void CMainUI::onEnvoyChosen(CGameElementList* table, int report, int* keep)
{
    *keep = 1;
    if (report == CGameElementList::kCancel) {
        *keep = 0;
        return;
    }
    auto* envoy = table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
    if (!envoy) {
        showNarratorTalk(8189);
        return;
    }
    // The envoy was read out before this, because the selection is gone afterwards.
    table->clearSelection();
    *keep = 0;
    finishPick();
    backToMainScreen();
    CWorldMapNodes::getInstance()->enableAllCities();
    // Envoy and target are handed to the page before it opens, so that it has both when it shows.
    pages::openPage("CDiplomacyUI::setEnvoy", {}, {envoy, m_diplomacyTarget});
    pages::openPage("CDiplomacyUI::open");
}

// Lets the player look round the map without a command. Whatever pick or browse was on is undone
// first, so that each push of handlers has its own pop.
void CMainUI::browseWorldMap(int)
{
    CCityManager* cities = CCityManager::getInstance();
    if (m_pick.running())
        m_pick.release();
    else if (m_pickCommand != 0)
        cities->popClickHandlers();
    setVisible(false);
    hideForWorld();
    m_browsedCity = nullptr;
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.clearSelection();
    // The push has to come before the two handlers are set below: it puts the current ones aside,
    // and endMapBrowse brings them back.
    cities->pushClickHandlers();
    m_pickCommand = kBrowseMode;
    picks.setMapClickable(false);
    cities->setWorldCityHandler(picks.newCityMarker());
    cities->setMainCityHandler(galehold::newDelegate(this, &CMainUI::selectBrowsedCity));
    // Marks the capital to begin with. This calls the marker alone and not selectBrowsedCity, so
    // m_browsedCity is still null and no details open until the player picks a city.
    if (CityHandler* marker = cities->getWorldCityHandler(); marker && playerCapital())
        marker->invoke(playerCapital());
    picks.browse([this] { showBrowsedCityDetails(nullptr); }, [this] { endMapBrowse(nullptr); });
}

void CMainUI::selectBrowsedCity(CCity* city)
{
    if (city == nullptr)
        return;
    // A special city can't be confirmed. It isn't stored either, so m_browsedCity still holds the
    // city chosen before it.
    if (city->isSpecialCity()) {
        militaryui::worldPicks().setConfirmEnabled(false);
        return;
    }
    m_browsedCity = city;
    militaryui::worldPicks().setConfirmEnabled(true);
}

void CMainUI::showBrowsedCityDetails(cocos2d::Ref* sender)
{
    if (!m_browsedCity)
        return;
    // The browse callback passes null and so makes no sound here; only a call with a sender plays
    // one.
    if (sender)
        SoundManager::getInstance()->playUISound(0);
    pages::openPage("CCityDetailInfoUI::showCity", {}, {m_browsedCity}, {m_browsedCity});
}

// Closes the world screen, returns to the player's capital and takes back the handlers that
// browseWorldMap pushed.
void CMainUI::endMapBrowse(cocos2d::Ref*)
{
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.close();
    picks.setMapClickable(true);
    enterCity(playerCapital());
    CCityManager* cities = CCityManager::getInstance();
    // Popped only while a command is still noted; with 0 there is no set of handlers left to take
    // back, and a second pop would upset the order.
    if (m_pickCommand != 0)
        cities->popClickHandlers();
    m_pickCommand = 0;
    // The world screen's close let go of the browse's detail control.
    cities->setWorldCityHandler(picks.newCityMarker());
}
