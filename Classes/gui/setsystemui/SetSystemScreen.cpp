// The settings screen's openings and closings: tabs by mask, the working copy, confirm with its restart
// notice, close, the right button and the description box.
#include "gui/setsystemui/CSetSystemUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/SoundManager.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/setsystemui/SettingsControls.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <cstdio>
#include <string>
#include <utility>

using namespace cocos2d;
using pagetext::text;

namespace {

// Opens the settings screen on the tabs a mask allows, gives the pages a working copy of the
// settings and decides at closing what is written back. showSettings picks the first tab, then
// refreshPages copies theSetInfo into m_working and redraws the pages. Confirming stores the whole
// copy, after a restart notice where one is due, while closing keeps just the volumes. Both end in
// finishClosing, which tells the opener and runs the matching callback. Hovers and clicks reach
// the description box through describe.
constexpr int kTitleButton = 0;
constexpr int kHandOverButton = 1;
constexpr int kQuitButton = 2;
constexpr int kPageTitleTag = 100;
constexpr int kFirstPageTitle = 7078;
constexpr int kDifficultyTitle = 71131;
constexpr int kHardModeNotice = 9122;
constexpr int kLanguageNotice = 9123;
constexpr int kNoticeSpeaker = 9000;
constexpr int kDifficultyTab = 5;

} // namespace

// The extra buttons are hidden here, so showDeskButtons has to be called after this, not before.
// The parent test lets a screen that is still attached be opened again without a second addChild.
void CSetSystemUI::showSettings(int mask)
{
    enableContentRows();
    for (ui::Button* button : m_extraButtons)
        if (button != nullptr)
            button->setVisible(false);
    m_opener.call(1);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    listenToKeys();
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    m_tabMask = mask;
    m_currentTab = 1;
    // The lowest set bit gives the opening tab: mask 20 has bits 2 and 4, so tab 3 opens. A mask
    // with none of the tab bits leaves tab 1.
    for (int bit = 0; bit < kTabCount; ++bit)
        if (mask & (1 << bit)) {
            m_currentTab = bit + 1;
            break;
        }
    // Offered tabs close up at the top, in tab order.
    int next = 0;
    for (int tab = 1; tab <= kTabCount; ++tab) {
        const bool offered = (mask & (1 << (tab - 1))) != 0;
        // With mask 20, tabs 3 and 5 take positions 0 and 1. m_tabPositions is read once for each
        // offered tab that has a box, so it needs an entry for each of them.
        if (ui::CheckBox* box = tabBox(tab)) {
            box->setVisible(offered);
            if (offered)
                box->setPositionY(static_cast<float>(m_tabPositions[next++]));
        }
        page(tab)->setVisible(false);
    }
    setDifficultyLocked(mask == kCampaignMask);
    selectTab(m_currentTab);
    refreshPages(mask);
    pushOpenScreen(this, this);
}

// Indices 3 and 4 are hidden here; showDeskButtons handles 0 to 2.
void CSetSystemUI::hideExtraButtons()
{
    for (int k : {3, 4})
        if (m_extraButtons[k] != nullptr)
            m_extraButtons[k]->setVisible(false);
}

void CSetSystemUI::showDeskButtons(DeskButtons actions)
{
    m_deskButtons = std::move(actions);
    // A button shows when its action is set. The tests read m_deskButtons because actions has been
    // moved from.
    const std::pair<int, bool> shown[] = {{kTitleButton, bool(m_deskButtons.toTitle)},
                                          {kHandOverButton, bool(m_deskButtons.handOver)},
                                          {kQuitButton, bool(m_deskButtons.quit)}};
    for (const auto& [k, visible] : shown)
        if (m_extraButtons[k] != nullptr)
            m_extraButtons[k]->setVisible(visible);
}

void CSetSystemUI::refreshPages(int mask)
{
    // This must come before the page refreshes, which draw from m_working, and it drops edits left
    // from an earlier visit.
    m_working = theSetInfo();
    refreshCampaignPage();
    refreshGamePage();
    if (mask == kNewGameMask) {
        // With the new-game mask, restored options just get their score updated; without them the
        // page starts from preset 1. Item 32 is set in both cases, before the score or the preset.
        const bool restored = restoreStoredOptions();
        setDifficultyItem(32, 1);
        if (restored) {
            updateDifficultyScore();
        } else {
            m_working.difficultyPreset = 1;
            applyPreset();
        }
    } else {
        showCampaignDifficulty();
    }
    // Titles run in tab order from 7078, so tab 3 gets 7078 + 3 - 1 = 7080; tab 5 has a text of
    // its own.
    for (int tab = 1; tab <= kTabCount; ++tab)
        if (auto* title = settingsText(page(tab), kPageTitleTag))
            title->setString(text(tab == kDifficultyTab ? kDifficultyTitle : kFirstPageTitle + tab - 1));
    refreshServerTexts();
}

void CSetSystemUI::selectTab(int tab)
{
    m_currentTab = tab;
    for (int k = 1; k <= kTabCount; ++k) {
        ui::CheckBox* box = tabBox(k);
        if (box == nullptr)
            continue;
        box->setSelected(k == tab);
        // The last tab's box is hidden even if the mask offers it, so showSettings has to set
        // visibility before it calls this. The page itself can still be shown.
        if (k == kTabCount)
            box->setVisible(false);
        applyWidgetStyle(box);
    }
    for (int k = 1; k <= kTabCount; ++k)
        page(k)->setVisible(k == tab);
    showDescription("");
}

void CSetSystemUI::showDescription(const std::string& description)
{
    // The text is set on each tab, but on tabs 3 and 6 the box stays hidden whatever it says.
    m_descriptionText->setString(description);
    // The box is there for a hovered setting's words: until one is hovered it is not drawn as a bare frame.
    if (m_descriptionBox != nullptr)
        m_descriptionBox->setVisible(!description.empty() && m_currentTab != 3 && m_currentTab != 6);
}

void CSetSystemUI::onTabClicked(Ref* sender)
{
    auto* box = dynamic_cast<Node*>(sender);
    if (box == nullptr)
        return;
    selectTab(box->getTag());
    SoundManager::getInstance()->playUISound(0);
}

bool CSetSystemUI::askRestartNotice()
{
    const SetInfo& stored = theSetInfo();
    // The notice is due when gameIsSave goes from nonzero to 0, not the other way round, or when
    // the language id differs. Returning true makes onConfirm stop, as the answer comes later
    // through the delegate.
    const bool hardMode = m_working.gameIsSave == 0 && stored.gameIsSave != 0;
    const bool language = m_working.isLangId != stored.isLangId;
    if (!hardMode && !language)
        return false;
    std::string message;
    if (hardMode && language)
        message = std::string(text(kHardModeNotice)) + "\n\n" + text(kLanguageNotice);
    else
        message = text(hardMode ? kHardModeNotice : kLanguageNotice);
    CQueryMissionUI2* box = CQueryMissionUI2::getInstance();
    if (box == nullptr)
        return true;
    box->setButtonTexts(0, 1026, 374);
    box->setSpeaker(kNoticeSpeaker, 1);
    box->setText(message.c_str());
    box->show();
    // The screen is looked up when the answer comes instead of being captured, so an answer that
    // finds no screen does nothing.
    box->setResultDelegate(new galehold::CFunctionDelegate<int>([](int answer) {
        if (CSetSystemUI* screen = existingInstance())
            screen->onRestartNoticeAnswer(answer);
    }));
    return true;
}

void CSetSystemUI::onRestartNoticeAnswer(int answer)
{
    if (CQueryMissionUI2* box = CQueryMissionUI2::getInstance())
        box->hide();
    // Answer 0 leaves the screen open with its edits still in m_working.
    if (answer == 0)
        return;
    // Storing the copy before onConfirm leaves askRestartNotice no difference to find, so closing
    // goes ahead; otherwise the notice would appear again. The nullptr sender means finishClosing
    // plays no sound.
    theSetInfo() = m_working;
    saveConfig();
    onConfirm(nullptr);
}

void CSetSystemUI::onConfirm(Ref* sender)
{
    if (askRestartNotice())
        return;
    theSetInfo() = m_working;
    saveConfig();
    finishClosing(true, sender != nullptr);
}

void CSetSystemUI::onClose(Ref* sender)
{
    SetInfo& stored = theSetInfo();
    // The sliders have already changed the sound, so the volumes are kept even though the other
    // edits are dropped. Nothing is saved when neither differs.
    if (m_working.bgMusicVolume != stored.bgMusicVolume || m_working.effectVolume != stored.effectVolume) {
        stored.bgMusicVolume = m_working.bgMusicVolume;
        stored.effectVolume = m_working.effectVolume;
        saveConfig();
    }
    finishClosing(false, sender != nullptr);
}

void CSetSystemUI::finishClosing(bool confirmed, bool clicked)
{
    // This answers the call(1) made in showSettings and must come before m_opener is reset.
    m_opener.call(0);
    setVisible(false);
    removeOpenScreen(this);
    if (clicked)
        SoundManager::getInstance()->playUISound(confirmed ? 0 : 1);
    // The members are emptied before the due callback runs: a callback that opens the screen again sets new
    // ones, which must survive, and a function object must not be replaced while it runs.
    std::function<void()> confirm = std::move(onConfirmCallback);
    std::function<void()> cancel = std::move(onCancelCallback);
    // A moved-from std::function may still hold something, so both members are cleared explicitly.
    onConfirmCallback = nullptr;
    onCancelCallback = nullptr;
    m_opener.reset();
    if (confirmed && confirm)
        confirm();
    if (!confirmed && cancel)
        cancel();
}

bool CSetSystemUI::isCapturingKey() const
{
    // The same test as at the top of onKeyReleased, so it stays true after a key is bound, as long
    // as that box is still the waiting one.
    return isVisible() && m_currentTab == 3 && m_waitingKeyBox != nullptr;
}

void CSetSystemUI::getLanguageNames(std::vector<std::string>& out) const
{
    // Appends to out, so names already in it stay in front.
    out.insert(out.end(), m_languageNames.begin(), m_languageNames.end());
}

void CSetSystemUI::onMouseRightUp(EventMouse*, int)
{
    // The right button goes one step back: it does nothing over the apply layer, closes the mode
    // list without taking the pick, and otherwise closes the screen. In that last case the sound
    // is played here and nullptr is passed, so finishClosing doesn't play it twice.
    if (m_currentTab == 2 && isApplyLayerShown())
        return;
    if (m_currentTab == 2 && isDisplayModeListOpen()) {
        closeDisplayModeList();
        return;
    }
    SoundManager::getInstance()->playUISound(1);
    onClose(nullptr);
}

void CSetSystemUI::onMouseEnter(Ref* widget, EventMouse*)
{
    describe(dynamic_cast<Node*>(widget));
}

void CSetSystemUI::describe(Node* control)
{
    if (control == nullptr || isApplyLayerShown())
        return;
    if (control == m_confirm || control == m_close)
        return;
    for (int tab = 1; tab <= 5; ++tab)
        if (control == tabBox(tab))
            return;
    // Page marks count from 0 and tabs from 1, and both must fit, so a control of another page is
    // ignored. On tab 3 the text is set although showDescription keeps the box hidden.
    const int pageIndex = controlPage(control);
    if (m_currentTab == 1 && pageIndex == 0)
        describeCampaignOption(control);
    else if (m_currentTab == 2 && pageIndex == 1 && !isDisplayModeListOpen())
        describeGameOption(control);
    else if (m_currentTab == 3 && pageIndex == 2)
        setDescription(7060);
    else if (m_currentTab == 4 && pageIndex == 3)
        setDescription(7070);
    else if (m_currentTab == 5 && pageIndex == 4)
        describeDifficultyOption(control);
}

void CSetSystemUI::setDescription(int textId)
{
    showDescription(text(textId));
}

void CSetSystemUI::afterControlClicked(Node* control)
{
    // Describing on a click as well shows the words even where no hover came before it.
    describe(control);
    SoundManager::getInstance()->playUISound(3);
}
