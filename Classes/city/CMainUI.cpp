/*
 * Builds the main screen from its screen file and connects its buttons, turn events and city
 * scene. getInstance creates the screen once; init loads the file, has findNodes collect the
 * needed nodes, and only then attaches the tree, binds the controls and builds the city scene
 * inside a scrolling viewport. The later methods use the collected pointers without testing them,
 * relying on a load that fails when a node is missing. The reason for such a failure is kept
 * outside the object, so it can be read after the screen itself is gone.
 */
#include "city/CMainUI.h"

#include "city/MainScreenLinks.h"
#include "city/MainScreenRuler.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "game/CTurnBased.h"
#include "game/RulerQuestions.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "platform/CPlatformSdk.h"
#include "gui/framework/WidgetTips.h"
#include "gui/framework/WindowFit.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/RecordsChanged.h"

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "cocostudio/CSLoader.h"
#include "extensions/CCScrollView.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <string>

namespace {

using namespace cocos2d;

// Set through screenSingleton and cleared by the destructor, so a later getInstance can build a
// new screen.
CMainUI* s_instance = nullptr;
// A static, since a screen whose init failed is not there to be asked. It is emptied again once
// the nodes of a file are all found.
std::string s_loadError;
// Empty means the regular path from layerFilePath. A name has to be set before getInstance builds
// the screen to have an effect.
std::string s_screenFile;

constexpr float kDesignW = 1920.f;
constexpr float kDesignH = 1080.f;
// Far above the viewport at 0 and the screen root at 1, so the blocker lies over both.
constexpr int kInputBlockerZ = 99999999;
constexpr int kCityPanelTag = 6000;
constexpr int kSecondPanelTag = 6001;
constexpr int kWideButtonTag = 188888;
constexpr int kTipLayoutTag = 789;
constexpr int kTipImageTag = 345;
constexpr int kDetailButtonStyle = 55;
constexpr int kMapButtonStyle = 10;

// The panel's texts, in the order the panel fills them; the first seven live in the resource fold-out.
constexpr const char* kResourceTexts[] = {"people",     "safety",  "agriculture", "business",
                                          "irrigation", "defence", "popular"};
constexpr const char* kPanelTexts[] = {"prestige_num", "cityarea", "notoriety_num",     "cityname", "soldiers", "money",
                                       "food",         "general",  "oppositiongeneral", "zhou",     "prosper"};
// The city info node's buttons with what they open; the hidden ones are shown by nothing.
struct InfoButton {
    const char* name;
    bool hidden;
};
// The hidden buttons must exist in the screen file too, because findNodes looks up each row and a
// missing one makes the load fail.
constexpr InfoButton kInfoButtons[] = {{"camp_button", false}, {"taptap_btn", true},        {"petition0", false},
                                       {"detailed", false},    {"shijian", false},          {"yueka", true},
                                       {"qiandao", true},      {"huodong", true},           {"youjian", true},
                                       {"edit", false},        {"taskdetailed_0_1", false}, {"qingbao", false},
                                       {"mapbutton", false},   {"camp_item", false},        {"outcity", false}};

// Every node of the screen file is looked up once; the first one missing makes the load fail with its path.
class NodeFinder {
public:
    explicit NodeFinder(const char* file) : m_file(file) {}

    // A null parent simply gives null, which lets lookups be chained without tests in between. A
    // node of the right name but the wrong type counts as missing. The path serves the error
    // message only.
    template <class T> T* child(Node* parent, const std::string& parentPath, const std::string& name)
    {
        T* found = parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
        return note(found, parentPath + "/" + name);
    }
    template <class T> T* tagged(Node* parent, const std::string& parentPath, int tag)
    {
        T* found = parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
        return note(found, parentPath + "/" + std::to_string(tag));
    }
    // For nodes whose place in the tree is not fixed. The search ends at the first node of that
    // name, so one of another type found earlier makes the lookup fail.
    template <class T> T* below(Node* root, const std::string& name)
    {
        return note(dynamic_cast<T*>(seek(root, name)), name);
    }
    bool ok() const { return m_missing.empty(); }
    std::string error() const { return "screen file " + m_file + " has no node " + m_missing; }

private:
    // Only the first gap is kept, because it is the cause of those that follow: without panel 6000
    // the children looked up in it are null as well, and the message still names
    // "cityinfo_node/6000".
    template <class T> T* note(T* found, const std::string& path)
    {
        if (!found && m_missing.empty())
            m_missing = path;
        return found;
    }
    // Tests the direct children before going deeper, so a near node wins over a nested one of the
    // same name. The starting node's own name is not compared.
    static Node* seek(Node* node, const std::string& name)
    {
        if (!node)
            return nullptr;
        if (Node* direct = node->getChildByName(name))
            return direct;
        for (Node* c : node->getChildren())
            if (Node* deep = seek(c, name))
                return deep;
        return nullptr;
    }

    std::string m_file;
    std::string m_missing;
};

// Adds the screen's handler to a turn list unless the same screen and handler are there already.
template <class... Args>
void addOnce(TurnListenerList<Args...>& list, CMainUI* screen, void (CMainUI::*method)(Args...))
{
    // The unique_ptr deletes the delegate when an equal one is already listed; release hands it to
    // the list only when it is added.
    std::unique_ptr<galehold::IDelegate<Args...>> delegate(galehold::newDelegate(screen, method));
    if (!list.contains(delegate.get()))
        list.add(delegate.release());
}

} // namespace

CMainUI::CMainUI() = default;

// The shared pointers are cleared only if they still mean this screen, so another one that has
// taken over is left alone. The records listener captures this and must go before the object does.
CMainUI::~CMainUI()
{
    if (s_instance == this)
        s_instance = nullptr;
    if (worlddesk::desk() == this)
        worlddesk::setDesk(nullptr);
    records::removeChangeListener(m_recordsListener);
}

CMainUI* CMainUI::getInstance()
{
    return screenSingleton(
        s_instance, [] { return new (std::nothrow) CMainUI(); },
        [](CMainUI* screen) {
            if (!screen->init())
                return false;
            // Done after init has succeeded, so the desk is never set to a screen that failed to
            // load.
            worlddesk::setDesk(screen);
            return true;
        });
}

// Returns null when no screen is up and, unlike getInstance, never builds one.
CMainUI* CMainUI::existing()
{
    return s_instance;
}

const std::string& CMainUI::loadError()
{
    return s_loadError;
}

void CMainUI::setScreenFileForTests(const std::string& name)
{
    s_screenFile = name;
}

const char* CMainUI::languageText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

CCamp* CMainUI::playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// Null without a player camp; init passes it to the city scene in that state too.
CCity* CMainUI::playerCapital()
{
    CCamp* camp = playerCamp();
    return camp ? camp->getCapital() : nullptr;
}

// The order matters: nodes are found before they are bound, and the viewport exists before the
// city scene is built in it. Any failure before addChild leaves the screen without its tree and
// returns false.
bool CMainUI::init()
{
    if (!Layer::init())
        return false;
    m_openPanel = nullptr;
    m_cityMusicId = -1;
    m_cityMusicSeason = 4;
    // The screen starts hidden and has to be shown by whoever opens it.
    setVisible(false);
    char path[512];
    if (s_screenFile.empty())
        layerFilePath(kScreenFile, path, sizeof path);
    else
        formatText(path, sizeof path, "%s", s_screenFile.c_str());
    Node* root = CSLoader::createNode(path);
    if (!root) {
        s_loadError = std::string("screen file ") + path + " cannot be loaded";
        logWarning("main screen: %s", s_loadError.c_str());
        return false;
    }
    // Checked before the root is attached, so an incomplete tree never becomes part of the screen.
    if (!findNodes(root, path)) {
        logWarning("main screen: %s", s_loadError.c_str());
        return false;
    }
    s_loadError.clear();
    addChild(root, 1);
    applyExtensionStyles(root);
    buildSceneViewport();
    root->setTag(0);
    bindControls();
    registerTurnListeners();
    // The listener only raises a flag, which keeps the work out of the code that is changing the
    // records.
    m_recordsListener = records::addChangeListener([this] { m_recordsChanged = true; });
    mainscreen::cityScene().buildScene(m_viewport->getContainer(), playerCapital());
    // A touch-enabled layout of window size catches presses before they reach the controls
    // beneath. The screen starts with input blocked.
    m_inputBlocker = ui::Layout::create();
    m_inputBlocker->setContentSize(Director::getInstance()->getWinSize());
    m_inputBlocker->setTouchEnabled(true);
    addChild(m_inputBlocker, kInputBlockerZ);
    setInputBlocked(true);
    // These three children were looked up in findNodes for this purpose, so none of them is null
    // here.
    for (int tag : {1, 3, 2})
        fitChildrenToWindow(root->getChildByTag(tag));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kEffectSheet);
    m_rulerScreens = std::make_unique<RulerScreens>(*this);
    return true;
}

// Looks up all nodes first and judges the result once at the end. Until the ok() test any pointer
// may be null, so nothing may be dereferenced above it.
bool CMainUI::findNodes(Node* root, const char* path)
{
    NodeFinder find(path);
    m_funcNode = find.below<Node>(root, "func_node");
    m_cityInfo = find.below<Node>(root, "cityinfo_node");
    m_cityPanel = find.tagged<Node>(m_cityInfo, "cityinfo_node", kCityPanelTag);
    Node* second = find.tagged<Node>(m_cityInfo, "cityinfo_node", kSecondPanelTag);
    const std::string panel = "cityinfo_node/6000";
    m_satrapIcon = find.child<ui::ImageView>(m_cityPanel, panel, "satrapIcon");
    Node* flagNode = find.child<Node>(m_cityPanel, panel, "CampFlag");
    m_buttons.emplace_back("Button_detail_res", find.child<ui::Button>(m_cityPanel, panel, "Button_detail_res"));
    m_resourceNode = find.child<ui::ImageView>(m_cityPanel, panel, "otherResNode");
    // These texts are children of the fold-out, not of the panel, so hiding the fold-out hides
    // them with it.
    for (const char* name : kResourceTexts)
        m_texts.emplace_back(name, find.child<ui::Text>(m_resourceNode, panel + "/otherResNode", name));
    for (const char* name : kPanelTexts)
        m_texts.emplace_back(name, find.child<ui::Text>(m_cityPanel, panel, name));
    for (const InfoButton& b : kInfoButtons)
        m_buttons.emplace_back(b.name, find.child<ui::Button>(m_cityInfo, "cityinfo_node", b.name));
    m_buttons.emplace_back("prosper_btn", find.child<ui::Button>(m_cityPanel, panel, "prosper_btn"));
    Node* dynamic = find.child<Node>(m_cityInfo, "cityinfo_node", "Node_dynamicBtn");
    for (int i = 0; i < kDynamicCount; ++i)
        m_dynamic[i].button = find.tagged<ui::Button>(dynamic, "cityinfo_node/Node_dynamicBtn", kDynamicFirstTag + i);
    // Each of the nine buttons sits in a holder of its own: the holder carries the distinguishing
    // tag, and the button inside it has tag 0.
    for (int i = 0; i < 9; ++i) {
        Node* holder = find.tagged<Node>(m_funcNode, "func_node", kFirstFunctionTag + i);
        m_functionButtons[i] = find.tagged<ui::Button>(holder, "func_node/" + std::to_string(kFirstFunctionTag + i), 0);
    }
    m_turnNode = find.child<Node>(m_funcNode, "func_node", "maincity_turnbase");
    Node* turnButton = find.child<ui::Button>(m_turnNode, "func_node/maincity_turnbase", "turnbased");
    m_year = find.child<ui::Text>(turnButton, "func_node/maincity_turnbase/turnbased", "year");
    Node* zoomNode = find.below<Node>(root, "Node_Zoom");
    m_zoom = find.child<ui::CheckBox>(zoomNode, "Node_Zoom", "zoom");
    auto* wide = find.tagged<ui::Button>(m_cityInfo, "cityinfo_node", kWideButtonTag);
    auto* tipLayout = find.tagged<ui::Layout>(root, "root", kTipLayoutTag);
    m_tipImage = find.tagged<ui::ImageView>(tipLayout, "root/789", kTipImageTag);
    // The results are dropped on purpose: the lookups only make the load fail if one of the
    // children init fits to the window is absent.
    for (int tag : {1, 2, 3})
        find.tagged<Node>(root, "root", tag);
    if (!find.ok()) {
        s_loadError = find.error();
        return false;
    }
    m_cityPanel->setVisible(true);
    second->setVisible(false);
    m_satrapPortrait = Sprite::create();
    m_satrapIcon->addChild(m_satrapPortrait);
    m_campFlag = CCampFlagIcon::create();
    flagNode->addChild(m_campFlag);
    m_resourceNode->setVisible(false);
    applyButtonStyle(button("Button_detail_res"), kDetailButtonStyle);
    // Second names for two of the dynamic buttons, not further nodes; hiding the dynamic button
    // hides the same widget.
    m_appointment = m_dynamic[3].button;
    m_treasure = m_dynamic[5].button;
    wide->ignoreContentAdaptWithSize(true);
    return true;
}

// Lays a scroll view over the window whose content keeps the 1920 by 1080 proportions and covers
// the window completely.
void CMainUI::buildSceneViewport()
{
    const Size win = Director::getInstance()->getWinSize();
    m_viewport = extension::ScrollView::create(win, nullptr);
    // The larger ratio is taken so no edge stays empty. A 2560 by 1080 window gives 1.333 and 1,
    // so the content becomes 2560 by 1440 and scrolls up and down; the smaller ratio would leave
    // bars at the sides.
    const float s = std::max(win.width / kDesignW, win.height / kDesignH);
    m_viewport->setContentSize(Size(kDesignW * s, kDesignH * s));
    m_viewport->setDirection(extension::ScrollView::Direction::BOTH);
    m_viewport->setAnchorPoint(Vec2(0, 0));
    addChild(m_viewport, 0);
    m_viewport->setTouchEnabled(true);
    // Without bouncing, a drag cannot pull the content past its edge and bare the background.
    m_viewport->setBounceable(false);
}

// Runs after findNodes, whose pointers it uses directly. Besides the handlers it sets the starting
// state: empty texts, hidden dynamic buttons and the hidden rows of kInfoButtons.
void CMainUI::bindControls()
{
    // A name that is not among the collected buttons is skipped silently, so a misspelt one shows
    // up only as a button that does not react.
    const auto bind = [this](const char* name, std::function<void(Ref*)> handler) {
        if (ui::Button* b = button(name))
            b->addClickEventListener(std::move(handler));
    };
    // Turns a member function into a listener that calls it on this screen.
    const auto handler = [this](void (CMainUI::*method)(Ref*)) {
        return [this, method](Ref* sender) { (this->*method)(sender); };
    };
    m_satrapIcon->addClickEventListener(handler(&CMainUI::onSatrapIcon));
    bind("camp_button", handler(&CMainUI::onCampButton));
    bind("Button_detail_res", handler(&CMainUI::onResourceDetailButton));
    bind("petition0", handler(&CMainUI::onPetitionButton));
    bind("shijian", handler(&CMainUI::onEventsButton));
    bind("edit", handler(&CMainUI::onSystemButton));
    bind("prosper_btn", handler(&CMainUI::onUpgradeButton));
    bind("qingbao", handler(&CMainUI::onInformationButton));
    bind("mapbutton", handler(&CMainUI::onMapButton));
    bind("camp_item", handler(&CMainUI::onCampItemButton));
    bind("outcity", handler(&CMainUI::onOutCityButton));
    bind("taptap_btn", [](Ref*) { CPlatformSdk::getInstance()->reportMilestone(0); });
    bind("huodong", handler(&CMainUI::onActivitiesButton));
    for (const char* empty : {"yueka", "qiandao", "youjian"})
        bind(empty, [](Ref*) {});
    bind("detailed", [this](Ref* sender) { onDetailedButton(sender); });
    bind("taskdetailed_0_1", [this](Ref* sender) { onTaskDetailButton(sender); });
    // The dynamic buttons start hidden with their new flag at 1 and share one handler, which
    // receives the pressed button as sender.
    for (DynamicButton& d : m_dynamic) {
        d.button->addClickEventListener([this](Ref* sender) { onDynamicButton(sender); });
        d.button->setVisible(false);
        d.newFlag = 1;
    }
    // Clears the sample texts of the screen file so they are not seen before real values are
    // filled in.
    for (const auto& [name, text] : m_texts)
        text->setString("");
    // The first six function buttons share a handler; the remaining three get their own below.
    for (int i = 0; i < 6; ++i)
        m_functionButtons[i]->addClickEventListener([this](Ref* sender) { onFunctionButton(sender); });
    m_functionButtons[6]->addClickEventListener([](Ref*) {
        SoundManager::getInstance()->playUISound(0);
        openBaseFrameMenu(38, nullptr, 0);
    });
    m_functionButtons[7]->addClickEventListener([](Ref*) {});
    m_functionButtons[8]->addClickEventListener([](Ref*) {
        SoundManager::getInstance()->playUISound(0);
        openMapFrameMenu(35, nullptr, 0);
    });
    applyButtonStyle(m_functionButtons[2], kMapButtonStyle);
    m_functionButtons[2]->ignoreContentAdaptWithSize(true);
    // These are node tags, not indexes, hence the subtraction; the results must lie within the
    // nine function buttons.
    for (int tag : {297, 298, 296})
        m_functionButtons[tag - kFirstFunctionTag]->setVisible(false);
    for (const InfoButton& b : kInfoButtons)
        if (b.hidden)
            button(b.name)->setVisible(false);
    // Set after the hiding above, so these two are visible whatever the file or the loops left.
    button("edit")->setVisible(true);
    m_functionButtons[5]->setVisible(true);
    m_zoom->addEventListener([this](Ref* sender, ui::CheckBox::EventType) { onZoomToggle(sender); });
}

// The day's begin and end share one handler. As they are separate lists, addOnce does not take the
// second for a repeat.
void CMainUI::registerTurnListeners()
{
    CTurnBased* turn = CTurnBased::getInstance();
    addOnce(turn->playerTurnBeginListeners, this, &CMainUI::onPlayerTurnStart);
    addOnce(turn->playerTurnEndListeners, this, &CMainUI::onPlayerTurnEnd);
    addOnce(turn->computerTurnsBeginListeners, this, &CMainUI::onCampEvent);
    addOnce(turn->messageListeners, this, &CMainUI::onTextEvent);
    addOnce(turn->dayBeginListeners, this, &CMainUI::onOtherDateEvent);
    addOnce(turn->dayEndListeners, this, &CMainUI::onOtherDateEvent);
}

// Returns null for an unknown name, so callers with names not listed in the tables have to test
// the result.
ui::Text* CMainUI::panelText(const std::string& name) const
{
    for (const auto& [n, text] : m_texts)
        if (n == name)
            return text;
    return nullptr;
}

ui::Button* CMainUI::button(const std::string& name) const
{
    for (const auto& [n, b] : m_buttons)
        if (n == name)
            return b;
    return nullptr;
}

// Takes the holder's tag and not an index; a tag outside the nine gives null.
ui::Button* CMainUI::functionButton(int tag) const
{
    const int i = tag - kFirstFunctionTag;
    return i >= 0 && i < 9 ? m_functionButtons[i] : nullptr;
}

ui::Button* CMainUI::dynamicButton(int index) const
{
    return index >= 0 && index < kDynamicCount ? m_dynamic[index].button : nullptr;
}

// An index out of range reads as 0, the same as a button whose flag is cleared, and
// setDynamicNewFlag ignores such an index.
int CMainUI::dynamicNewFlag(int index) const
{
    return index >= 0 && index < kDynamicCount ? m_dynamic[index].newFlag : 0;
}

void CMainUI::setDynamicNewFlag(int index, int flag)
{
    if (index >= 0 && index < kDynamicCount)
        m_dynamic[index].newFlag = flag;
}

// One tip image serves all widgets of the screen, so showing a tip for one reuses the picture of
// the last.
void CMainUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipImage);
}

void CMainUI::onMouseLeave(Ref* widget, EventMouse*)
{
    hideWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipImage);
}

// Closes the open panel, or folds the resource box when no panel is open.
void CMainUI::onMouseRightUp(EventMouse*, int)
{
    if (!m_openPanel) {
        // The unfolded resources are the desk's own small box: Escape folds them as it closes any other.
        if (m_resourceNode->isVisible())
            onResourceDetailButton(nullptr);
        return;
    }
    SoundManager::getInstance()->playUISound(1);
    // The panel leaves the list of open screens while its pointer is still good, since removal
    // from its parent may free it. The pointer is cleared before the refresh, which therefore
    // already sees the screen without a panel.
    removeOpenScreen(m_openPanel);
    m_openPanel->removeFromParent();
    m_openPanel = nullptr;
    refreshForCity(m_currentCity);
}
