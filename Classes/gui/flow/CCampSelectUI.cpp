/*
 * Runs the camp selection screen of a new game: the world map shrunk into a holder beside a
 * summary of the clicked camp. A map click reaches selectCamp through the city manager's camp
 * handler, which fills the summary and stores m_candidate, the choice the buttons and lists depend
 * on. Start opens the settings page, whose two callbacks lead to beginNewGame or back to show.
 * Both ways out, starting and going back, pass through closeSelection, which undoes the shared
 * state that show sets up. The map belongs to the whole program, so show takes it under the holder
 * again on each opening.
 */
#include "gui/flow/CCampSelectUI.h"

#include "bigmap/CCityMapNode.h"
#include "bigmap/CWorldMapNodes.h"
#include "game/orders/NewCampaign.h"
#include "gui/framework/CPublicLayer.h"
#include "bigmap/CWorldMapUI.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/flow/CSelDLCUI.h"
#include "gui/flow/CampaignStarts.h"
#include "gui/flow/NewGameSteps.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/setsystemui/DifficultyOptions.h"
#include "gui/setsystemui/SettingsOpeners.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "story/CAchievementManager.h"
#include "story/CNpcInfoManager.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "common/OfficialManager.h"
#include "world/CStrongPointManager.h"
#include "world/SettingFactor.h"

#include "2d/CCSpriteFrameCache.h"
#include "base/CCDirector.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <cstdio>
#include <string_view>

using namespace cocos2d;

namespace {

constexpr int kFigureheadOffice = 337;
constexpr int kOshmereHallContent = 5;
constexpr int kLastListedCityId = 58;
constexpr int kStarCount = 5;
constexpr int kSummaryPortraitKind = 4;
// The new-game options of the player's starting money and food, and of his starting troops.
constexpr int kPlayerResourceOption = 2;
constexpr int kPlayerTroopOption = 4;
// Visitor kinds run from 0 to 5; closeSelection gives each of them the same count.
constexpr int kVisitorKinds = 6;
constexpr float kMapShare = 0.75f;
constexpr float kSummaryFlagScale = 1.25f;
constexpr float kMapBottom = 100.f;
// Widths the summary texts are shrunk or wrapped to; the leader's name gets the wider one below.
constexpr float kSummaryTextWidth = 230.f;
constexpr float kLeaderTextWidth = 380.f;

CCampSelectUI* s_campSelect = nullptr;

// Appends the step's name to the shared call list, so the order in which beginNewGame ran its
// steps can be read back from it.
void note(const char* step)
{
    newGameHookCalls().emplace_back(step);
}

// The text is returned as a string of its own, so the caller does not depend on the local buffer,
// which ends with this call.
std::string cellText(void* element, int column)
{
    char buffer[256];
    return getElementCellText(element, column, buffer, sizeof buffer, nullptr);
}

} // namespace

CCampSelectUI* CCampSelectUI::getInstance()
{
    return screenSingleton(
        s_campSelect, [] { return new (std::nothrow) CCampSelectUI(); },
        [](CCampSelectUI* screen) { return screen->initScreen(); });
}

// Returns null instead of creating the screen, which lets late callbacks find out whether it is
// still there.
CCampSelectUI* CCampSelectUI::existing()
{
    return s_campSelect;
}

void CCampSelectUI::destroyInstance()
{
    // A second call finds null and does nothing.
    if (s_campSelect == nullptr)
        return;
    removeOpenScreen(s_campSelect);
    s_campSelect->clearItemList();
    // The map goes home before the screen is released, and only if it still hangs under this
    // screen's holder; otherwise it would be taken down together with the screen's nodes, or
    // pulled away from another screen that has it by now.
    if (CWorldMapUI* map = CWorldMapUI::existing(); map && map->getParent() == s_campSelect->m_mapHolder)
        map->returnHome();
    s_campSelect->removeFromParent();
    s_campSelect->release();
    s_campSelect = nullptr;
}

CCampSelectUI::~CCampSelectUI()
{
    clearItemList();
}

// Gives up with false as soon as a needed node is missing, so the later methods can use m_panel,
// m_mapHolder, m_head and m_flag without testing them. The screen ends up hidden on the public
// layer; show makes it visible.
bool CCampSelectUI::initScreen()
{
    if (!Layer::init())
        return false;
    Node* root = loadScreenLayout(this, "launch_campselect.csb");
    if (root == nullptr)
        return false;
    m_panel = root->getChildByTag(kPanelTag);
    m_backdrop = root->getChildByTag(kBackdropTag);
    m_mapHolder = root->getChildByTag(kMapHolderTag);
    m_summary = m_panel ? m_panel->getChildByTag(kSummaryTag) : nullptr;
    if (!m_panel || !m_backdrop || !m_mapHolder || !m_summary)
        return false;
    for (int tag : {kStartTag, kCityListTag, kOfficerListTag})
        if (m_summary->getChildByTag(tag) == nullptr)
            return false;
    // These are tested as buttons, not just as nodes, because the listeners below are attached
    // without a null test.
    for (int tag : {kBackTag, kCampListTag, kGeneralEditorTag, kReturnToEditorTag, kContentTag, kItemImportTag})
        if (dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag)) == nullptr)
            return false;
    button(kStartTag)->addClickEventListener([this](Ref* sender) { onStart(sender); });
    button(kBackTag)->addClickEventListener([this](Ref* sender) { onBack(sender); });
    button(kCampListTag)->addClickEventListener([this](Ref* sender) { onCampList(sender); });
    button(kCityListTag)->addClickEventListener([this](Ref* sender) { onInfoList(sender); });
    button(kOfficerListTag)->addClickEventListener([this](Ref* sender) { onInfoList(sender); });
    button(kItemImportTag)->addClickEventListener([this](Ref* sender) { onItemImport(sender); });
    button(kGeneralEditorTag)->addClickEventListener([this](Ref* sender) { onGeneralEditor(sender); });
    button(kReturnToEditorTag)->addClickEventListener([this](Ref* sender) { onReturnToEditor(sender); });
    button(kContentTag)->addClickEventListener([this](Ref* sender) { onContentSelect(sender); });
    button(kGeneralEditorTag)->setVisible(true);
    fitPanelToChild(button(kGeneralEditorTag), button(kStartTag)->getContentSize().width, 20);
    button(kReturnToEditorTag)->setVisible(false);
    // Needs m_summary and m_panel already set, since the hint is found through the start button.
    // It also runs updateButtons, which is fine this early because that touches neither m_head nor
    // m_flag.
    showHint(kCampPickHint);
    m_head = CGeneralHead::createHead(kSummaryPortraitKind);
    m_flag = CCampFlagIcon::create();
    Node* portrait = m_summary->getChildByTag(740);
    Node* flag = m_summary->getChildByTag(162);
    if (!m_head || !m_flag || !portrait || !flag)
        return false;
    m_head->setNameStyle(0, Color4B::WHITE);
    m_head->setPosition(Vec2(portrait->getContentSize().width / 2, portrait->getContentSize().height / 2));
    portrait->addChild(m_head);
    m_flag->setPosition(Vec2(flag->getContentSize().width / 2, flag->getContentSize().height / 2));
    // A camp's name of two words shrinks to its banner's width: the banner drawn larger keeps it readable.
    m_flag->setScale(kSummaryFlagScale);
    flag->addChild(m_flag);
    takeWorldMap();
    installCampClick();
    centerOnScreen(m_backdrop, true);
    fitChildrenToWindow(m_panel);
    editorResetPending = 1;
    updateButtons();
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Three buttons sit on the summary and the rest directly on the panel. getChildByTag looks at
// direct children only, so a new summary button has to be added to the test here or it will not be
// found. Null when the node is missing or is no button.
ui::Button* CCampSelectUI::button(int tag) const
{
    if (m_summary == nullptr || m_panel == nullptr)
        return nullptr;
    if (tag == kStartTag || tag == kCityListTag || tag == kOfficerListTag)
        return dynamic_cast<ui::Button*>(m_summary->getChildByTag(tag));
    return dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag));
}

ui::Text* CCampSelectUI::summaryText(int tag) const
{
    return m_summary ? dynamic_cast<ui::Text*>(m_summary->getChildByTag(tag)) : nullptr;
}

// Stars are numbered from 0 to 4 and their tags follow each other from kFirstStarTag, so star 2
// has the tag kFirstStarTag + 2. A number outside the range gives null.
ui::ImageView* CCampSelectUI::star(int n) const
{
    return m_summary && n >= 0 && n < kStarCount
               ? dynamic_cast<ui::ImageView*>(m_summary->getChildByTag(kFirstStarTag + n))
               : nullptr;
}

// Moves the shared map under this screen and lays it out for the smaller view. It runs on each
// show as well as at creation, because closeSelection empties the holder.
void CCampSelectUI::takeWorldMap()
{
    CWorldMapUI* map = CWorldMapUI::getInstance();
    if (map == nullptr)
        return;
    map->moveUnder(m_mapHolder, 0);
    float fit = 1.f, cover = 1.f;
    getWindowScales(fit, cover);
    Size design;
    getDesignSize(design);
    const Size& win = Director::getInstance()->getWinSize();
    // The map keeps the part of the window left of the summary, between the top strip and the bottom buttons.
    const float x = (win.width - design.width * fit) / 2;
    // Half of what the fitted design leaves free in the window. With a window of 1400 by 720, a
    // design of 1280 by 720 and a fit of 1, x is 60 and y is 0, so the holder stands at (60, 100)
    // with a scale of 0.75.
    const float y = (win.height - design.height * fit) / 2;
    m_mapHolder->setScale(fit * kMapShare);
    m_mapHolder->setPosition(Vec2(x, y + kMapBottom * fit));
    // The big map's view last placed the map's screen file: here it stands as designed, fitted to the window.
    // Drawn smaller than on the world screen, its names are written larger to stay readable, and their plates
    // stand apart.
    if (Node* root = map->mapRoot()) {
        root->setPosition(Vec2::ZERO);
        root->setScale(1.f);
        CWorldMapNodes* nodes = CWorldMapNodes::getInstance();
        nodes->unbindWorldMap();
        createCityMapNodes(root, static_cast<float>(readableFontSize(root, static_cast<int>(kCityNameSize))), true);
        nodes->setIconLayers(root);
        nodes->collectBorderSegments(root);
        nodes->setLayerNode(root);
    }
    map->scheduleUpdate();
}

// Routes map clicks to selectCamp and hides every camp area and the strong points. Because the
// areas are hidden here, show must call this before it displays the first camp's area.
void CCampSelectUI::installCampClick()
{
    CCityManager* cities = CCityManager::getInstance();
    cities->setCampHandler(galehold::newDelegate(this, &CCampSelectUI::selectCamp));
    CWorldMapNodes::getInstance()->hideAllAreas();
    CWorldMapNodes::getInstance()->setLayerVisible(false);
    CStrongPointManager::getInstance()->setVisible(false);
}

// The screen owns the items in m_items. The list is emptied after the deletes, so the repeated
// calls from show, closeSelection, destroyInstance and the destructor cannot delete an item twice.
void CCampSelectUI::clearItemList()
{
    for (CGameItem* item : m_items)
        delete item;
    m_items.clear();
}

// Starts the selection afresh: the earlier choice is dropped and camp 0 is selected, if there is
// one. What it switches on (open cities, the clickable map, the camp handler) is switched off
// again in closeSelection, so a new step here usually needs its counterpart there.
void CCampSelectUI::show(int)
{
    clearItemList();
    if (ui::Button* import = button(kItemImportTag)) {
        import->setVisible(true);
        import->setEnabled(true);
    }
    orders::openEveryCity(true);
    if (CWorldMapUI* map = CWorldMapUI::getInstance()) {
        map->setMapClickable(this);
        map->clickable = true;
    }
    theSetInfo().newGameStarted = 1;
    takeWorldMap();
    installCampClick();
    // Copied before a camp is selected, because selecting one computes the preview figures.
    copyNewGameSettings();
    m_candidate = nullptr;
    if (CCamp* first = CCampManager::getInstance()->findCampById(0)) {
        CWorldMapNodes::getInstance()->showCampAreas(first);
        selectCamp(first);
    } else {
        selectCamp(nullptr);
    }
    // Needed even after selectCamp: that returns early for a special camp, before updating the
    // buttons, and m_candidate is then still null.
    updateButtons();
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    pushOpenScreen(this, this);
}

// The folder is only kept here; beginNewGame hands it to applyContentGeneralStates.
void CCampSelectUI::setScenario(bool contentButtonVisible, const std::string& folder)
{
    m_folder = folder;
    if (ui::Button* content = button(kContentTag))
        content->setVisible(contentButtonVisible);
}

// Works from m_candidate and m_editorHint alone, so it has to be called after either of them
// changes.
void CCampSelectUI::updateButtons()
{
    for (int tag : {kCityListTag, kOfficerListTag, kStartTag})
        if (ui::Button* b = button(tag))
            b->setEnabled(m_candidate != nullptr);
    // The camp's hint asks for a click until one is made; the editor's asks for its city while it waits, a camp
    // chosen or not.
    if (Node* line = hint())
        line->setVisible(m_candidate == nullptr || m_editorHint);
}

void CCampSelectUI::startFactors(float& resources, float& troops)
{
    // The start applies the levels confirmed on the settings page, which opens at preset 1 or at a stored
    // custom selection, not at the levels the settings record happens to hold: the preview takes the
    // levels the page will open with, so that it shows what the player starts with.
    resources = rateOfLevel(static_cast<unsigned int>(newGameOpeningLevel(kPlayerResourceOption)));
    troops = rateOfLevel(static_cast<unsigned int>(newGameOpeningLevel(kPlayerTroopOption)));
}

// Fills the three out parameters with the figures shown in the summary. The camp must not be null.
void CCampSelectUI::previewResources(const CCamp* camp, int& money, int& food, int& troops)
{
    float resources = 1.f, soldiers = 1.f;
    startFactors(resources, soldiers);
    // Each city and unit as the start scales them, so the figures are what the player then holds.
    const CCampManager::StartFigures figures = CCampManager::startFigures(*camp, resources, soldiers);
    money = static_cast<int>(figures.money);
    food = static_cast<int>(figures.food);
    troops = static_cast<int>(figures.troops);
}

void CCampSelectUI::selectCamp(CCamp* camp)
{
    // A click on a special camp leaves the current choice and summary as they are. Null passes on
    // to the branch below, which clears the summary.
    if (camp != nullptr && camp->isSpecialCamp())
        return;
    m_candidate = camp;
    if (!CCamp::isValid(camp)) {
        // No camp to show: the summary says so rather than keeping the last camp's figures.
        m_head->setGeneral(nullptr, 0);
        m_flag->setCamp(nullptr);
        // The value texts have odd tags: 1 leader name, 3 capital, 5 cities, 7 officers, 9 leader
        // title, 11 money, 13 food, 15 troops.
        for (int tag : {1, 3, 5, 7, 9, 11, 13, 15})
            if (ui::Text* t = summaryText(tag))
                t->setString("---");
        for (int n = 0; n < kStarCount; ++n)
            if (ui::ImageView* s = star(n))
                s->loadTexture(kEmptyStar, ui::Widget::TextureResType::PLIST);
        updateButtons();
        return;
    }
    CWorldMapNodes::getInstance()->hideAllAreas();
    CWorldMapNodes::getInstance()->showCampAreas(camp);
    // The second argument is false while the player is still trying out camps; closeSelection
    // repeats the call with true for the final choice.
    CCampManager::getInstance()->setPlayerCamp(camp->id, false);
    updateButtons();
    CGeneral* leader = camp->getLeader();
    m_head->setGeneral(leader, 0);
    if (ui::Text* capital = summaryText(3))
        capital->setString(camp->getCapital() ? cellText(camp->getCapital(), 172) : "---");
    if (ui::Text* cityCount = summaryText(5))
        cityCount->setString(cellText(camp, 291));
    if (ui::Text* officers = summaryText(7))
        officers->setString(cellText(camp, 310));
    if (leader != nullptr) {
        m_flag->setCamp(camp);
        char name[256];
        if (ui::Text* t = summaryText(1))
            t->setString(leader->getFullName(name, sizeof name));
        if (ui::Text* t = summaryText(9))
            t->setString(cellText(leader, 42));
    } else {
        // A camp without a leader keeps its other figures; just the flag, the name and the title
        // are blanked.
        m_flag->setCamp(nullptr);
        for (int tag : {1, 9})
            if (ui::Text* t = summaryText(tag))
                t->setString("---");
    }
    int money = 0, food = 0, troops = 0;
    previewResources(camp, money, food, troops);
    const std::pair<int, int> figures[] = {{11, money}, {13, food}, {15, troops}};
    for (const auto& [tag, value] : figures)
        if (ui::Text* t = summaryText(tag)) {
            char number[32];
            std::snprintf(number, sizeof number, "%d", value);
            t->setString(number);
        }
    // Long names are drawn smaller rather than past the summary's edge. A long title ("Field Justiciar of the
    // 26th Rank") shrunk so fell far under the smallest size: it takes a second line in the room between its
    // neighbours' rows instead.
    for (int tag : {3, 5, 7, 11, 13, 15})
        fitTextToWidth(summaryText(tag), kSummaryTextWidth);
    wrapTextToWidth(summaryText(9), kSummaryTextWidth);
    fitTextToWidth(summaryText(1), kLeaderTextWidth);
    // Caps the rating at the five stars there are: a campStart of 3 fills stars 0 to 2, one of 7
    // fills all five, and 0 or less fills none.
    const int filled = std::min(camp->campStart, kStarCount);
    for (int n = 0; n < kStarCount; ++n)
        if (ui::ImageView* s = star(n))
            s->loadTexture(n < filled ? kFilledStar : kEmptyStar, ui::Widget::TextureResType::PLIST);
}

void CCampSelectUI::onStart(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    // Both callbacks look up s_campSelect when they run instead of capturing this, so an answer
    // that arrives after the screen was destroyed does nothing.
    openNewGameSettings([] { if (s_campSelect) s_campSelect->beginNewGame(); },
                        [] { if (s_campSelect) s_campSelect->onSettingsCancelled(); });
}

// show selects camp 0 again, so the camp chosen before the settings page opened is not restored.
void CCampSelectUI::onSettingsCancelled()
{
    show(0);
    CCampManager::getInstance()->refreshWorld();
}

void CCampSelectUI::onBack(Ref*)
{
    SoundManager::getInstance()->playUISound(1);
    SetInfo& set = theSetInfo();
    // show set this flag; leaving for the title takes it back, while beginNewGame does not touch
    // it.
    set.newGameStarted = 0;
    // Read as no factor until the next new game's settings screen sets the options again.
    set.gameOptions[0] = -1;
    editorResetPending = 1;
    CGeneralManager::getInstance()->clearRosterSlots();
    closeSelection();
    CPublicLayer::getInstance()->moveToScene(nullptr);
    campaignStarts().toTitle();
}

// Common cleanup for onBack and beginNewGame. It reads m_candidate to fix the player's camp, so
// the choice must still be set when it is called.
void CCampSelectUI::closeSelection()
{
    // The camp table sets these factors while it is open; 1 and 1 put them back to no scaling.
    setCampStartFactors(1.f, 1.f);
    clearItemList();
    if (newGameEditorHooks().clearImports)
        newGameEditorHooks().clearImports();
    orders::openEveryCity(false);
    CCityManager* cities = CCityManager::getInstance();
    cities->setCampHandler(nullptr);
    CCampManager* camps = CCampManager::getInstance();
    if (m_candidate != nullptr) {
        // Makes the choice final and loads the camp's starting values: a startVisitorCount of 3 is
        // written to all six kinds, 0 to 5.
        camps->setPlayerCamp(m_candidate->id, true);
        if (const CCamp* listed = camps->findCampById(m_candidate->id)) {
            for (int kind = 0; kind < kVisitorKinds; ++kind)
                camps->setCallType(kind, listed->startVisitorCount);
            camps->setItemType2(listed->startItemType);
        }
    }
    setVisible(false);
    m_mapHolder->removeAllChildren();
    if (CWorldMapUI* map = CWorldMapUI::existing()) {
        map->setMapClickable(this);
        map->clickable = false;
    }
    // An editor pick may have left this button showing, and the next opening of the screen does
    // not hide it.
    if (ui::Button* editor = button(kReturnToEditorTag))
        editor->setVisible(false);
    removeOpenScreen(this);
}

// Turns the chosen camp into a running game once the settings are confirmed. The order matters:
// the editor's hooks change the generals first, the settings are copied before the start factors
// are applied, and the selection is closed before the loading screen takes over. Each hook is
// optional and skipped when empty.
void CCampSelectUI::beginNewGame()
{
    NewGameEditorHooks& hooks = newGameEditorHooks();
    if (hooks.applyImports)
        hooks.applyImports();
    if (hooks.placeFreeGenerals)
        hooks.placeFreeGenerals();
    if (hooks.linkGeneralRelations)
        hooks.linkGeneralRelations();
    note("figurehead");
    CCampManager* camps = CCampManager::getInstance();
    CGeneralManager* generals = CGeneralManager::getInstance();
    if (const CCamp* player = camps->getPlayerCamp()) {
        const CGeneral* leader = player->getLeader();
        CGeneral* figurehead = generals->getFigureheadGeneral();
        const COfficial* office = leader ? leader->getOfficial() : nullptr;
        // The figurehead is taken out of his city only when the player's leader holds this office
        // and both stand in the same city. The null tests come first because the city ids are read
        // last.
        if (office && office->ID == kFigureheadOffice && figurehead && figurehead->getCity() && leader->getCity() &&
            figurehead->getCity()->id == leader->getCity()->id)
            figurehead->setCity(nullptr);
    }
    note("contentGenerals");
    applyContentGeneralStates(m_folder);
    note("hall");
    if (camps->isDlcEnabled(kOshmereHallContent))
        generals->loadHallForNewGame();
    note("settings");
    // Copied a second time, since the player may have changed the options on the settings page
    // after show copied them.
    copyNewGameSettings();
    note("factors");
    camps->applyInitialResourceFactors();
    camps->applyInitialSoldierFactors();
    note("closeSelection");
    closeSelection();
    note("npcs");
    CNpcInfoManager::getInstance()->scatterNpcs();
    SoundManager::getInstance()->stopMusic();
    note("campClick");
    CCityManager::getInstance()->setCampHandler(nullptr);
    CWorldMapNodes::getInstance()->resetAreas();
    note("loading");
    // Looked up again because closeSelection has set the player's camp anew in the meantime.
    const CCamp* player = camps->getPlayerCamp();
    // Read before toLoading, so the achievement does not depend on what that call does to the
    // world. Without a player camp or a leader the id is -1, and the recorded step reads
    // "achievement -1".
    const int leaderId = player && player->getLeader() ? player->getLeader()->id : -1;
    campaignStarts().toLoading();
    newGameHookCalls().push_back("achievement " + std::to_string(leaderId));
    CAchievementManager::getInstance()->countNewGame(leaderId);
    note("editorReset");
    editorResetPending = 1;
}

// Goes through the cities by id and keeps those the camp owns; ids without a city are skipped. The
// pointers are untyped because the element list takes any kind of object.
std::vector<void*> CCampSelectUI::campCityElements(const CCamp* camp)
{
    std::vector<void*> elements;
    CCityManager* cities = CCityManager::getInstance();
    for (int n = 1; n < kLastListedCityId; ++n)
        if (CCity* city = cities->findCity(n); city && city->getCityOwner() == camp)
            elements.push_back(city);
    return elements;
}

// Opens the table of camps, cities or officers, depending on the tag. The caller has already
// hidden this screen and taken it off the open screen stack, so each way out must bring it back:
// show when there is no list, the result delegate otherwise.
void CCampSelectUI::openElementList(int tag)
{
    CGameElementList* list = nullptr;
    std::vector<void*> elements;
    int layout = 0;
    int sortColumn = 0;
    if (tag == kCampListTag) {
        list = CGameElementList::getCampList();
        for (const auto& camp : CCampManager::getInstance()->getCamps())
            elements.push_back(camp.get());
        layout = 1005;
        sortColumn = 285;
    } else if (tag == kCityListTag) {
        list = CGameElementList::getCityList();
        elements = campCityElements(m_candidate);
        layout = 1003;
        sortColumn = 171;
    } else {
        list = CGameElementList::getMain();
        // Reads m_candidate without a test; onInfoList, which leads here, returns early when no
        // camp is chosen.
        for (CCity* city : m_candidate->citys)
            if (city)
                for (CGeneral* officer : city->getOfficerList())
                    elements.push_back(officer);
        layout = 1002;
        sortColumn = 0;
    }
    if (list == nullptr) {
        show(0);
        return;
    }
    // Runs when the table reports its result. It captures just the tag and finds the screen
    // through existing(), as the screen may be gone by then.
    list->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [tag](CGameElementList* table, int, int* keep) {
            CCampSelectUI* screen = CCampSelectUI::existing();
            *keep = 0;
            // Comes before the null test so that the factors are reset even if the screen no
            // longer exists.
            setCampStartFactors(1.f, 1.f);
            if (screen == nullptr)
                return;
            CCamp* chosen = nullptr;
            // Just the camp table changes the choice; a row picked among cities or officers leaves
            // m_candidate alone.
            if (tag == kCampListTag && table->getSelectedCount() > 0)
                chosen = static_cast<CCamp*>(table->getSelected(0));
            screen->setLocalZOrder(static_cast<int>(takeScreenZOrder()));
            screen->setVisible(true);
            pushOpenScreen(screen, screen);
            // selectCamp would refuse a special camp itself, but showCampAreas runs first and
            // would already have displayed its area.
            if (chosen != nullptr && !chosen->isSpecialCamp()) {
                CWorldMapNodes::getInstance()->showCampAreas(chosen);
                screen->selectCamp(chosen);
            }
        }));
    // The camps' table compares what each camp would start with, as the summary shows it for the chosen one.
    if (tag == kCampListTag) {
        float resources = 1.f, troops = 1.f;
        startFactors(resources, troops);
        // In place before the rows are sorted and the table is built, and undone by the delegate
        // above.
        setCampStartFactors(resources, troops);
    }
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(layout, groups);
    CGameElementList::sortElements(elements, sortColumn, true);
    const std::vector<void*> none;
    list->openList(elements, groups, 1, &none, &none, 0, true, true, 0);
}

void CCampSelectUI::onCampList(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    setVisible(false);
    removeOpenScreen(this);
    openElementList(kCampListTag);
}

// Serves two buttons: the sender tells officers from cities, and anything but the officer button
// means cities.
void CCampSelectUI::onInfoList(Ref* sender)
{
    if (m_candidate == nullptr)
        return;
    const int tag = sender == button(kOfficerListTag) ? kOfficerListTag : kCityListTag;
    setVisible(false);
    removeOpenScreen(this);
    openElementList(tag);
}

void CCampSelectUI::onItemImport(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    if (newGameEditorHooks().openItemImport)
        newGameEditorHooks().openItemImport();
}

// The screen is merely hidden and keeps its place on the open screen stack; showForEditorPick can
// therefore bring it back with setVisible alone.
void CCampSelectUI::onGeneralEditor(Ref*)
{
    setVisible(false);
    if (newGameEditorHooks().openGeneralEditor)
        newGameEditorHooks().openGeneralEditor();
    SoundManager::getInstance()->playUISound(0);
}

void CCampSelectUI::onReturnToEditor(Ref*)
{
    if (CWorldMapUI* map = CWorldMapUI::existing())
        map->setMapClickable(this);
    // Ends the city pick before the editor returns, so later clicks on a city no longer reach the
    // editor's callback.
    CCityManager::getInstance()->setCityClickCallback(nullptr);
    if (newGameEditorHooks().returnToGeneralEditor)
        newGameEditorHooks().returnToGeneralEditor();
}

// While the editor waits for a city, the four buttons that would leave or start the game give way
// to the one that returns to the editor. With picking false, the normal set comes back.
void CCampSelectUI::showForEditorPick(bool picking)
{
    for (int tag : {kStartTag, kBackTag, kCampListTag, kGeneralEditorTag})
        if (ui::Button* own = button(tag))
            own->setVisible(!picking);
    if (ui::Button* back = button(kReturnToEditorTag))
        back->setVisible(picking);
    if (CWorldMapUI* map = CWorldMapUI::existing())
        map->setMapClickable(this);
    showHint(picking ? kEditorPickHint : kCampPickHint);
    setVisible(true);
}

void CCampSelectUI::hideAfterEditorPick()
{
    if (CWorldMapUI* map = CWorldMapUI::existing())
        map->setMapClickable(this);
    setVisible(false);
}

// The hint is a sibling of the start button, so it is found through that button's parent. Null
// when either is missing.
Node* CCampSelectUI::hint() const
{
    Node* start = button(kStartTag);
    return start && start->getParent() ? start->getParent()->getChildByTag(kHintTag) : nullptr;
}

void CCampSelectUI::showHint(const char* pictureName)
{
    Node* node = hint();
    if (node == nullptr)
        return;
    // Compared by content, not by pointer, so any string with the same text counts. It must be set
    // before updateButtons below, which keeps the hint visible while this is true even if a camp
    // is chosen.
    m_editorHint = std::string_view(pictureName) == kEditorPickHint;
    node->removeAllComponents();
    setExtensionData(node, pictureName);
    const std::string frame = std::string("elements/a1/") + pictureName + ".png";
    // The picture changes only if its frame is already in the cache; for a name such as "pick"
    // that is "elements/a1/pick.png". Otherwise the node keeps the picture it has.
    if (auto* image = dynamic_cast<ui::ImageView*>(node);
        image && SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
        image->loadTexture(frame, ui::Widget::TextureResType::PLIST);
    updateButtons();
}

void CCampSelectUI::onContentSelect(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    if (CSelDLCUI* contents = CSelDLCUI::getInstance())
        contents->showContentList();
}
