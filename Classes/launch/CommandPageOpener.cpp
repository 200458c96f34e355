#include "launch/CommandPageOpener.h"

#include "gui/guide/CNewGame4EeventUI.h"
#include "gui/pages/PageOpener.h"
#include "gui/state/CCityDetailInfoUI.h"
#include "gui/state/CItemdetailinfoUI.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "gui/horserace/HorseShowUI.h"
#include "city/CMainUI.h"
#include "gui/officers/CRemoveTaskUI.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "gui/state/CUpgradeCityUI.h"
#include "gui/flow/CAchievementUI.h"
#include "gui/military/CArmyDetailinfoUI.h"
#include "gui/military/CTroopsDetailinfoUI.h"
#include "gui/state/CCampDetailUI.h"
#include "gui/editors/CCampEditUI.h"
#include "gui/editors/CCityEditUI.h"
#include "gui/editors/CGeneralEditUI.h"
#include "gui/editors/CEditorGameItemUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/diplomacy/CDiplomacyUI.h"
#include "gui/diplomacy/CAlienateUI.h"
#include "gui/diplomacy/CRumourUI.h"
#include "gui/diplomacy/CCajoleUI.h"
#include "gui/military/CIntegrationUI.h"
#include "gui/officers/CEmployGeneralUI.h"
#include "gui/buildings/CSearchUI.h"
#include "gui/buildings/CLoanUI.h"
#include "gui/officers/CInheritUI.h"
#include "gui/buildings/CTechnologyUI.h"
#include "gui/buildings/CTreasureRewardUI.h"
#include "gui/state/CIntelligenceUI.h"
#include "gui/state/CMoveCapitalUI.h"
#include "gui/state/CPolicyUI.h"
#include "gui/state/CSubCampDetailUI.h"
#include "gui/state/CSubCampUI.h"
#include "gui/officers/CGeneralMoveUI.h"
#include "gui/officers/CGeneralContactUI.h"
#include "gui/officers/CHandleUI.h"
#include "gui/buildings/CBuildingScenes.h"
#include "gui/missions/CTavernCommunicationUI.h"
#include "gui/visitors/CCallNpcUI.h"
#include "world/PlayerCapital.h"

#include <string>
#include <vector>

namespace {

constexpr int kIntelligenceRow = 22;
constexpr int kStateRow = 0;
constexpr int kMoveCapitalTab = 1;
constexpr int kIntrigueRow = 3;
constexpr int kIntrigueRowWithIntrusion = 4;
constexpr int kRumourTab = 1;
constexpr int kCajoleTab = 2;
constexpr int kBarracksRow = 9;
constexpr int kIntegrationTab = 3;
constexpr int kEmployTab = 1;
constexpr int kGeneralMoveRow = 30;
constexpr int kPersonnelRow = 14;
constexpr int kGovernmentRow = 16;
constexpr int kAppointmentRow = 19;
constexpr int kAcademyRow = 24;
constexpr int kHandleTab = 5;
constexpr int kContactTab = 2;
constexpr int kSubcampTab = 3;
constexpr int kPalaceRow = 12;
constexpr int kCallingTab = 3;

template <class T> std::vector<T*> listOf(const pages::PageCall& call)
{
    std::vector<T*> list;
    for (void* element : call.list)
        list.push_back(static_cast<T*>(element));
    return list;
}

template <class T> T* firstRecord(const pages::PageCall& call)
{
    return call.records.empty() ? nullptr : static_cast<T*>(const_cast<void*>(call.records.front()));
}

bool showCityDetails(const pages::PageCall& call)
{
    CCityDetailInfoUI* screen = CCityDetailInfoUI::getInstance();
    if (!screen || !firstRecord<CCity>(call))
        return false;
    screen->showCity(listOf<CCity>(call), firstRecord<CCity>(call));
    return true;
}

// The system panel's new-item table: the chosen game item in the editor, and the table's rows drawn again
// with the edited values when the editor closes.
bool editGameItem(const pages::PageCall& call)
{
    CEditorGameItemUI* screen = CEditorGameItemUI::getInstance();
    if (!screen || !firstRecord<CGameItem>(call))
        return false;
    screen->setCloseCallback([] {
        if (CGameElementList* table = CGameElementList::getEquipList())
            table->refreshRows();
    });
    screen->show(listOf<CGameItem>(call), firstRecord<CGameItem>(call));
    return true;
}

bool showItemDetails(const pages::PageCall& call)
{
    CItemdetailinfoUI* screen = CItemdetailinfoUI::getInstance();
    if (!screen || !firstRecord<CGameItem>(call))
        return false;
    screen->showItem(listOf<CGameItem>(call), firstRecord<CGameItem>(call));
    return true;
}

bool showGeneralDetails(const pages::PageCall& call)
{
    CGernalDetailsUI* screen = CGernalDetailsUI::getInstance();
    if (!screen || !firstRecord<CGeneral>(call))
        return false;
    screen->showGeneral(listOf<CGeneral>(call), firstRecord<CGeneral>(call),
                        !call.numbers.empty() && call.numbers[0] != 0);
    return true;
}

// The desk's conscription command: the page alone in the single-page frame, for the capital.
bool showConscription(const pages::PageCall&)
{
    CCity* capital = playerCapital();
    if (capital == nullptr)
        return false;
    openMapFrameMenu(25, capital, 0);
    return true;
}

// The training command and reminder: the page alone for the capital.
bool showTraining(const pages::PageCall&)
{
    CCity* capital = playerCapital();
    if (capital == nullptr)
        return false;
    openMapFrameMenu(23, capital, 0);
    return true;
}

// The desk's task button and the big map's call-off: the works of the city passed.
bool showRemoveTask(const pages::PageCall& call)
{
    CRemoveTaskUI* screen = CRemoveTaskUI::getInstance();
    if (screen == nullptr || firstRecord<CCity>(call) == nullptr)
        return false;
    screen->showForCity(firstRecord<CCity>(call));
    return true;
}

bool showCityUpgrade(const pages::PageCall&)
{
    CUpgradeCityUI* screen = CUpgradeCityUI::getInstance();
    if (!screen)
        return false;
    screen->show();
    return true;
}

bool showAchievements(const pages::PageCall&)
{
    CAchievementUI* page = CAchievementUI::getInstance();
    if (!page)
        return false;
    page->open();
    return true;
}

bool showTroopsDetails(const pages::PageCall& call)
{
    CTroopsDetailinfoUI* screen = CTroopsDetailinfoUI::getInstance();
    if (!screen || !firstRecord<CTroops>(call))
        return false;
    screen->showTroops(listOf<CTroops>(call), firstRecord<CTroops>(call));
    return true;
}

bool showArmyTypeDetails(const pages::PageCall& call)
{
    CArmyDetailinfoUI* screen = CArmyDetailinfoUI::getInstance();
    if (!screen || !firstRecord<CArmyType>(call))
        return false;
    screen->showArmyType(listOf<CArmyType>(call), firstRecord<CArmyType>(call));
    return true;
}

bool showCampDetails(const pages::PageCall& call)
{
    CCampDetailUI* screen = CCampDetailUI::getInstance();
    if (!screen || !firstRecord<CCamp>(call))
        return false;
    screen->showCamp(listOf<CCamp>(call), firstRecord<CCamp>(call));
    return true;
}

// The editing panel's camp table: the camp edit page, with the table's camps to browse.
bool showCampEdit(const pages::PageCall& call)
{
    CCampEditUI* page = CCampEditUI::getInstance();
    CCamp* camp = firstRecord<CCamp>(call);
    if (page == nullptr || camp == nullptr)
        return false;
    std::vector<CCamp*> camps = listOf<CCamp>(call);
    if (camps.empty())
        camps.push_back(camp);
    page->openCamp(camps, camp);
    return true;
}

// The editing panel's city pick: the city edit page, with the enabled cities to browse.
bool showCityEdit(const pages::PageCall& call)
{
    CCityEditUI* page = CCityEditUI::getInstance();
    CCity* city = firstRecord<CCity>(call);
    if (page == nullptr || city == nullptr)
        return false;
    std::vector<CCity*> cities = listOf<CCity>(call);
    if (cities.empty())
        cities.push_back(city);
    page->openCity(cities, city);
    return true;
}

// The editing panel's person table: the general edit page, with the table's persons to browse.
bool showGeneralEdit(const pages::PageCall& call)
{
    CGeneralEditUI* page = CGeneralEditUI::getInstance();
    CGeneral* general = firstRecord<CGeneral>(call);
    if (page == nullptr || general == nullptr)
        return false;
    page->showPage(listOf<CGeneral>(call), general);
    return true;
}

// The desk's envoy: the choice starts afresh, the target camp and the envoy are kept, and the opening sends
// him on his way with its illustration; the screen itself opens on his arrival.
struct EnvoyChoice {
    CGeneral* envoy = nullptr;
    CCamp* target = nullptr;
};
EnvoyChoice s_envoyChoice;

bool clearDiplomacy(const pages::PageCall&)
{
    s_envoyChoice = {};
    if (CDiplomacyUI* screen = CDiplomacyUI::getInstance())
        screen->resetPage();
    return true;
}

bool setEnvoy(const pages::PageCall& call)
{
    s_envoyChoice.envoy = firstRecord<CGeneral>(call);
    s_envoyChoice.target =
        call.records.size() > 1 ? static_cast<CCamp*>(const_cast<void*>(call.records[1])) : nullptr;
    return true;
}

bool sendEnvoy(const pages::PageCall&)
{
    CDiplomacyUI* screen = CDiplomacyUI::getInstance();
    if (!screen || !s_envoyChoice.envoy || !CCamp::isValid(s_envoyChoice.target))
        return false;
    screen->prepareMission(s_envoyChoice.envoy, s_envoyChoice.target);
    screen->announceMission();
    s_envoyChoice = {};
    return true;
}

// The desk's command 400: the two-camp choice of the sowing-discord page, straight on the world screen.
bool showAlienate(const pages::PageCall&)
{
    CAlienateUI* page = CAlienateUI::getInstance();
    if (page == nullptr || playerCapital() == nullptr)
        return false;
    page->openCampChoice();
    return true;
}

// The desk's command 401: the intrigue frame on the rumour tab with the target's pick on the world screen,
// or, when no city can be a target, only the talk box saying why.
bool showRumour(const pages::PageCall&)
{
    CCity* capital = playerCapital();
    CRumourUI* page = CRumourUI::getInstance();
    if (page == nullptr || capital == nullptr)
        return false;
    std::vector<CCity*> cities;
    CRumourUI::collectTargetCities(cities);
    if (!cities.empty())
        openBaseFrameMenu(CCampManager::getInstance()->isDlcEnabled(0) ? kIntrigueRowWithIntrusion : kIntrigueRow,
                          capital, 0, kRumourTab);
    page->pickTarget();
    return true;
}

// The desk's command 402: the intrigue frame on the persuasion tab, its choice started afresh; with nobody to
// persuade, only the page's own refusal.
bool showCajole(const pages::PageCall&)
{
    CCity* capital = playerCapital();
    CCajoleUI* page = CCajoleUI::getInstance();
    if (page == nullptr || capital == nullptr)
        return false;
    if (page->hasTargets())
        openBaseFrameMenu(CCampManager::getInstance()->isDlcEnabled(0) ? kIntrigueRowWithIntrusion : kIntrigueRow,
                          capital, 0, kCajoleTab);
    page->openFromCommand();
    return true;
}

// A page that shows only inside a building's frame: the command opens the capital's building on its tab.
bool showCapitalBuildingTab(int row, int tab, bool pageMade)
{
    CCity* capital = playerCapital();
    if (capital == nullptr || !pageMade)
        return false;
    openBaseFrame2Menu(row, capital, 0, tab);
    return true;
}

// The desk's commands 100 and 202: the personnel office on its employing tab, the barracks on integration.
bool showEmployGenerals(const pages::PageCall&)
{
    return showCapitalBuildingTab(kPersonnelRow, kEmployTab, CEmployGeneralUI::getInstance() != nullptr);
}

bool showIntegration(const pages::PageCall&)
{
    return showCapitalBuildingTab(kBarracksRow, kIntegrationTab, CIntegrationUI::getInstance() != nullptr);
}

// The desk's command 204 and reminder button: the page alone in the single-page frame, whose close gives the
// world map and its city clicks back.
bool showIntelligence(const pages::PageCall&)
{
    CCity* capital = playerCapital();
    if (capital == nullptr || CIntelligenceUI::getInstance() == nullptr)
        return false;
    openMapFrameMenu(kIntelligenceRow, capital, 0);
    return true;
}

// The desk's command 500 after its pick: the state frame on the moving tab, the picked town its target.
bool showMoveCapital(const pages::PageCall& call)
{
    CCity* capital = playerCapital();
    CMoveCapitalUI* page = CMoveCapitalUI::getInstance();
    if (capital == nullptr || page == nullptr)
        return false;
    openBaseFrameMenu(kStateRow, capital, 0, kMoveCapitalTab);
    if (CCity* town = firstRecord<CCity>(call))
        page->openForCity(town);
    return true;
}

// The desk's command 501 after its pick: the policy alone in the single-page frame, on the picked city.
bool showPolicy(const pages::PageCall& call)
{
    CCity* city = firstRecord<CCity>(call);
    if (city == nullptr || CPolicyUI::getInstance() == nullptr)
        return false;
    openMapFrameMenu(CPolicyUI::kMapFrameRow, city, 0);
    return true;
}

// A capital's page alone in the single-page frame, for the capital: the desk's command and reminder of the
// research, search and inheritance pages, which close after a confirm; and, kept open after a confirm as the
// events panel keeps its items 101 to 109 (rows 16 to 24), the government, appointments and academy.
bool showCapitalRow(int row, bool pageMade, bool keepOpenAfterConfirm)
{
    CCity* capital = playerCapital();
    if (capital == nullptr || !pageMade)
        return false;
    openMapFrameMenu(row, capital, 0);
    if (keepOpenAfterConfirm)
        if (CBaseLayerMapUI* frame = CBaseLayerMapUI::getInstance())
            frame->setCloseOnConfirm(false);
    return true;
}

bool showNewGamePopup(const pages::PageCall&)
{
    CNewGame4EeventUI* popup = CNewGame4EeventUI::getInstance();
    if (popup == nullptr)
        return false;
    popup->show();
    return true;
}

bool showTechnology(const pages::PageCall&)
{
    return showCapitalRow(CTechnologyUI::kMenuRow, CTechnologyUI::getInstance() != nullptr, false);
}

bool showSearch(const pages::PageCall&)
{
    return showCapitalRow(CSearchUI::kMenuRow, CSearchUI::getInstance() != nullptr, false);
}

bool showInheritance(const pages::PageCall&)
{
    return showCapitalRow(CInheritUI::kMenuRow, CInheritUI::getInstance() != nullptr, false);
}

bool showGovernment(const pages::PageCall&)
{
    return showCapitalRow(kGovernmentRow, true, true);
}

bool showAppointment(const pages::PageCall&)
{
    return showCapitalRow(kAppointmentRow, true, true);
}

bool showAcademy(const pages::PageCall&)
{
    return showCapitalRow(kAcademyRow, true, true);
}

// The desk's command 102 after its pick: the move page alone in the single-page frame, the picked city the
// destination.
bool showGeneralMove(const pages::PageCall& call)
{
    CCity* destination = firstRecord<CCity>(call);
    if (destination == nullptr || CGeneralMoveUI::getInstance() == nullptr)
        return false;
    openMapFrameMenu(kGeneralMoveRow, destination, 0);
    return true;
}

// The desk's command 504: the personnel office's frame on its contact tab, whose showing starts on the
// emptied brotherhood tab.
bool showContact(const pages::PageCall&)
{
    CCity* capital = playerCapital();
    CGeneralContactUI* page = CGeneralContactUI::getInstance();
    if (capital == nullptr || page == nullptr)
        return false;
    openBaseFrame2Menu(kPersonnelRow, capital, 0, kContactTab);
    page->selectBrotherhoodTab();
    return true;
}

// The desk's command 105: the personnel office's frame on its handle tab, for the capital.
bool showHandle(const pages::PageCall&)
{
    return showCapitalBuildingTab(kPersonnelRow, kHandleTab, CHandleUI::getInstance() != nullptr);
}

// The desk's command 103 (mode 0, rewards) and its reminder button (mode 1, treatment).
bool showTreasure(const pages::PageCall& call)
{
    CTreasureRewardUI* page = CTreasureRewardUI::getInstance();
    if (page == nullptr || playerCapital() == nullptr)
        return false;
    page->showDirect(call.numbers.empty() ? 0 : call.numbers[0]);
    return true;
}

// A guest's seat in the tavern, or his row of its guests table: the talk with him, over the tavern, which
// seats its guests again when the talk is left.
bool showTavernTalk(const pages::PageCall& call)
{
    CGeneral* guest = firstRecord<CGeneral>(call);
    CTavernCommunicationUI* page = CTavernCommunicationUI::getInstance();
    if (guest == nullptr || page == nullptr)
        return false;
    page->onLeft = [] {
        if (CSceneTavern* tavern = CSceneTavern::getInstance())
            tavern->refresh();
    };
    page->openFor(guest);
    return true;
}

// The desk's command 505: the palace's frame on its calling tab, whose showing resets the page on kind 2. The
// page alone would stay hidden, so the frame is what the command opens.
bool showCallNpc(const pages::PageCall&)
{
    return showCapitalBuildingTab(kPalaceRow, kCallingTab, CCallNpcUI::getInstance() != nullptr);
}

// The desk's command 503: the market's frame on the loan tab, for the capital (the page shows only inside a
// frame).
bool showLoans(const pages::PageCall&)
{
    return showCapitalBuildingTab(CLoanUI::kMenuRow, CLoanUI::kMenuTab, CLoanUI::getInstance() != nullptr);
}

// The desk's command 507: the state frame on the sub-camp tab, whose confirm and close the page needs (alone it
// would have neither), reset to its first tab.
bool showSubcamps(const pages::PageCall&)
{
    CCity* capital = playerCapital();
    if (capital == nullptr || CSubCampUI::getInstance() == nullptr)
        return false;
    openBaseFrameMenu(kStateRow, capital, 0, kSubcampTab);
    return true;
}

// A camp table's row: the camp's sub-camps, with the table's camps to browse (the camp alone without them).
bool showSubcampDetails(const pages::PageCall& call)
{
    CSubCampDetailUI* screen = CSubCampDetailUI::getInstance();
    CCamp* camp = firstRecord<CCamp>(call);
    if (screen == nullptr || camp == nullptr)
        return false;
    std::vector<CCamp*> camps = listOf<CCamp>(call);
    if (camps.empty())
        camps.push_back(camp);
    screen->showCamps(camps, camp);
    return true;
}

// The answered horse-show question: the show over the main screen.
bool showHorseShow(const pages::PageCall&)
{
    HorseShowUI* show = HorseShowUI::getInstance();
    if (show == nullptr)
        return false;
    show->open();
    return true;
}

// The report log's close of a horse-show month puts the main screen's question.
bool askHorseShow(const pages::PageCall&)
{
    CMainUI* desk = CMainUI::getInstance();
    if (desk == nullptr)
        return false;
    desk->askOpenHorseShow();
    return true;
}

// The pages that open for real; the one table both opening and the question of what opens read.
struct OpenedPage {
    const char* page;
    bool (*show)(const pages::PageCall&);
};
constexpr OpenedPage kOpenedPages[] = {{"CCityDetailInfoUI::showCity", &showCityDetails},
                                       {"CEditorGameItemUI::editItem", &editGameItem},
                                       {"CGernalDetailsUI::showGeneral", &showGeneralDetails},
                                       {"CItemdetailinfoUI::showItem", &showItemDetails},
                                       {"CConscriptionUI::open", &showConscription},
                                       {"CTrainUI::open", &showTraining},
                                       {"CRemoveTaskUI::showForCity", &showRemoveTask},
                                       {"CUpgradeCityUI::open", &showCityUpgrade},
                                       {"CAchievementUI::open", &showAchievements},
                                       {"CTroopsDetailinfoUI::showTroops", &showTroopsDetails},
                                       {"CArmyDetailinfoUI::showArmyType", &showArmyTypeDetails},
                                       {"CCampDetailUI::showCamp", &showCampDetails},
                                       {"CCampEditUI::editCamp", &showCampEdit},
                                       {"CCityEditUI::editCity", &showCityEdit},
                                       {"CGeneralEditUI::editGeneral", &showGeneralEdit},
                                       {"CDiplomacyUI::clear", &clearDiplomacy},
                                       {"CDiplomacyUI::setEnvoy", &setEnvoy},
                                       {"CDiplomacyUI::open", &sendEnvoy},
                                       {"CAlienateUI::open", &showAlienate},
                                       {"CRumourUI::open", &showRumour},
                                       {"CCajoleUI::open", &showCajole},
                                       {"CEmployGeneralUI::open", &showEmployGenerals},
                                       {"CIntegrationUI::open", &showIntegration},
                                       {"CIntelligenceUI::open", &showIntelligence},
                                       {"CMoveCapitalUI::open", &showMoveCapital},
                                       {"CPolicyUI::open", &showPolicy},
                                       {"CGovernmentAffairsUI::open", &showGovernment},
                                       {"CAppointmentUI::open", &showAppointment},
                                       {"CAcademyUI::open", &showAcademy},
                                       {"CTechnologyUI::open", &showTechnology},
                                       {"CSearchUI::open", &showSearch},
                                       {"CInheritUI::open", &showInheritance},
                                       {"CGeneralMoveUI::open", &showGeneralMove},
                                       {"CHandleUI::open", &showHandle},
                                       {"CTreasureRewardUI::open", &showTreasure},
                                       {"CGeneralContactUI::open", &showContact},
                                       {"CTavernCommunicationUI::openFor", &showTavernTalk},
                                       {"CLoanUI::open", &showLoans},
                                       {"CSubCampUI::open", &showSubcamps},
                                       {"CSubCampDetailUI::showSubCamp", &showSubcampDetails},
                                       {"CCallNpcUI::open", &showCallNpc},
                                       {"HorseShowUI::open", &showHorseShow},
                                       {"CMainUI::askOpenHorseShow", &askHorseShow},
                                       {"CNewGame4EeventUI::open", &showNewGamePopup}};

class GamePageOpener final : public pages::IPageOpener {
public:
    void open(const pages::PageCall& call) override
    {
        for (const OpenedPage& opened : kOpenedPages)
            if (call.page == opened.page && opened.show(call))
                return;
        pages::recordingOpener().open(call);
    }
};

} // namespace

pages::IPageOpener& gamePageOpener()
{
    static GamePageOpener opener;
    return opener;
}

bool gamePageOpenerHandles(const std::string& page)
{
    for (const OpenedPage& opened : kOpenedPages)
        if (page == opened.page)
            return true;
    return false;
}
