// The settings screen's creation, its file and the difficulty bytes beside the record.
#include "gui/setsystemui/CSetSystemUI.h"


#include "gui/framework/CPublicLayer.h"
#include "platform/FileIO.h"
#include "common/SoundManager.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StandingKeyListener.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/setsystemui/DisplayModes.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "gui/setsystemui/SettingsControls.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <string>

using namespace cocos2d;

namespace {

// 32 bytes of 8 bits make up the 256-bit difficulty set exactly, so a byte number from 1 to 32
// gives bit indexes 0 to 255 and nothing beyond.
constexpr int kDifficultyBytes = 32;
constexpr int kFrameTag = 1000;
constexpr int kClickPictureTag = 1233;
constexpr int kTabBarTag = 5;
// Page k, counted from 0, carries tag 6 + k, so tab 1 owns the node tagged 6 and tab 7 the one
// tagged 12.
constexpr int kFirstPageTag = 6;
constexpr int kConfirmTag = 3;
constexpr int kCloseTag = 1343;
constexpr int kHiddenButtonTag = 575;
constexpr int kDescriptionBoxTag = 1385;
constexpr int kDescriptionTextTag = 100;
// Title (main-screen command 807), hand-over (808), quit, and two spare buttons; see onExtraButton.
constexpr int kExtraButtonTags[5] = {4, 662, 660, 670, 671};
constexpr int kLogoStyle = 190;
constexpr int kChineseLogoStyle = 191;
constexpr int kSimplifiedChinese = 6;

CSetSystemUI* s_setSystemUI = nullptr;

std::string settingsPath()
{
    // The two parts are joined with nothing between them, so the writable path has to end with its
    // own separator.
    return CPlatformSdk::getInstance()->getWritablePath() + kSetInfoFileName;
}

} // namespace

void CSetSystemUI::readConfig()
{
    // The picture-folder names get their values here, file or not.
    CPlatformSdk::getInstance()->setPictureFolders();
    const std::string path = settingsPath();
    if (!fileExists(path))
        return;
    std::string text;
    // A nonzero result counts as a failed read: the function leaves before parsing, and the values
    // in memory stay as they were.
    if (readWholeFile(path, text) != 0)
        return;
    parseSetInfo(text, theSetInfo(), theSetInfoBeside(), path);
}

void CSetSystemUI::saveConfig()
{
    saveSettingsFile("CSetSystemUI::saveConfig");
}

int CSetSystemUI::getDifficultyItem(int n)
{
    // bitset's operator[] does no range check, so n is tested first; n = 0 would otherwise lead to
    // a negative bit index.
    if (n < 1 || n > kDifficultyBytes)
        return 0;
    const std::bitset<256>& bits = theSetInfoBeside().difficulty_items;
    int value = 0;
    // Bit 0 of each byte is stored first, so the loop runs from the highest bit down and shifts
    // left. For n = 3 the byte lies in bits 16 to 23; with only bits 16 and 18 set, value becomes
    // 1 at b = 2, 2 at b = 1 and 5 at b = 0.
    for (int b = 7; b >= 0; --b)
        value = value << 1 | (bits[8 * (n - 1) + b] ? 1 : 0);
    return value;
}

void CSetSystemUI::setDifficultyItem(int n, std::uint8_t value)
{
    if (n < 1 || n > kDifficultyBytes)
        return;
    std::bitset<256>& bits = theSetInfoBeside().difficulty_items;
    // Uses the same bit order as getDifficultyItem, so a value reads back unchanged. All eight
    // bits are written, zeros too: n = 2 with value 5 sets bits 8 and 10 and clears the other six
    // of 8 to 15. Only the set in memory changes here.
    for (int b = 0; b < 8; ++b)
        bits[8 * (n - 1) + b] = (value >> b) & 1;
}

CSetSystemUI::CSetSystemUI() = default;

CSetSystemUI::~CSetSystemUI()
{
    // The listener's release handler captures this screen, so it must not stay attached after the
    // screen is gone. The pointer is null when initScreen gave up before creating the listener.
    if (m_keyListener != nullptr)
        m_keyListener->releaseFrom(this);
}

void CSetSystemUI::listenToKeys()
{
    // A reset of the director drops every listener; the screen outlives it and registers again.
    if (m_keyListener != nullptr)
        m_keyListener->attachTo(this);
}

CSetSystemUI* CSetSystemUI::getInstance()
{
    return screenSingleton(
        s_setSystemUI, [] { return new (std::nothrow) CSetSystemUI(); },
        [](CSetSystemUI* screen) { return screen->initScreen(); });
}

CSetSystemUI* CSetSystemUI::existingInstance()
{
    return s_setSystemUI;
}

bool CSetSystemUI::initScreen()
{
    if (!Layer::init())
        return false;
    m_tabMask = -1;
    m_currentTab = 1;
    m_waitingKeyBox = nullptr;
    m_displayModeSelection = -1;
    buildDisplayModes();
    Node* root = loadScreenLayout(this, "setSystem.csb");
    // findNodes has to succeed before bindFrame runs, because bindFrame uses the panel, its frame
    // and the confirm and close buttons without checking them.
    if (root == nullptr || !findNodes(root))
        return false;
    bindFrame();
    bindPageControls();
    selectTab(1);
    refreshPages(kNewGameMask);
    m_keyListener = StandingKeyListener::createRetained();
    if (m_keyListener == nullptr)
        return false;
    // Presses do nothing; keys are acted on at release.
    m_keyListener->onKeyPressed = [](EventKeyboard::KeyCode, Event*) {};
    m_keyListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        // A release counts when it was delivered for this node or comes with no event at all; one
        // delivered for another target is ignored.
        if (event == nullptr || event->getCurrentTarget() == this)
            onKeyReleased(static_cast<int>(code));
    };
    listenToKeys();
    // The menu key must not close a screen while this one waits for the key to bind.
    CPublicLayer::setKeyBindingQuery([] {
        // The screen is looked up at each query instead of being captured, and through
        // existingInstance, so asking never builds it; with no screen the answer is false.
        const CSetSystemUI* settings = CSetSystemUI::existingInstance();
        return settings != nullptr && settings->isCapturingKey();
    });
    onConfirmCallback = nullptr;
    onCancelCallback = nullptr;
    // Hidden before it joins the public layer, so building the screen does not show it.
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    fitBackdropAndPanel(m_backdrop, m_panel);
    if (m_versionText != nullptr) {
        char version[CPlatformSdk::kVersionTextSize];
        CPlatformSdk::getVersionText(version, sizeof version);
        m_versionText->setString(version);
    }
    // The language labels are collected once: the scenario selection lists them too.
    if (Node* row = gameRow(12))
        forEachRadioBox(row, [this](ui::CheckBox* box) {
            auto* label = dynamic_cast<ui::Text*>(box->getChildByTag(1));
            // A box without a text label still adds an empty string, so each name's position in
            // the list keeps matching its box's place in the row.
            m_languageNames.push_back(label != nullptr ? label->getString() : std::string());
        });
    return true;
}

// Collects the nodes the other methods work on. The backdrop, panel, tab bar, all seven pages,
// confirm, close and the description text are required, and lacking one fails the build. The extra
// buttons, version text and server controls may stay null, so their users check them.
bool CSetSystemUI::findNodes(Node* root)
{
    m_backdrop = root->getChildByTag(kBackdropTag);
    m_panel = root->getChildByTag(kPanelTag);
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    Node* frame = m_panel->getChildByTag(kFrameTag);
    m_tabBar = frame != nullptr ? frame->getChildByTag(kTabBarTag) : nullptr;
    if (m_tabBar == nullptr)
        return false;
    for (int k = 0; k < kTabCount; ++k) {
        m_pages[k] = m_panel->getChildByTag(kFirstPageTag + k);
        if (m_pages[k] == nullptr)
            return false;
    }
    m_confirm = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kConfirmTag));
    m_close = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCloseTag));
    for (int k = 0; k < 5; ++k)
        m_extraButtons[k] = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kExtraButtonTags[k]));
    m_descriptionBox = m_panel->getChildByTag(kDescriptionBoxTag);
    m_descriptionText = settingsText(m_descriptionBox, kDescriptionTextTag);
    // page() counts from 1 and reads m_pages, so this and the server rows below must come after
    // the loop that fills the array.
    m_versionText = settingsText(page(6), 1);
    for (int row = 0; row < 2; ++row) {
        Node* node = page(7)->getChildByTag(row);
        m_serverButtons[row] = node != nullptr ? dynamic_cast<ui::Button*>(node->getChildByTag(0)) : nullptr;
        m_serverTexts[row] = settingsText(node, 1);
    }
    return m_confirm != nullptr && m_close != nullptr && m_descriptionText != nullptr;
}

void CSetSystemUI::bindFrame()
{
    Node* frame = m_panel->getChildByTag(kFrameTag);
    if (auto* picture = dynamic_cast<ui::ImageView*>(frame->getChildByTag(kClickPictureTag))) {
        // An image view takes no touches by default; without this the click listener below would
        // never fire.
        picture->setTouchEnabled(true);
        picture->ignoreContentAdaptWithSize(true);
        picture->addClickEventListener([](Ref*) { SoundManager::getInstance()->playUISound(0); });
    }
    applyPictureStyle(settingsChild(page(6), 0), CPlatformSdk::getInstance()->getLanguageId() == kSimplifiedChinese
                                                     ? kChineseLogoStyle
                                                     : kLogoStyle);
    for (int tab = 1; tab <= kTabCount; ++tab) {
        ui::CheckBox* box = tabBox(tab);
        if (box == nullptr)
            continue;
        box->addEventListener([this, box](Ref*, ui::CheckBox::EventType) { onTabClicked(box); });
        // Tab 1 goes into slot 0, cut to a whole number (412.5 is kept as 412). A tab missing from
        // the bar leaves its slot at 0. initScreen calls this before selectTab and refreshPages,
        // so the heights are those from before either has run.
        m_tabPositions[tab - 1] = static_cast<int>(box->getPositionY());
    }
    m_confirm->addClickEventListener([this](Ref* sender) { onConfirm(sender); });
    m_close->addClickEventListener([this](Ref* sender) { onClose(sender); });
    // The title, hand-over and quit buttons do what the main screen gave them when it showed them; button 671
    // only sounds and button 670 has no action at all.
    const std::function<void()>* actions[5] = {&m_deskButtons.toTitle, &m_deskButtons.handOver, &m_deskButtons.quit,
                                               nullptr, nullptr};
    // Index 3, button 670, is left out and so gets no listener; index 4 gets one with a null
    // action. Each listener copies the pointer out of the local array, which is gone by the time
    // of a click.
    for (int k : {0, 1, 2, 4})
        if (m_extraButtons[k] != nullptr)
            m_extraButtons[k]->addClickEventListener([action = actions[k]](Ref*) {
                SoundManager::getInstance()->playUISound(0);
                // The pointer leads to the member in m_deskButtons, so a click runs the action set
                // at that moment, not the one present at binding. The second test matters because
                // calling an empty std::function throws.
                if (action != nullptr && *action)
                    (*action)();
            });
    if (Node* hidden = m_panel->getChildByTag(kHiddenButtonTag))
        hidden->setVisible(false);
    for (int row = 0; row < 2; ++row)
        if (m_serverButtons[row] != nullptr)
            m_serverButtons[row]->addClickEventListener([this, row](Ref*) { onServerEdit(row); });
    if (m_serverTexts[0] != nullptr)
        m_serverTexts[0]->setString(kDefaultServerAddress);
    if (m_serverTexts[1] != nullptr)
        m_serverTexts[1]->setString("80");
}

void CSetSystemUI::bindPageControls()
{
    bindCampaignPage();
    bindGamePage();
    bindKeyPage();
    bindSoundPage();
    bindDifficultyPage();
}

ui::CheckBox* CSetSystemUI::tabBox(int tab) const
{
    // Tabs are tagged 1 to 7 in the bar; the result is null when the bar is not found yet, the tag
    // is absent or the node is no check box.
    return m_tabBar != nullptr ? dynamic_cast<ui::CheckBox*>(m_tabBar->getChildByTag(tab)) : nullptr;
}

ui::Button* CSetSystemUI::frameButton(int tag) const
{
    // Answers only for the confirm, close and five extra button tags; any other tag gives null, as
    // does an extra button the layout lacks.
    if (tag == kConfirmTag)
        return m_confirm;
    if (tag == kCloseTag)
        return m_close;
    for (int k = 0; k < 5; ++k)
        if (kExtraButtonTags[k] == tag)
            return m_extraButtons[k];
    return nullptr;
}

void CSetSystemUI::markControlPage(Node* control, int pageIndex)
{
    // Null is skipped, so a binder can pass the result of a lookup unchecked. Marking a control
    // again replaces its page.
    if (control != nullptr)
        m_controlPages[control] = pageIndex;
}

int CSetSystemUI::controlPage(const Node* control) const
{
    auto it = m_controlPages.find(control);
    // Page indexes start at 0, so an unmarked control needs -1 to differ from one on page 1.
    return it != m_controlPages.end() ? it->second : -1;
}
