/*
 * Builds the title menu from its layout file, wires its buttons and keeps two copies of one
 * picture scrolling behind them. The object is made by create(), which runs init(); refresh() must
 * follow to put it on the open-screen stack, clear the player's camp and choose between the
 * tutorial question and the notices. Button handlers mostly open other screens, while a new game
 * takes the menu off the stack before the section changes. The tools panel is built on first use,
 * kept by a reference of its own, and hidden or shown until closeToolsPanel() drops it.
 */
#include "launch/CLaunchUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/BgMusicConfigManager.h"
#include "common/GlobalNode.h"
#include "common/LanguageId.h"
#include "common/SoundManager.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "gui/editors/CEditorFaceUI.h"
#include "gui/editors/CEditorGeneralUI.h"
#include "gui/editors/CEditorItemUI.h"
#include "common/GuideMode.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/framework/WindowFit.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "gui/flow/CAchievementUI.h"
#include "gui/flow/CGameContactUI.h"
#include "gui/flow/CGameNoticeUI.h"
#include "gui/flow/CMusicAppreciationUI.h"
#include "gui/generals/COshmereListUI.h"
#include "gui/guide/CGuideSelUI.h"
#include "launch/CSection.h"
#include "common/SaveFileList.h"
#include "gui/dialogs/StartupDialogs.h"
#include "launch/TitleUser.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"

#include "audio/include/AudioEngine.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "platform/CCGLView.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

namespace {

using namespace cocos2d;

constexpr int kLoadButton = 0;
constexpr int kNewGameButton = 1;
constexpr int kSettingsButton = 3;
constexpr int kExitButton = 12;
constexpr int kToolsButton = 241;
constexpr int kAchievementButton = 2;
constexpr int kHeroRosterButton = 1020;
// Tags inside the tools panel, numbered apart from the title's buttons: 2 is the face editor there
// and the achievement button on the title.
constexpr int kGeneralEditorTool = 1;
constexpr int kFaceEditorTool = 2;
constexpr int kItemEditorTool = 3;
constexpr int kVietnamese = 27;
constexpr int kNoticesButton = 6;
constexpr int kContactButton = 7;
constexpr int kMusicButton = 9;
// The board opens by itself on the title's first showing in a run only.
bool s_noticesShownOnce = false;
// Buttons that stay hidden while the menu shows (the table of the title screen).
const int kHiddenButtons[] = {4, 5, 10, 11, 13, 14, 15, 16, 17, 18, 151, 1248, 483};
constexpr int kTutorialsButton = 8;

void confirmSound()
{
    SoundManager::getInstance()->playUISound(0);
}

} // namespace

CLaunchUI* CLaunchUI::create()
{
    auto* screen = new CLaunchUI();
    if (screen->init()) {
        // Handed to the autorelease pool only after init() succeeded, so the failing path can
        // delete it directly; the caller has to add or retain it to keep it.
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

ui::Button* CLaunchUI::button(int tag) const
{
    // Null when the panel is missing, when no child has the tag, or when that child is not a
    // button.
    return m_buttonPanel ? dynamic_cast<ui::Button*>(m_buttonPanel->getChildByTag(tag)) : nullptr;
}

bool CLaunchUI::init()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, "launch.csb");
    if (m_root != nullptr) {
        m_backgroundPanel = m_root->getChildByTag(kBackdropTag);
        m_buttonPanel = m_root->getChildByTag(kPanelTag);
    }
    if (m_buttonPanel != nullptr) {
        if (auto* version = dynamic_cast<ui::Text*>(m_buttonPanel->getChildByTag(100))) {
            char text[CPlatformSdk::kVersionTextSize];
            CPlatformSdk::getVersionText(text, sizeof text);
            version->setString(text);
        }
        if (Node* box = m_buttonPanel->getChildByTag(99))
            box->setVisible(false);
    }
    Size design;
    getDesignSize(design);
    // The layout numbers the two pictures 1 and 2; a missing one is stored as null, which the
    // scrolling code checks for.
    for (int i = 0; i < 2; ++i) {
        auto* picture =
            m_backgroundPanel ? dynamic_cast<ui::ImageView*>(m_backgroundPanel->getChildByTag(i + 1)) : nullptr;
        if (picture != nullptr) {
            picture->loadTexture(kBackground);
            // The sample picture is smaller than the design: it is stretched so the two wrap seamlessly.
            picture->ignoreContentAdaptWithSize(false);
            picture->setContentSize(design);
        }
        m_pictures[i] = picture;
    }
    resetBackground();
    bindButtons();
    // Stops all sound before playTitleMusic() below; the other way round it would silence the
    // title track.
    experimental::AudioEngine::stopAll();
    resetBackground();
    schedule([this](float dt) { scrollBackground(dt); }, kScrollSeconds, "scrollBackground");
    playTitleMusic();
    CGlobalNode::getInstance();
    if (m_buttonPanel != nullptr) {
        if (Node* node = m_buttonPanel->getChildByTag(101))
            node->setVisible(languageId() == kVietnamese);
    }
    if (m_backgroundPanel != nullptr)
        centerOnScreen(m_backgroundPanel, true);
    if (m_buttonPanel != nullptr)
        fitChildrenToWindow(m_buttonPanel);
    return true;
}

void CLaunchUI::bindButtons()
{
    if (m_buttonPanel == nullptr)
        return;
    // A tag without a button in the layout is skipped, so the remaining buttons still get their
    // handlers.
    auto bind = [this](int tag, const std::function<void(Ref*)>& handler) {
        if (ui::Button* b = button(tag))
            b->addClickEventListener(handler);
    };
    bind(kLoadButton, [this](Ref* sender) { onLoadGame(sender); });
    bind(kNewGameButton, [this](Ref* sender) { onNewGame(sender); });
    bind(kExitButton, [this](Ref* sender) { onExitGame(sender); });
    bind(kToolsButton, [this](Ref* sender) { onTools(sender); });
    bind(kSettingsButton, [this](Ref* sender) { onSettings(sender); });
    bind(kAchievementButton, [](Ref*) {
        confirmSound();
        if (CAchievementUI* page = CAchievementUI::getInstance())
            page->open();
    });
    bind(kNoticesButton, [](Ref*) {
        confirmSound();
        if (CGameNoticeUI* board = CGameNoticeUI::getInstance())
            board->show();
    });
    bind(kContactButton, [](Ref*) {
        confirmSound();
        if (CGameContactUI* contact = CGameContactUI::getInstance())
            contact->show();
    });
    bind(kMusicButton, [](Ref*) {
        confirmSound();
        if (CMusicAppreciationUI* gallery = CMusicAppreciationUI::getInstance())
            gallery->open();
    });
    bind(kHeroRosterButton, [](Ref*) {
        confirmSound();
        if (COshmereListUI* roster = COshmereListUI::getInstance())
            roster->show();
    });
    bind(kTutorialsButton, [](Ref*) {
        confirmSound();
        if (CGuideSelUI* selection = CGuideSelUI::getInstance())
            selection->show();
    });
    for (int tag : {11, 151})
        if (ui::Button* b = button(tag))
            b->setVisible(false);
}

void CLaunchUI::updateButtonVisibility()
{
    if (m_buttonPanel == nullptr)
        return;
    // This only hides: a button that is not in the table keeps the visibility it already had.
    for (int tag : kHiddenButtons)
        if (Node* node = m_buttonPanel->getChildByTag(tag))
            node->setVisible(false);
}

void CLaunchUI::playTitleMusic()
{
    SoundManager* sound = SoundManager::getInstance();
    sound->stopMusic();
    std::string track;
    CBgMusicConfigManager::getInstance()->getRandomMusic("gameStartBg", track);
    // The first track plays once; after it a new choice loops.
    sound->playMusic(track, false, [](int, const std::string&) {
        // Runs after the first track, perhaps when the title is already gone, so it captures
        // nothing and asks the singletons again.
        std::string next;
        CBgMusicConfigManager::getInstance()->getRandomMusic("gameStartBg", next);
        SoundManager::getInstance()->playMusic(next, true);
    });
}

void CLaunchUI::resetBackground()
{
    Size design;
    getDesignSize(design);
    for (int i = 0; i < 2; ++i) {
        if (m_pictures[i] == nullptr)
            continue;
        m_pictures[i]->stopAllActions();
        m_pictures[i]->setAnchorPoint(Vec2::ZERO);
        // The second picture waits one design width to the left: with a width of 1280 they start
        // at 0 and -1280.
        m_pictures[i]->setPosition(Vec2(i == 0 ? 0.f : -design.width, 0.f));
    }
}

void CLaunchUI::scrollBackground(float dt)
{
    if (m_pictures[0] == nullptr || m_pictures[1] == nullptr)
        return;
    GLView* view = Director::getInstance()->getOpenGLView();
    const unsigned long long inputs = view != nullptr ? view->getInputEventCount() : 0;
    // A change in the view's input count restarts the idle time; otherwise the step's time is
    // added to it. Without a view the count reads 0.
    if (inputs != m_inputsSeen) {
        m_inputsSeen = inputs;
        m_stillFor = 0.f;
    } else if (dt > 0.f) {
        m_stillFor += dt;
    }
    // While resting, the positions stay as they are and scrolling later resumes from them. The
    // input check comes first so that it keeps running during a rest.
    if (backgroundResting())
        return;
    Size design;
    getDesignSize(design);
    float x = m_pictures[0]->getPositionX() + kScrollStep;
    // With a width of 1280 and the step of 2, x climbs to 1280, where the second picture stands at
    // 0 and fills the view. The next step makes 1282, which is over the width, so x returns to 0
    // and the first picture takes the same place without a visible jump.
    if (x > design.width)
        x = 0.f;
    m_pictures[0]->setPositionX(x);
    m_pictures[1]->setPositionX(x - design.width);
}

void CLaunchUI::refresh()
{
    updateButtonVisibility();
    CPlatformSdk* platform = CPlatformSdk::getInstance();
    // No campaign runs at the title.
    CCampManager::getInstance()->setPlayerCamp(-1, false);
    setTitleUserId(platform->getUserId());
    pushOpenScreen(this, nullptr);
    guideMode = false;
    // A new player is asked about the tutorial instead of being shown the notices, so that two boxes never
    // stand one over the other and the title he comes back to from the tutorial is left clear.
    if (theSetInfo().guideLevel < 1 && listSaveFiles(platform->getWritablePath()).empty()) {
        // Marks the notices as shown too, so a later return to the title in this run does not open
        // the board by itself.
        s_noticesShownOnce = true;
        startupDialogs()->askTutorial();
    } else if (!s_noticesShownOnce) {
        s_noticesShownOnce = true;
        CGameNoticeUI::listenToNoticeReplies();
        // With no notice server in the settings no notice can ever come: the board would only stand empty
        // over the title. Its button still opens it.
        if (!theSetInfo().noticeServer.empty())
            if (CGameNoticeUI* board = CGameNoticeUI::getInstance())
                board->show();
    }
}

void CLaunchUI::onLoadGame(Ref*)
{
    confirmSound();
    openBaseFrameMenu(15, nullptr, 0);
}

void CLaunchUI::onNewGame(Ref*)
{
    setVisible(false);
    removeOpenScreen(this);
    CPublicLayer::getInstance()->moveToScene(nullptr);
    // The returned managers are not used; the calls make sure they exist before the stage
    // selection starts.
    CCityManager::getInstance();
    CItemManager::getInstance();
    CGeneralManager::getInstance();
    changeSection(CSection::kStageSelect);
    confirmSound();
}

void CLaunchUI::onSettings(Ref*)
{
    confirmSound();
    if (CSetSystemUI* settings = CSetSystemUI::getInstance()) {
        settings->showSettings(CSetSystemUI::kLaunchMask);
        settings->hideExtraButtons();
    }
}

void CLaunchUI::onExitGame(Ref*)
{
    confirmSound();
    // Answer 0 closes the box and 1 ends the director's main loop; another value changes nothing.
    startupDialogs()->askQuit([](int answer) {
        // The screen may be gone when the box answers; the answer needs nothing of it.
        if (answer == 0)
            startupDialogs()->closeQuit();
        else if (answer == 1)
            Director::getInstance()->end();
    });
}

void CLaunchUI::onExitAnswer(int answer)
{
    if (answer == 0)
        startupDialogs()->closeQuit();
    else if (answer == 1)
        Director::getInstance()->end();
}

void CLaunchUI::onTools(Ref*)
{
    // A tool only hides the panel, so it is shown again here without being pushed on the stack or
    // added to the public layer a second time.
    if (m_tools != nullptr) {
        m_tools->setVisible(true);
        return;
    }
    Node* panel = Node::create();
    Node* root = loadScreenLayout(panel, "qingbao_ui4.csb");
    if (root == nullptr) {
        log("title: the tools panel has no screen file");
        // m_tools is still null here, so the next click tries to load the panel again.
        return;
    }
    m_tools = panel;
    // This reference is paired with the release in closeToolsPanel(); the public layer holds its
    // own.
    m_tools->retain();
    fitBackdropAndPanel(root->getChildByTag(kBackdropTag), root->getChildByTag(kPanelTag));
    if (Node* frame = root->getChildByTag(kPanelTag)) {
        if (auto* close = dynamic_cast<ui::Button*>(frame->getChildByTag(10)))
            close->addClickEventListener([this](Ref* sender) { onCloseTools(sender); });
        // The general editor is the first tool, the face editor the second and the item editor the third.
        if (Node* tools = frame->getChildByTag(2))
            for (int tag = 1; tag <= 3; ++tag)
                if (auto* tool = dynamic_cast<ui::Button*>(tools->getChildByTag(tag)))
                    tool->addClickEventListener([this, tag](Ref*) { onToolButton(tag); });
    }
    m_tools->setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    pushOpenScreen(m_tools, this);
    CPublicLayer::getInstance()->addChild(m_tools);
}

void CLaunchUI::onToolButton(int tag)
{
    if (tag != kGeneralEditorTool && tag != kFaceEditorTool && tag != kItemEditorTool) {
        confirmSound();
        return;
    }
    // Hidden, not released: this handler runs inside the panel's own button.
    m_tools->setVisible(false);
    if (tag == kGeneralEditorTool) {
        CEditorGeneralUI::openFromLaunchMenu();
    } else if (tag == kItemEditorTool) {
        CEditorItemUI::openFromLaunchMenu();
    } else if (CEditorFaceUI* faces = CEditorFaceUI::getInstance()) {
        faces->show();
    }
}

void CLaunchUI::onCloseTools(Ref*)
{
    // With no panel open, the closing sound is skipped too.
    if (m_tools == nullptr)
        return;
    SoundManager::getInstance()->playUISound(1);
    closeToolsPanel();
}

void CLaunchUI::closeToolsPanel()
{
    if (m_tools == nullptr)
        return;
    // Leaving the parent drops the public layer's reference, and the one taken in onTools() keeps
    // the panel alive until release(). The null afterwards lets onTools() build a new panel and
    // makes a second call do nothing.
    removeOpenScreen(m_tools);
    m_tools->removeFromParent();
    m_tools->release();
    m_tools = nullptr;
}
