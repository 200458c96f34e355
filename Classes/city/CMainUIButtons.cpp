// What the desk's own buttons do, and its four pop-up panels (information, events, system, activities) with
// their items.
#include "city/CMainUI.h"

#include "city/MainScreenLinks.h"
#include "gui/pages/PageOpener.h"

#include "bigmap/CBigMapDrawer.h"
#include "gui/framework/CPublicLayer.h"
#include "common/BgMusicConfigManager.h"
#include "common/TextConvert.h"
#include "common/SoundManager.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/reports/ReportLogPages.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/framework/WindowFit.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include "cocostudio/CSLoader.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"

namespace {

using namespace cocos2d;

// Indexed by the kind given to openPanel, so the order here has to stay information, events,
// system, activities.
constexpr const char* kPanelFiles[] = {"qingbao_ui.csb", "qingbao_ui2.csb", "qingbao_ui3.csb", "lite_huodong_ui.csb"};
// The backdrop and the frame are looked up directly under the panel's root; the items node and the
// close button are looked up under the frame.
constexpr int kBackdropTag = 1000;
constexpr int kFrameTag = 2000;
constexpr int kItemsTag = 2;
constexpr int kCloseTag = 10;
// The figurehead of the court asks whether the player goes to the horse show.
constexpr int kHorseShowAsker = 8007;
constexpr int kHorseShowQuestion = 72290;
constexpr int kAlertTag = 0;
constexpr int kFoldedStyle = 55;
constexpr int kUnfoldedStyle = 56;
constexpr int kLeaveMusicTrack = 3;

// Kind 0 is the ordinary click; closePanel passes 1 when the player closes a panel.
void sound(int kind = 0)
{
    SoundManager::getInstance()->playUISound(kind);
}

// A null sender, or one that is not a node, gives -1, which matches no item: onPanelItem ignores
// both -1 and the 99 that the events panel makes of it.
int tagOf(Ref* sender)
{
    auto* node = dynamic_cast<Node*>(sender);
    return node ? node->getTag() : -1;
}

// The standalone page behind each dynamic button (tags 400 to 408).
struct DynamicPage {
    const char* page;
    int number; // -1: none
};
// The row index is shared: row i belongs to m_dynamic[i], to the button tagged 400 + i and to
// events item 101 + i. Moving a row changes which page a button opens, but not which flag it
// clears.
constexpr DynamicPage kDynamicPages[CMainUI::kDynamicCount] = {
    {"CGovernmentAffairsUI::open", -1}, {"CTechnologyUI::open", -1}, {"CSearchUI::open", -1},
    {"CAppointmentUI::open", 2},        {"CInheritUI::open", -1},    {"CTreasureRewardUI::open", 1},
    {"CIntelligenceUI::open", -1},      {"CTrainUI::open", -1},      {"CAcademyUI::open", -1}};

} // namespace

void CMainUI::openPanel(int kind)
{
    if (kind < 0 || kind > 3)
        return;
    char path[256];
    Node* panel = CSLoader::createNode(layerFilePath(kPanelFiles[kind], path, sizeof path));
    if (!panel)
        return;
    m_openPanel = panel;
    applyExtensionStyles(panel);
    centerOnScreen(panel->getChildByTag(kBackdropTag), true);
    // A screen without the frame or its items node still opens; the loop below then runs over an
    // empty list and no item gets a handler.
    Node* frame = panel->getChildByTag(kFrameTag);
    centerOnScreen(frame, false);
    Node* items = frame ? frame->getChildByTag(kItemsTag) : nullptr;
    const bool modifiable = CCampManager::getInstance()->getSetting(kGameIsCanModify) != 0;
    // Counts buttons only, in child order, since other children are skipped before the increment.
    // In the events panel this index picks the function and its flag: the fourth button is index 3
    // whatever its tag is.
    int index = 0;
    for (Node* child : items ? items->getChildren() : Vector<Node*>{}) {
        auto* button = dynamic_cast<ui::Button*>(child);
        if (!button)
            continue;
        switch (kind) {
        case 0:
            button->addClickEventListener([this](Ref* sender) { onInformationItem(sender); });
            break;
        case 1:
            button->addClickEventListener([this](Ref* sender) { onEventsItem(sender); });
            // The marker shows only while the function is available and its flag is still 1. Flags
            // start at 1 and drop to 0 once the page has been opened from here or from its dynamic
            // button.
            setAlertMarker(button->getChildByTag(kAlertTag), isFunctionAvailable(index) && dynamicNewFlag(index) == 1);
            break;
        case 2:
            button->addClickEventListener([this](Ref* sender) { onSystemItem(sender); });
            // With the modify setting at 0 the system items are still listed, but greyed out and
            // not clickable.
            button->setEnabled(modifiable);
            break;
        default:
            button->addClickEventListener([this](Ref* sender) { onActivitiesItem(sender); });
            break;
        }
        ++index;
    }
    // The chronicle item (111) stays in every language: only the new-game popup's showing by itself at a
    // month's start keeps to one language, and the menu is the way to it in all the others.
    if (auto* close = frame ? dynamic_cast<ui::Button*>(frame->getChildByTag(kCloseTag)) : nullptr)
        close->addClickEventListener([this](Ref* sender) { closePanel(sender); });
    panel->setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    pushOpenScreen(panel, this);
    CPublicLayer::getInstance()->addChild(panel);
}

// Shared by the close button and the item handlers; does nothing when no panel is open, so a
// second call is harmless.
void CMainUI::closePanelQuietly()
{
    if (!m_openPanel)
        return;
    // The screen stack has to forget the panel before it leaves its parent, because that may
    // release the last reference to it. The pointer is cleared next, so the refresh already sees
    // no open panel.
    removeOpenScreen(m_openPanel);
    m_openPanel->removeFromParent();
    m_openPanel = nullptr;
    refreshForCity(m_currentCity);
}

void CMainUI::closePanel(Ref* sender)
{
    if (!m_openPanel)
        return;
    if (sender)
        sound(1);
    closePanelQuietly();
}

void CMainUI::onInformationItem(Ref* sender)
{
    // Read before closing: the button belongs to the panel and may be gone once the panel is
    // removed.
    const int tag = tagOf(sender);
    closePanelQuietly();
    onPanelItem(tag);
    sound();
}

void CMainUI::onEventsItem(Ref* sender)
{
    const int tag = tagOf(sender);
    closePanelQuietly();
    // The shift by 100 keeps events items apart from information items in onPanelItem: tag 3
    // arrives as 103, opens map frame menu 18 and clears flag 2.
    onPanelItem(tag + 100);
    sound();
}

void CMainUI::onSystemItem(Ref* sender)
{
    const int tag = tagOf(sender);
    closePanelQuietly();
    runSystemItem(tag);
    sound();
}

void CMainUI::onActivitiesItem(Ref*)
{
    sound();
    closePanelQuietly();
}

// Information items arrive with their own tags, 1 to 14, and events items as 101 to 111. The
// numbers in between, and those beyond, fall through without effect.
void CMainUI::onPanelItem(int item)
{
    if (item == 1)
        return runCommand(600);
    if (item == 2)
        return runCommand(602);
    // Items 2 and 3 cross over, 2 running 602 and 3 running 601, so the formula below cannot be
    // stretched to cover them.
    if (item == 3)
        return runCommand(601);
    // Item 4 runs 603 and item 13 runs 612, the last of the information tables.
    if (item >= 4 && item <= 13)
        return runCommand(599 + item);
    if (item >= 101 && item <= 109) {
        // The capital's pages: nothing to open once the camp is handed over.
        if (!playerCapital())
            return;
        // Items 101 to 109 become menus 16 to 24.
        openMapFrameMenu(item - 85, playerCapital(), 0);
        if (item != 107)
            if (CBaseLayerMapUI* frame = CBaseLayerMapUI::getInstance())
                frame->setCloseOnConfirm(false);
        // Items 101 to 109 clear flags 0 to 8, exactly the kDynamicCount entries. These are the
        // flags the dynamic buttons clear too, so either way in puts the marker out.
        setDynamicNewFlag(item - 101, 0);
        return;
    }
    if (item == 110) {
        ReportLogPages::getInstance()->show(-1);
        return;
    }
    if (item == 14)
        return openSkillTable();
    if (item == 111)
        pages::openPage("CNewGame4EeventUI::open");
    // Any other item does nothing.
}

void CMainUI::onDetailedButton(Ref* sender)
{
    if (sender)
        sound();
    // The button works on the player's capital, not on m_currentCity, which may be another city
    // shown in the panel.
    if (CCity* capital = playerCapital())
        pages::openPage("CCityDetailInfoUI::showCity", {}, {capital}, {capital});
}

void CMainUI::onTaskDetailButton(Ref* sender)
{
    if (sender)
        sound();
    if (CCity* capital = playerCapital())
        pages::openPage("CRemoveTaskUI::showForCity", {}, {capital});
}

void CMainUI::onUpgradeButton(Ref*)
{
    sound();
    if (CCity* capital = playerCapital())
        pages::openPage("CUpgradeCityUI::open", {}, {capital});
}

void CMainUI::onDynamicButton(Ref* sender)
{
    for (int i = 0; i < kDynamicCount; ++i) {
        // The null test matters: an entry without a button holds null, and a null sender would
        // match it.
        if (!sender || sender != m_dynamic[i].button)
            continue;
        sound();
        // Without a capital the click is heard, but no page opens and the flag stays as it was.
        if (!playerCapital())
            return;
        const DynamicPage& page = kDynamicPages[i];
        if (kDynamicFirstTag + i == 403)
            sound();
        pages::openPage(page.page, page.number < 0 ? std::vector<int>{} : std::vector<int>{page.number});
        m_dynamic[i].newFlag = 0;
    }
}

void CMainUI::onFunctionButton(Ref* sender)
{
    int tag = -1;
    // Only the first six entries are matched, giving tags 290 to 295. Any other sender leaves the
    // tag at -1 and returns before the sound, so the default case below can only be 295.
    for (int i = 0; i < 6; ++i)
        if (sender && sender == m_functionButtons[i])
            tag = kFirstFunctionTag + i;
    if (tag < 0)
        return;
    sound();
    CCity* capital = playerCapital();
    switch (tag) {
    case 290:
        if (!capital)
            return;
        openBaseFrameMenu(0, capital, 0);
        setFrameTabEnabled(1, 1);
        return;
    case 291:
        return openMilitaryUI(capital);
    case 292:
        return startDiplomacyPick();
    case 293:
        // The frame menu depends on the setting of DLC 0: menu 4 when it is enabled, menu 3
        // otherwise.
        if (capital)
            openBaseFrameMenu(CCampManager::getInstance()->isDlcEnabled(0) ? 4 : 3, capital, 0);
        return;
    case 294:
        if (CSetSystemUI* settings = CSetSystemUI::getInstance()) {
            settings->showSettings(kSettingsMask);
            // Back to the title and the hand-over are commands 807 and 808.
            settings->showDeskButtons({[] { CMainUI::runCommand(807); }, [] { CMainUI::runCommand(808); },
                                       [] {
                                           // The desk is looked up at click time instead of being
                                           // captured, so a callback that outlives it finds null
                                           // and does nothing. existing() also never builds a new
                                           // desk just to ask about quitting.
                                           if (CMainUI* desk = CMainUI::existing())
                                               desk->askQuitGame();
                                       }});
            settings->hideExtraButtons();
        }
        return;
    default:
        if (capital)
            openBaseFrameMenu(5, capital, 0);
        return;
    }
}

void CMainUI::onInformationButton(Ref*)
{
    openPanel(0);
    sound();
}

void CMainUI::onEventsButton(Ref*)
{
    openPanel(1);
    sound();
}

// A null sender opens the panel without the click, for calls that do not come from the button.
void CMainUI::onSystemButton(Ref* sender)
{
    openPanel(2);
    if (sender)
        sound();
}

void CMainUI::onActivitiesButton(Ref*)
{
    sound();
    openPanel(3);
}

void CMainUI::onMapButton(Ref*)
{
    sound();
    browseWorldMap(0);
}

void CMainUI::onOutCityButton(Ref*)
{
    sound();
    std::string music;
    CBgMusicConfigManager::getInstance()->getBigMapMusic(music, kLeaveMusicTrack);
    // An empty name means there is no track to switch to, and the music now playing is left alone.
    if (!music.empty())
        SoundManager::getInstance()->playMusic(music, true);
    if (mainscreen::cityScene().hasWeather())
        mainscreen::cityScene().pauseWeather();
    hideForWorld();
    mainscreen::bigMap().openMapUI();
    mainscreen::bigMap().hideTurnPanel();
}

void CMainUI::onCampButton(Ref*)
{
    sound();
    CCamp* player = playerCamp();
    std::vector<void*> camps;
    // The player's camp goes first and is skipped in the loop, so it heads the list and appears
    // once. With camps A, B and C in play and B the player's, the list is B, A, C.
    if (player)
        camps.push_back(player);
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (camp != player)
            camps.push_back(camp);
    pages::openPage("CCampDetailUI::showCamp", {}, {player}, camps);
}

void CMainUI::onSatrapIcon(Ref*)
{
    sound();
    CCamp* camp = playerCamp();
    if (!camp)
        return;
    // Uses the drawer only if it already exists; the page opens either way.
    if (CBigMapDrawer* drawer = CBigMapDrawer::existingInstance())
        drawer->setPendingAction(1);
    pages::openPage("CGernalDetailsUI::showGeneral", {1}, {camp->getLeader()}, {camp->getLeader()});
}

void CMainUI::onResourceDetailButton(Ref*)
{
    sound();
    ui::Button* fold = button("Button_detail_res");
    // Holds the state before the click, so the style is chosen the other way round: a list that
    // was shown is now hidden and gets the folded style.
    const bool shown = m_resourceNode->isVisible();
    m_resourceNode->setVisible(!shown);
    applyButtonStyle(fold, shown ? kFoldedStyle : kUnfoldedStyle);
}

void CMainUI::onZoomToggle(Ref*)
{
    sound();
    // Both nodes follow the city info's state, so they end up alike even if they differed before
    // the click. The check box's own state is not read.
    const bool shown = m_cityInfo->isVisible();
    m_cityInfo->setVisible(!shown);
    m_funcNode->setVisible(!shown);
}

void CMainUI::askOpenHorseShow()
{
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    if (query == nullptr)
        return;
    query->setQueryGeneral(CGeneralManager::getInstance()->getGeneral(kHorseShowAsker),
                           CLanguageManager::getInstance()->getText(kHorseShowQuestion), 1);
    query->setText(CLanguageManager::getInstance()->getText(kHorseShowQuestion));
    query->showQuery();
    query->setResultCallback([this](int answer) { onHorseShowAnswer(answer); });
}

void CMainUI::onHorseShowAnswer(int answer)
{
    // The question is closed for every answer, and before the show's page opens; anything but 1
    // ends there.
    if (CQueryMissionUI* query = CQueryMissionUI::getInstance())
        query->closeQuery();
    if (answer == 1)
        pages::openPage("HorseShowUI::open");
}
