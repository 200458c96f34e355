/*
 * Shows whether parent mode is on and switches it once the right code is entered. initScreen finds
 * the widgets, and refresh paints them from the play-time system, which playTime looks up anew for
 * each use. A switch takes several steps: onToggleClicked opens the code pad, the pad's callback
 * brings the code to onCodeEntered, and that toggles the system, answers through say and repaints.
 * The screen keeps no copy of the mode, so refresh has to follow a change.
 */
#include "gui/flow/CIndulgeModeUI.h"

#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "gui/dialogs/CPasswordInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/TabFrameMenus.h"
#include "litedataserver/CAntiAddictionSystem.h"
#include "platform/AddressLauncher.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {

CIndulgeModeUI* s_indulgeUI = nullptr;

// A tag counts among the children of one parent, so a number can serve twice: 10 is the close
// button in the panel and also the link inside row 17.
constexpr int kModeCloseTag = 10;
constexpr int kModeButtonTag = 20;
constexpr int kModeStateTag = 100;
constexpr int kModeMarkTag = 0;
constexpr int kModeStatusTag = 1000;
constexpr int kModeLinkRowTag = 17;
constexpr int kModeLinkTag = 10;
constexpr int kModeOnText = 71740;
constexpr int kModeOffText = 71741;
constexpr int kTurnOffText = 71746;
constexpr int kTurnOnText = 71745;
constexpr int kCodePromptText = 71747;
constexpr int kWrongCodeText = 71749;
constexpr int kMessageOkText = 71140;
constexpr int kMessageSpeaker = 3000;

// A missing text becomes an empty one, since a std::string must not be built from a null pointer.
const char* modeText(int id)
{
    const char* words = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
    return words ? words : "";
}

} // namespace

CIndulgeModeUI* CIndulgeModeUI::getInstance()
{
    return screenSingleton(
        s_indulgeUI, [] { return new (std::nothrow) CIndulgeModeUI(); },
        [](CIndulgeModeUI* screen) { return screen->initScreen(); });
}

void CIndulgeModeUI::destroyInstance()
{
    dropScreenSingleton(s_indulgeUI);
}

// Null stands both for no top layer and for a layer without a system, so callers have one pointer
// to test.
CAntiAddictionSystem* CIndulgeModeUI::playTime()
{
    CPublicLayer* layer = CPublicLayer::existing();
    return layer ? layer->playTimeSystem : nullptr;
}

bool CIndulgeModeUI::initScreen()
{
    if (!Layer::init())
        return false;
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (!nodes.complete())
        return false;
    m_root = nodes.root;
    m_backdrop = nodes.backdrop;
    m_panel = nodes.panel;
    fitBackdropAndPanel(m_backdrop, m_panel);
    m_close = frameChild<ui::Button>(m_panel, kModeCloseTag);
    Node* state = m_panel->getChildByTag(kModeStateTag);
    m_mark = frameChild<ui::ImageView>(state, kModeMarkTag);
    m_status = frameChild<ui::Text>(state, kModeStatusTag);
    m_modeButton = frameChild<ui::Button>(m_panel, kModeButtonTag);
    m_modeCaption = frameChild<ui::Text>(m_modeButton, 0);
    auto* link = frameChild<ui::Text>(m_panel->getChildByTag(kModeLinkRowTag), kModeLinkTag);
    // A widget missing from the layout ends the set-up before any listener is added. The other
    // methods rely on this and use the pointers unchecked.
    if (m_close == nullptr || m_mark == nullptr || m_status == nullptr || m_modeButton == nullptr ||
        m_modeCaption == nullptr || link == nullptr)
        return false;
    m_close->addClickEventListener([this](Ref* sender) { onCloseClicked(sender); });
    m_modeButton->addClickEventListener([this](Ref* sender) { onToggleClicked(sender); });
    // A text widget takes no touches by default, so without this the click listener would not be
    // called.
    link->setTouchEnabled(true);
    link->addClickEventListener([this](Ref* sender) { onRulesLinkClicked(sender); });
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CIndulgeModeUI::show()
{
    // The screen may have lost its parent since initScreen added it.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
    refresh();
}

// The status tells the present state and the button caption the opposite action: with the mode on
// they are texts 71740 and 71746, with it off 71741 and 71745.
void CIndulgeModeUI::refresh()
{
    CAntiAddictionSystem* system = playTime();
    const bool on = isParentModeOn(system);
    m_status->setString(modeText(on ? kModeOnText : kModeOffText));
    m_modeCaption->setString(modeText(on ? kTurnOffText : kTurnOnText));
    m_mark->setVisible(on);
    // With no play-time system there is nothing to switch.
    m_modeButton->setEnabled(system != nullptr);
    m_modeButton->setBright(system != nullptr);
}

// The click itself changes nothing. The mode changes later, when the pad hands a matching code to
// onCodeEntered, so the refresh below still paints the old state.
void CIndulgeModeUI::onToggleClicked(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    if (playTime() == nullptr)
        return;
    if (CPasswordInputdlgUI* pad = CPasswordInputdlgUI::getInstance()) {
        pad->codeCallback = [this](const std::string& code) { onCodeEntered(code); };
        pad->showCodePad(kCodePromptText);
    }
    refresh();
}

void CIndulgeModeUI::onCodeEntered(const std::string& code)
{
    // The pad answers later than the click, so the system is looked up and tested again.
    CAntiAddictionSystem* system = playTime();
    if (system == nullptr)
        return;
    // Read before the toggle, because the message names the action just taken: a mode that was on
    // gives 71746, the same text the button carried.
    const bool wasOn = isParentModeOn(system);
    if (!system->matchesParentCode(code)) {
        say(kWrongCodeText);
        return;
    }
    system->toggleParentMode();
    say(wasOn ? kTurnOffText : kTurnOnText);
    refresh();
}

void CIndulgeModeUI::say(int textId)
{
    // Kept before the box is looked up, so lastMessage is right even when no box can be shown.
    m_lastMessage = textId;
    CQueryMissionUI2* box = CQueryMissionUI2::getInstance();
    if (box == nullptr)
        return;
    box->setButtonTexts(0, 0, kMessageOkText);
    box->setSpeaker(kMessageSpeaker, 1);
    box->setText(modeText(textId));
    // The box is shared with other screens, so a delegate left by an earlier user is dropped
    // before it shows, and this screen's own is set afterwards.
    box->clearResultDelegate();
    box->show();
    box->setResultDelegate(galehold::newDelegate(this, &CIndulgeModeUI::onMessageAnswer));
}

// The message asks nothing, so whatever the answer, the box is just hidden.
void CIndulgeModeUI::onMessageAnswer(int)
{
    if (CQueryMissionUI2* box = CQueryMissionUI2::getInstance())
        box->hide();
}

void CIndulgeModeUI::onRulesLinkClicked(Ref*)
{
    openAddress(kRulesAddress);
}

void CIndulgeModeUI::onCloseClicked(Ref*)
{
    closeScreen(this);
    SoundManager::getInstance()->playUISound(1);
}

// A right click closes like the button. Null will do as the sender, because onCloseClicked does
// not read it.
void CIndulgeModeUI::onMouseRightUp(EventMouse*, int)
{
    onCloseClicked(nullptr);
}
