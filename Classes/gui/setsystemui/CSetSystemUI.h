#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"
#include "system/SetInfo.h"
#include "ui/UISlider.h"

namespace cocos2d {
namespace ui {
class Button;
class CheckBox;
class Layout;
class ScrollView;
class Text;
} // namespace ui
} // namespace cocos2d

class CCommonCellList;
class StandingKeyListener;
class MySlider;

// The settings screen: a framed window of up to seven tabbed pages that edits a working copy of the settings
// record. Confirm writes the copy to the record and the file; close keeps only the two live volumes. One
// screen, created on first use and kept hidden in the public layer between openings. The file reader and
// writer and the byte accessors act on the process-wide record and need no screen.
class CSetSystemUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kTabCount = 7;
    static constexpr int kNewGameMask = 115;
    static constexpr int kLaunchMask = 98;
    static constexpr int kCampaignMask = 114;

    // Lays "setinfo.json" of the writable folder over the current values; a missing, empty or damaged file
    // changes nothing.
    static void readConfig();
    // Replaces "setinfo.json" with the current values; a failed write keeps the old file and is logged.
    static void saveConfig();
    // Byte n (1 to 32) of the difficulty set; 0 for any other n.
    static int getDifficultyItem(int n);
    // Replaces byte n (1 to 32) of the difficulty set; any other n changes nothing.
    static void setDifficultyItem(int n, std::uint8_t value);

    // The screen, built on first use; null when its screen file cannot be loaded (a later call tries again).
    static CSetSystemUI* getInstance();
    // The screen when it was built, without building it.
    static CSetSystemUI* existingInstance();
    // The number shown for a level (0..5) of difficulty option 1..30; 0 outside.
    static int optionLevelValue(int option, int level);
    // The name shown for an engine key code; "-1" for a key that cannot be bound.
    static const char* keyName(int code);

    // Opens the screen with the tabs whose bits are set (bit k-1 = tab k), on the lowest of them.
    void showSettings(int mask);
    void hideExtraButtons();
    // The back-to-title, hand-over and quit buttons, each shown with what it does (the main screen's commands
    // and quit question); an empty action leaves its button hidden. The next showSettings hides them again.
    struct DeskButtons {
        std::function<void()> toTitle;
        std::function<void()> handOver;
        std::function<void()> quit;
    };
    void showDeskButtons(DeskButtons actions);
    // Confirm (button 3) and close (button 1343, the right button, the main screen); sender null when no
    // button was clicked.
    void onConfirm(cocos2d::Ref* sender);
    void onClose(cocos2d::Ref* sender);
    // True while the screen is shown on tab 3 and a key box waits for a key.
    bool isCapturingKey() const;
    void getLanguageNames(std::vector<std::string>& out) const;

    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // Run once when the screen closes by confirm, or any other way; each clears both.
    std::function<void()> onConfirmCallback;
    std::function<void()> onCancelCallback;
    // Told 1 on opening and 0 on closing, and dropped on closing; the screen owns it from here.
    void setOpenerDelegate(galehold::IDelegate1<int>* delegate) { m_opener.reset(delegate); }
    bool hasOpenerDelegate() const { return !m_opener.empty(); }

    // ---- the controls' handlers (public so that tests drive the screen as the player does)
    void onTabClicked(cocos2d::Ref* sender);
    void selectTab(int tab);
    void onCampaignOptionClicked(cocos2d::ui::CheckBox* box);
    void onGameOptionClicked(cocos2d::ui::CheckBox* box);
    void onVolumeChanged(cocos2d::ui::Slider* slider, cocos2d::ui::Slider::EventType event);
    void onSoundSliderChanged(cocos2d::ui::Slider* slider, cocos2d::ui::Slider::EventType event);
    void onSpeechModeClicked(cocos2d::ui::CheckBox* box);
    void onKeyRowClicked(cocos2d::ui::CheckBox* box);
    void onKeyReleased(int code);
    void onPresetClicked(cocos2d::ui::CheckBox* box);
    void onOptionSliderChanged(MySlider* slider, int level);
    void onServerEdit(int row);
    void onRestartNoticeAnswer(int answer);
    // The display-mode list of page 2.
    void openDisplayModeList();
    void chooseDisplayMode(int index);
    void onDisplayModeOk();
    void onDisplayModeCancel();
    void onApplyDisplayMode();

    // ---- the difficulty page
    void applyPreset();
    void setOptionToPreset(int option, int preset);
    void setOptionLevel(int option, int level);
    void showCampaignOption(int option, int level);
    void updateDifficultyScore();
    bool restoreStoredOptions();
    void showCampaignDifficulty();

    // ---- views for the openers and tests
    SetInfo& working() { return m_working; }
    int currentTab() const { return m_currentTab; }
    int tabMask() const { return m_tabMask; }
    int tabPosition(int index) const { return m_tabPositions[index]; }
    cocos2d::ui::CheckBox* tabBox(int tab) const;
    cocos2d::Node* page(int tab) const { return tab >= 1 && tab <= kTabCount ? m_pages[tab - 1] : nullptr; }
    cocos2d::ui::Button* frameButton(int tag) const;
    cocos2d::ui::Text* descriptionText() const { return m_descriptionText; }
    cocos2d::Node* descriptionBox() const { return m_descriptionBox; }
    // Page 1 radio group, page 2 row, page 3 key row, page 4 row by tag.
    cocos2d::Node* campaignGroup(int tag) const;
    cocos2d::Node* gameRow(int tag) const;
    cocos2d::Node* keyRow(int row) const;
    cocos2d::Node* soundRow(int row) const;
    cocos2d::ui::CheckBox* presetBox(int box) const;
    MySlider* optionSlider(int option) const;
    cocos2d::ui::Text* optionValueText(int option) const;
    cocos2d::ui::Text* scoreText() const;
    cocos2d::ui::Text* serverText(int row) const { return row == 0 || row == 1 ? m_serverTexts[row] : nullptr; }
    cocos2d::ui::Button* serverButton(int row) const { return row == 0 || row == 1 ? m_serverButtons[row] : nullptr; }
    CCommonCellList* displayModeList() const { return m_displayModeList; }
    int displayModeSelection() const { return m_displayModeSelection; }
    bool isDisplayModeListOpen() const;
    bool isApplyLayerShown() const;
    cocos2d::ui::CheckBox* waitingKeyBox() const { return m_waitingKeyBox; }

    // The default server address offered before any is stored.
    static constexpr const char* kDefaultServerAddress = "http://127.0.0.1:80/";

protected:
    CSetSystemUI();
    ~CSetSystemUI() override;

private:
    bool initScreen();
    void listenToKeys();
    bool findNodes(cocos2d::Node* root);
    void bindFrame();
    void bindPageControls();
    void bindCampaignPage();
    void bindGamePage();
    void bindKeyPage();
    void bindSoundPage();
    void bindDifficultyPage();
    void bindServerPage();
    void createOptionSliders();
    void refreshPages(int mask);
    void refreshCampaignPage();
    void refreshGamePage();
    void refreshServerTexts();
    void prepareDisplayModeList();
    void fillDisplayModeCell(cocos2d::Node* cell, int index);
    void closeDisplayModeList();
    void showDisplayModePopup(bool shown);
    void showDisplayModeText();
    void setVolumeLabel(cocos2d::Node* row, int value);
    void enableContentRows();
    void setDifficultyLocked(bool locked);
    void showPresetLabels(int preset, bool select);
    void showOptionRow(int option, int level);
    bool askRestartNotice();
    void finishClosing(bool confirmed, bool clicked);
    void describe(cocos2d::Node* control);
    void describeCampaignOption(cocos2d::Node* control);
    void describeGameOption(cocos2d::Node* control);
    void describeDifficultyOption(cocos2d::Node* control);
    void setDescription(int textId);
    void showDescription(const std::string& description);
    void afterControlClicked(cocos2d::Node* control);
    // Every bound control names its page (0 = page 1 ... 4 = page 5) for the description box.
    void markControlPage(cocos2d::Node* control, int pageIndex);
    int controlPage(const cocos2d::Node* control) const;

    std::vector<std::string> m_languageNames;
    cocos2d::Node* m_tabBar = nullptr;
    cocos2d::Node* m_pages[kTabCount] = {};
    int m_currentTab = 1;
    cocos2d::ui::Button* m_confirm = nullptr;
    cocos2d::ui::Button* m_close = nullptr;
    cocos2d::ui::Button* m_extraButtons[5] = {};
    DeskButtons m_deskButtons;
    cocos2d::ui::CheckBox* m_waitingKeyBox = nullptr;
    SetInfo m_working;
    galehold::COwnedDelegate<int> m_opener;
    int m_tabMask = -1;
    int m_displayModeSelection = -1;
    CCommonCellList* m_displayModeList = nullptr;
    cocos2d::Node* m_displayModeTemplate = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    int m_tabPositions[kTabCount] = {};
    cocos2d::ui::Text* m_versionText = nullptr;
    cocos2d::Node* m_descriptionBox = nullptr;
    cocos2d::ui::Text* m_descriptionText = nullptr;
    cocos2d::ui::Button* m_serverButtons[2] = {};
    cocos2d::ui::Text* m_serverTexts[2] = {};
    MySlider* m_optionSliders[SetInfo::kGameOptionCount] = {};
    StandingKeyListener* m_keyListener = nullptr;
    std::map<const cocos2d::Node*, int> m_controlPages;
};
