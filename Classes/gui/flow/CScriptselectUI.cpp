/*
 * Shows the scenario picker of a new game and turns the player's choice into a running stage.
 * createScene builds the screen from its layout, init wires the controls, and initTabs has to run
 * before selectTab, which reads the story types it stores. From then on the current tab and the
 * language filter decide the rows, and the current scenario, kept in m_currentScenario, feeds both
 * the detail panel and the start button. A category of -1 there means that nothing is selected.
 * startScenario is static and also works with no screen shown, reaching the visible one through
 * s_shown.
 */
#include "gui/flow/CScriptselectUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/FormatText.h"
#include "common/LoadResult.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/SystemHelpers.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/flow/CScriptHelpUI.h"
#include "gui/flow/CScriptList.h"
#include "gui/flow/CampaignStarts.h"
#include "gui/flow/NewGameSteps.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/setsystemui/SettingsOpeners.h"
#include "gui/widgets/CFliterSortList.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "common/StagePaths.h"
#include "gui/dialogs/StartupDialogs.h"
#include "story/CStoryManager.h"
#include "world/CCampManager.h"

#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "platform/CCFileUtils.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kTabBoxesTag = 813;
constexpr int kDecorationTag = 833;
constexpr int kListAreaTag = 1;
constexpr int kOptionBoxTag = 1000;
// The same number as kStartTag, without a clash: this tag is looked up under the list area, the
// other under the lower area.
constexpr int kListContainerTag = 200;
constexpr int kEditorTag = 89;
constexpr int kHelpTag = 232;
constexpr int kLowerAreaTag = 2;
constexpr int kStartTag = 200;
constexpr int kBackTag = 201;
constexpr int kDetailsTag = 300;
constexpr int kLanguagePanelTag = 847;
// The four option boxes carry the tags 100 to 103, so box k is found at this value plus k.
constexpr int kFirstOptionTag = 100;
constexpr int kDescriptionFontSize = 20;
constexpr int kDescriptionStyle = 2;
constexpr int kDetailFontSize = 28;
constexpr int kDetailMaxLines = 500;
constexpr int kDetailRowSpacing = 8;
constexpr int kAllLanguagesText = 71869;
constexpr int kLanguageListTitle = 71868;
// The last language name is drawn in the list's own font: the game font lacks its letters.
constexpr int kOwnFontLanguage = 12;

// The screen of the running stage-select scene, so that a start takes it off the open-screen stack.
CScriptselectUI* s_shown = nullptr;

const char* selectText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

} // namespace

// The scene is returned even when the screen cannot be built; it is then empty, and shown() does
// not give a new screen. The filter and the current scenario are set before selectTab because it
// lists rows with the one and replaces the other.
Scene* CScriptselectUI::createScene()
{
    Scene* scene = Scene::create();
    CScriptselectUI* screen = CScriptselectUI::create();
    if (screen == nullptr)
        return scene;
    screen->m_languageFilter = 0;
    screen->m_currentScenario.reset();
    screen->initTabs();
    screen->selectTab(0);
    screen->setVisible(true);
    // The matching removal happens in three places: going back, starting a scenario, and the
    // destructor for a screen that goes away by another path.
    pushOpenScreen(screen, screen);
    screen->setTag(kSceneTag);
    scene->addChild(screen);
    return scene;
}

// A screen whose init fails has not been handed to the autorelease pool yet, so it is deleted
// directly. Deleting null after a failed allocation does nothing.
CScriptselectUI* CScriptselectUI::create()
{
    auto* screen = new (std::nothrow) CScriptselectUI();
    if (screen != nullptr && screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

CScriptselectUI* CScriptselectUI::shown()
{
    return s_shown;
}

CScriptselectUI::~CScriptselectUI()
{
    removeOpenScreen(this);
    // The pointer is cleared only if it still names this screen. When a newer screen has been made
    // before the old one is destroyed, the newer one stays registered.
    if (s_shown == this)
        s_shown = nullptr;
}

// Any missing required node or widget makes init fail, and create then returns null. s_shown is
// set as the last step, so a half-built screen is never reachable through shown().
bool CScriptselectUI::init()
{
    if (!Layer::init())
        return false;
    Node* root = loadScreenLayout(this, "script_select.csb");
    if (root == nullptr || !findNodes(root))
        return false;
    m_optionBox->setVisible(false);
    bindHandlers();
    // With true the image takes the size of its own texture instead of the size given in the
    // layout.
    if (m_decoration)
        m_decoration->ignoreContentAdaptWithSize(true);
    const Size area = m_listContainer->getContentSize();
    m_list = CScriptList::create(0, 0, static_cast<int>(area.width), static_cast<int>(area.height), this);
    if (m_list == nullptr)
        return false;
    // Both callbacks capture this, and the list is a child of this screen's layout. A selected row
    // arrives by value, a shared one as a pointer that onShareScenario checks for null.
    m_list->onSelect = [this](CampScriptInfo row) { showScenarioDetails(row); };
    m_list->onShare = [this](const CampScriptInfo* row) { onShareScenario(row); };
    m_listContainer->addChild(m_list, 1);
    // The description wraps: a label of the text's width takes its place.
    if (auto* description = dynamic_cast<ui::Text*>(m_officialPanel->getChildByTag(2))) {
        description->setString("");
        const float width = description->getContentSize().width;
        m_officialDescription = createGameLabel(static_cast<int>(width), kDescriptionFontSize);
        if (m_officialDescription) {
            applyTextStyle(m_officialDescription, kDescriptionStyle);
            // The line width is the layout text's width, so the wrapped text fills the same
            // column. The label is added to the old text's parent because the copied position is
            // relative to that parent.
            m_officialDescription->setMaxLineWidth(width);
            m_officialDescription->setPosition(description->getPosition());
            description->getParent()->addChild(m_officialDescription);
        }
    }
    const Size panelSize = m_customPanel->getContentSize();
    m_detailView = MyRichScrollView2::create(panelSize);
    if (m_detailView == nullptr)
        return false;
    m_detailView->setFontSize(kDetailFontSize);
    m_detailView->setBackGroundImageScale9Enabled(true);
    m_detailView->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    m_detailView->setScrollBarEnabled(false);
    // The anchor at the middle of the top edge, together with a position at half the width and the
    // full height, makes the view hang from the panel's top edge and cover it exactly.
    m_detailView->setAnchorPoint(Vec2(0.5f, 1.f));
    m_detailView->setPosition(Vec2(panelSize.width / 2, panelSize.height));
    m_detailView->setMaxLines(kDetailMaxLines);
    m_detailView->setItemSpacing(kDetailRowSpacing);
    m_customPanel->addChild(m_detailView);
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    centerOnScreen(m_tabBar, false);
    buildLanguageChoices();
    s_shown = this;
    return true;
}

// Collects the widgets by tag, level by level, and returns false when one that later code needs is
// absent. The decoration and the option boxes may be null, and their users test for it. The tabs
// are checked at the end, because a missing tab container simply leaves all four pointers null.
bool CScriptselectUI::findNodes(Node* root)
{
    m_backdrop = root->getChildByTag(1000);
    m_panel = root->getChildByTag(2000);
    m_tabBar = root->getChildByTag(3000);
    if (!m_backdrop || !m_panel || !m_tabBar)
        return false;
    if (Node* boxes = m_tabBar->getChildByTag(kTabBoxesTag))
        for (int n = 0; n < kTabCount; ++n)
            m_tabs[n] = dynamic_cast<ui::CheckBox*>(boxes->getChildByTag(n));
    if (Node* decoration = m_tabBar->getChildByTag(kDecorationTag))
        m_decoration = dynamic_cast<ui::ImageView*>(decoration->getChildByTag(0));
    m_listArea = m_panel->getChildByTag(kListAreaTag);
    m_lowerArea = m_panel->getChildByTag(kLowerAreaTag);
    m_languagePanel = m_panel->getChildByTag(kLanguagePanelTag);
    if (!m_listArea || !m_lowerArea || !m_languagePanel)
        return false;
    m_optionBox = m_listArea->getChildByTag(kOptionBoxTag);
    m_listContainer = m_listArea->getChildByTag(kListContainerTag);
    m_editor = dynamic_cast<ui::Button*>(m_listArea->getChildByTag(kEditorTag));
    m_help = dynamic_cast<ui::Button*>(m_listArea->getChildByTag(kHelpTag));
    m_start = dynamic_cast<ui::Button*>(m_lowerArea->getChildByTag(kStartTag));
    m_back = dynamic_cast<ui::Button*>(m_lowerArea->getChildByTag(kBackTag));
    m_languageButton = dynamic_cast<ui::Button*>(m_languagePanel->getChildByTag(0));
    if (Node* details = m_lowerArea->getChildByTag(kDetailsTag)) {
        m_officialPanel = details->getChildByTag(0);
        m_customPanel = details->getChildByTag(1);
    }
    if (!m_optionBox || !m_listContainer || !m_editor || !m_help || !m_start || !m_back || !m_languageButton ||
        !m_officialPanel || !m_customPanel)
        return false;
    for (int k = 0; k < 4; ++k)
        m_options[k] = dynamic_cast<ui::CheckBox*>(m_optionBox->getChildByTag(kFirstOptionTag + k));
    m_officialTitle = dynamic_cast<ui::Text*>(m_officialPanel->getChildByTag(0));
    m_officialIcon = dynamic_cast<ui::ImageView*>(m_officialPanel->getChildByTag(1));
    return std::all_of(std::begin(m_tabs), std::end(m_tabs), [](auto* tab) { return tab != nullptr; });
}

void CScriptselectUI::bindHandlers()
{
    // A tab reports to onTabClicked for both selecting and unselecting, since the event type is
    // ignored. Clicking the tab that is already current unselects its box first, and selectTab
    // then selects it again.
    for (ui::CheckBox* tab : m_tabs)
        tab->addEventListener([this](Ref* sender, ui::CheckBox::EventType) { onTabClicked(sender); });
    m_start->addClickEventListener([this](Ref* sender) { onStartClicked(sender); });
    m_back->addClickEventListener([this](Ref* sender) { onBackClicked(sender); });
    m_help->addClickEventListener([this](Ref* sender) { onHelpClicked(sender); });
    m_languageButton->addClickEventListener([this](Ref* sender) { onLanguageClicked(sender); });
}

// Copies the story type of each tab and writes its caption. A type of -1 marks a tab without
// stories, which is hidden but keeps its index, so the positions of the other tabs do not shift.
void CScriptselectUI::initTabs()
{
    for (int n = 0; n < kTabCount; ++n) {
        m_tabTypes[n] = scenariorows::kTabStoryTypes[n];
        m_tabs[n]->setVisible(m_tabTypes[n] != -1);
        if (auto* label = dynamic_cast<ui::Text*>(m_tabs[n]->getChildByTag(0))) {
            char caption[256];
            label->setString(formatText(caption, sizeof caption, "%s", selectText(scenariorows::storyTypeLabel(m_tabTypes[n]))));
        }
    }
}

// The caption for all languages comes first and so has index 0, the value the filter starts with.
// The language names follow from index 1: the third name returned by settingsLanguageNames is
// choice 3.
void CScriptselectUI::buildLanguageChoices()
{
    m_languageChoices.clear();
    char all[128];
    m_languageChoices.emplace_back(formatText(all, sizeof all, "%s:", selectText(kAllLanguagesText)));
    for (const std::string& name : settingsLanguageNames())
        m_languageChoices.push_back(name);
}

void CScriptselectUI::onTabClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    // The sender is compared by pointer with the four boxes; the matching position is the tab
    // index.
    for (int n = 0; n < kTabCount; ++n)
        if (sender == m_tabs[n]) {
            selectTab(n);
            return;
        }
}

// Makes one tab current and rebuilds everything that depends on it: check marks, rows, current
// scenario, side buttons and details. An index outside 0 to 3 changes nothing. It is also the way
// to refresh the list, as onLanguageChosen does by selecting the current tab again.
void CScriptselectUI::selectTab(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return;
    m_currentTab = tab;
    for (int n = 0; n < kTabCount; ++n) {
        m_tabs[n]->setSelected(n == tab);
        applyWidgetStyle(m_tabs[n]);
    }
    // Each tab change puts the option choice back to the first box, so an option picked earlier
    // does not carry over to another tab's scenario.
    for (int k = 0; k < 4; ++k)
        if (m_options[k]) {
            m_options[k]->setSelected(k == 0);
            applyWidgetStyle(m_options[k]);
        }
    const int storyType = m_tabTypes[tab];
    const std::vector<CampScriptInfo> rows = scenariorows::listScenarios(storyType, m_languageFilter);
    // The reset matters for an empty list: without it the scenario of the previous tab would stay
    // current and could be started from a tab that does not list it.
    m_currentScenario.reset();
    if (!rows.empty())
        m_currentScenario = rows.front();
    m_list->setRows(rows);
    m_detailView->clearRows();
    // The editor button is hidden on every tab. Help appears for story type 1 only, the language
    // panel for type 3 only.
    m_editor->setVisible(false);
    m_help->setVisible(false);
    if (storyType == 1) {
        m_help->setVisible(true);
        m_languagePanel->setVisible(false);
    } else {
        m_languagePanel->setVisible(storyType == 3);
    }
    showScenarioDetails(m_currentScenario);
    m_start->setEnabled(m_currentScenario.category != -1);
}

// Runs for a click in the list and also from selectTab, which passes m_currentScenario itself, so
// the assignment may be from the row to itself. The type of the current tab, not the category of
// the row, decides which of the two panels is shown.
void CScriptselectUI::showScenarioDetails(const CampScriptInfo& row)
{
    m_currentScenario = row;
    if (m_tabTypes[m_currentTab] == 0) {
        m_officialPanel->setVisible(true);
        m_customPanel->setVisible(false);
        if (const CStory* story = m_currentScenario.story) {
            char title[2048];
            m_officialTitle->setString(formatText(title, sizeof title, "%s %s", selectText(story->name), selectText(story->name2)));
            char frame[128];
            formatText(frame, sizeof frame, "elements/a1/%s.png", story->icon.c_str());
            // The icon is replaced only if the sprite frame cache knows the name; otherwise the
            // image keeps what it showed before.
            if (SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) != nullptr)
                m_officialIcon->loadTexture(frame, ui::Widget::TextureResType::PLIST);
            if (m_officialDescription) {
                char description[2048];
                m_officialDescription->setString(formatText(description, sizeof description, "%s", selectText(story->description)));
            }
        }
    } else {
        m_officialPanel->setVisible(false);
        m_customPanel->setVisible(true);
        m_detailView->clearRows();
        // Without a scenario the panel stays empty rather than showing six captions without values.
        if (m_currentScenario.category != -1)
            for (const std::string& line : scenariorows::detailLines(m_currentScenario))
                m_detailView->appendMarkup(line.c_str());
    }
    m_start->setEnabled(m_currentScenario.category != -1);
}

// Returns the first selected box, or 0 when none is selected or the boxes are absent, so that the
// caller can always calculate with it.
int CScriptselectUI::selectedOption() const
{
    for (int k = 0; k < 4; ++k)
        if (m_options[k] && m_options[k]->isSelected())
            return k;
    return 0;
}

// The caller's row decides where the stage comes from: category 0 with a story uses the story's
// path and the official source, any other row its own folder and source. A category 0 row without
// a story therefore takes the second way. Each failure reports or hands on the error, leads away
// from the start and returns a code other than kLoadDone.
int CScriptselectUI::startScenario(const CampScriptInfo& row)
{
    const bool official = row.category == 0 && row.story != nullptr;
    const std::string folder = official ? row.story->path : row.folder;
    const std::uint64_t source = official ? kOfficialStage : row.source;
    // Only the display and the stack entry end here. s_shown stays set, because the selected
    // option is still read from it further down.
    if (s_shown != nullptr) {
        s_shown->setVisible(false);
        removeOpenScreen(s_shown);
    }
    // A folder name reaches a path: only one plain name is taken.
    if (!isStageFolderName(folder)) {
        startupDialogs()->showError("\"" + folder + "\" is not the name of a stage folder.");
        campaignStarts().toTitle();
        return kStageMissing;
    }
    if (official)
        CStoryManager::getInstance()->currentIndex =
            CStoryManager::getInstance()->indexAmongMainStories(*row.story) +
            20 * (s_shown ? s_shown->selectedOption() : 0);
    const int code = campaignStarts().startStage(folder, source);
    if (code != kLoadDone) {
        campaignStarts().leaveAfterFailure(code);
        return code;
    }
    // The stage has already started at this point. If the camp selection is unavailable, the game
    // still returns to the title, and the result is kStageBroken although the load itself
    // succeeded.
    CCampSelectUI* camps = CCampSelectUI::getInstance();
    if (camps == nullptr) {
        startupDialogs()->showError("The camp selection cannot be shown.");
        campaignStarts().toTitle();
        return kStageBroken;
    }
    camps->show(1);
    camps->setScenario(official || source == kOfficialStage, folder);
    CCampManager::getInstance()->refreshWorld();
    return code;
}

void CScriptselectUI::onStartClicked(Ref*)
{
    purgeIconTextures();
    SoundManager::getInstance()->playUISound(0);
    if (m_currentScenario.category == -1)
        return;
    // startScenario takes a reference and moves the game on to other screens. The copy keeps the
    // row valid even if m_currentScenario changes or goes away with this screen meanwhile.
    const CampScriptInfo row = m_currentScenario;
    startScenario(row);
}

// Also the handler of the right mouse button, which passes null as the sender; the argument must
// stay unused.
void CScriptselectUI::onBackClicked(Ref*)
{
    setVisible(false);
    removeOpenScreen(this);
    CPublicLayer::getInstance()->moveToScene(nullptr);
    campaignStarts().toTitle();
    SoundManager::getInstance()->playUISound(1);
}

void CScriptselectUI::onHelpClicked(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    if (CScriptHelpUI* help = CScriptHelpUI::getInstance())
        help->open();
}

void CScriptselectUI::onLanguageClicked(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    CFliterSortList* list = CFliterSortList::getInstance();
    if (list == nullptr)
        return;
    // The font argument is left untouched for kOwnFontLanguage, which keeps the list's own font
    // for that row; every other index gets the game font.
    list->fontProvider = [](int index, std::string& font) {
        if (index != kOwnFontLanguage)
            font = "res/font/font0.ttf";
    };
    list->show(m_languageChoices, m_languageFilter, {}, 0, false);
    list->setTitle(selectText(kLanguageListTitle));
    list->resultCallback = [this](int filter, int, bool) { onLanguageChosen(filter); };
}

// Selecting the current tab again lists its rows under the new filter. The first row becomes
// current, so the earlier selection is not kept.
void CScriptselectUI::onLanguageChosen(int filter)
{
    m_languageFilter = filter;
    selectTab(m_currentTab);
}

void CScriptselectUI::onShareScenario(const CampScriptInfo* row)
{
    if (row == nullptr)
        return;
    char path[1024];
    // The two parts are joined without a separator because getWritablePath ends with a slash.
    formatText(path, sizeof path, "%s%s", FileUtils::getInstance()->getWritablePath().c_str(), row->folder.c_str());
    openScenarioShare(row->storyname, row->descript, path);
}
