// The settings screen: tabs by mask, the working copy, confirm and close with their callbacks, the restart
// notice, the right button and the menu key, and the server page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../KeyPresses.h"
#include "../SettingsScreenFixture.h"
#include "common/InputDialogs.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/MySlider.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// The settings record's fields of the running campaign that a confirm could touch.
std::vector<int> campaignSettings()
{
    std::vector<int> values;
    for (int i = 0; i < kGameSettingCount; ++i)
        values.push_back(CCampManager::getInstance()->getSetting(i));
    return values;
}

// The box's lines, each wrapped line on its own; an empty line stands for the gap between two texts.
std::vector<std::string> messageLines(CQueryMissionUI2* box)
{
    std::vector<std::string> out;
    for (const auto& line : box->parts().message->lines().lines()) {
        out.emplace_back();
        for (const auto& piece : line)
            out.back() += piece.style.text;
    }
    return out;
}

std::string withoutBreaks(std::string text)
{
    std::erase(text, '\n');
    return text;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line;
    return all;
}

struct MaskCase {
    int mask;
    int currentTab;
    std::vector<int> shownTabs;
    bool locked;
};

class SettingsScreenOpening : public SettingsScreenTest {};

TEST_F(SettingsScreenOpening, EachMaskOffersItsTabsClosedUpInTabOrder)
{
    const MaskCase cases[] = {
        {CSetSystemUI::kNewGameMask, 1, {1, 2, 5, 6}, false},
        {CSetSystemUI::kLaunchMask, 2, {2, 6}, false},
        {CSetSystemUI::kCampaignMask, 2, {2, 5, 6}, true},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.mask);
        screen->showSettings(c.mask);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->tabMask(), c.mask);
        EXPECT_EQ(screen->currentTab(), c.currentTab);
        EXPECT_TRUE(screen->tabBox(c.currentTab)->isSelected());
        EXPECT_TRUE(screen->page(c.currentTab)->isVisible());
        for (std::size_t i = 0; i < c.shownTabs.size(); ++i) {
            ui::CheckBox* box = screen->tabBox(c.shownTabs[i]);
            EXPECT_TRUE(box->isVisible()) << "tab " << c.shownTabs[i];
            EXPECT_EQ(static_cast<int>(box->getPositionY()), screen->tabPosition(static_cast<int>(i)));
        }
        // The seventh box is hidden even where the mask offers it, after every selection.
        EXPECT_FALSE(screen->tabBox(7)->isVisible());
        for (int tab : c.shownTabs) {
            screen->selectTab(tab);
            EXPECT_FALSE(screen->tabBox(7)->isVisible());
        }
        for (int box = 2; box <= 6; ++box)
            EXPECT_EQ(screen->presetBox(box)->isEnabled(), !c.locked) << "preset box " << box;
        EXPECT_TRUE(screen->presetBox(7)->isEnabled());
        for (int k = 1; k <= 30; ++k)
            EXPECT_EQ(screen->optionSlider(k)->isEnabled(), !c.locked) << "option " << k;
        EXPECT_EQ(topOpenScreen()->screen, screen);
        screen->onClose(nullptr);
        EXPECT_FALSE(screen->isVisible());
    }
}

TEST_F(SettingsScreenOpening, InACampaignTheCustomBoxUnlocksThePresetsButAConfirmLeavesTheCampaignAlone)
{
    CCampManager::getInstance()->setSetting(kGameDifficulty, 3);
    const std::vector<int> before = campaignSettings();
    screen->showSettings(CSetSystemUI::kCampaignMask);
    screen->onPresetClicked(screen->presetBox(7));
    for (int box = 2; box <= 7; ++box)
        EXPECT_TRUE(screen->presetBox(box)->isEnabled()) << "preset box " << box;
    screen->onPresetClicked(screen->presetBox(5));
    screen->onConfirm(nullptr);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(campaignSettings(), before);
    EXPECT_EQ(theSetInfo().difficultyPreset, 4);
}

class SettingsScreenClosing : public SettingsScreenTest {};

TEST_F(SettingsScreenClosing, CloseKeepsOnlyTheLiveVolumes)
{
    screen->showSettings(CSetSystemUI::kNewGameMask);
    auto* music = dynamic_cast<ui::Slider*>(screen->gameRow(8)->getChildByTag(2));
    music->setPercent(30);
    screen->onVolumeChanged(music, ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    screen->onCampaignOptionClicked(dynamic_cast<ui::CheckBox*>(screen->campaignGroup(2)->getChildByTag(4)));
    EXPECT_EQ(screen->working().life, 3);
    screen->onClose(nullptr);
    EXPECT_EQ(theSetInfo().bgMusicVolume, 30);
    EXPECT_EQ(theSetInfo().life, 2);
    EXPECT_EQ(storedFile().bgMusicVolume, 30);
    EXPECT_EQ(storedFile().life, 2);
    // The next opening starts from the record: the changed rule is gone.
    screen->showSettings(CSetSystemUI::kNewGameMask);
    EXPECT_EQ(screen->working().life, 2);
    EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(screen->campaignGroup(2)->getChildByTag(3))->isSelected());
}

TEST_F(SettingsScreenClosing, CloseWithoutAVolumeChangeWritesNoFile)
{
    screen->showSettings(CSetSystemUI::kLaunchMask);
    screen->onClose(nullptr);
    EXPECT_FALSE(fileExists());
}

struct NoticeCase {
    const char* what;
    bool hardMode;
    bool language;
    std::string expected;
};

TEST_F(SettingsScreenClosing, ARestartNoticeKeepsTheScreenOpenUntilAnswered)
{
    const NoticeCase cases[] = {
        {"saving turned off", true, false, text(9122)},
        {"another language", false, true, text(9123)},
        {"both", true, true, text(9122) + "\n\n" + text(9123)},
    };
    ASSERT_FALSE(text(9122).empty());
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.what);
        theSetInfo() = SetInfo();
        int confirmed = 0;
        screen->showSettings(CSetSystemUI::kNewGameMask);
        screen->onConfirmCallback = [&confirmed] { ++confirmed; };
        if (c.hardMode)
            screen->onCampaignOptionClicked(dynamic_cast<ui::CheckBox*>(screen->campaignGroup(13)->getChildByTag(3)));
        if (c.language)
            screen->working().isLangId = 3;
        screen->onConfirm(screen->frameButton(3));
        CQueryMissionUI2* box = CQueryMissionUI2::getInstance();
        ASSERT_TRUE(box->isVisible());
        const std::vector<std::string> lines = messageLines(box);
        EXPECT_EQ(joined(lines), withoutBreaks(c.expected));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()), c.hardMode && c.language ? 1 : 0);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(confirmed, 0);
        EXPECT_EQ(theSetInfo().gameIsSave, 1);
        // Answer 0 keeps the screen open and the copy unsaved; the other answer confirms.
        box->pressAnswer(0);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_FALSE(box->isVisible());
        screen->onConfirm(nullptr);
        box->pressAnswer(2);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(theSetInfo().gameIsSave, c.hardMode ? 0 : 1);
        EXPECT_EQ(storedFile().isLangId, c.language ? 3 : -1);
    }
}

TEST_F(SettingsScreenClosing, ConfirmAndCloseRunTheirCallbackAndTellTheOpenerOnce)
{
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "close");
        std::filesystem::remove(platform.writable + kSetInfoFileName);
        std::vector<int> told;
        int confirmed = 0, cancelled = 0;
        screen->setOpenerDelegate(new galehold::CFunctionDelegate<int>([&told](int v) { told.push_back(v); }));
        screen->showSettings(CSetSystemUI::kNewGameMask);
        screen->onConfirmCallback = [&confirmed] { ++confirmed; };
        screen->onCancelCallback = [&cancelled] { ++cancelled; };
        confirm ? screen->onConfirm(nullptr) : screen->onClose(nullptr);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(told, (std::vector<int>{1, 0}));
        EXPECT_EQ(confirmed, confirm ? 1 : 0);
        EXPECT_EQ(cancelled, confirm ? 0 : 1);
        EXPECT_FALSE(screen->hasOpenerDelegate());
        EXPECT_FALSE(screen->onConfirmCallback);
        EXPECT_FALSE(screen->onCancelCallback);
        EXPECT_EQ(fileExists(), confirm);
    }
}

TEST_F(SettingsScreenClosing, ACallbackThatOpensTheScreenAgainKeepsWhatItSet)
{
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "close");
        std::vector<int> second;
        int secondConfirmed = 0;
        auto reopen = [&] {
            screen->setOpenerDelegate(new galehold::CFunctionDelegate<int>([&second](int v) { second.push_back(v); }));
            screen->showSettings(CSetSystemUI::kLaunchMask);
            screen->onConfirmCallback = [&secondConfirmed] { ++secondConfirmed; };
        };
        screen->showSettings(CSetSystemUI::kNewGameMask);
        screen->onConfirmCallback = confirm ? std::function<void()>(reopen) : nullptr;
        screen->onCancelCallback = confirm ? nullptr : std::function<void()>(reopen);
        confirm ? screen->onConfirm(nullptr) : screen->onClose(nullptr);
        ASSERT_TRUE(screen->isVisible());
        ASSERT_TRUE(screen->hasOpenerDelegate());
        ASSERT_TRUE(screen->onConfirmCallback);
        screen->onConfirm(nullptr);
        EXPECT_EQ(second, (std::vector<int>{1, 0}));
        EXPECT_EQ(secondConfirmed, 1);
    }
}

class SettingsScreenInput : public SettingsScreenTest {};

TEST_F(SettingsScreenInput, TheRightButtonClosesTheModeListFirstAndNothingUnderTheApplyLayer)
{
    screen->showSettings(CSetSystemUI::kLaunchMask);
    screen->onGameOptionClicked(dynamic_cast<ui::CheckBox*>(screen->gameRow(1)->getChildByTag(2)));
    ASSERT_TRUE(screen->isDisplayModeListOpen());
    screen->onMouseRightUp(nullptr, 1);
    EXPECT_FALSE(screen->isDisplayModeListOpen());
    EXPECT_TRUE(screen->isVisible());

    screen->onGameOptionClicked(dynamic_cast<ui::CheckBox*>(screen->gameRow(1)->getChildByTag(2)));
    screen->chooseDisplayMode(1);
    screen->onDisplayModeOk();
    ASSERT_TRUE(screen->isApplyLayerShown());
    screen->onMouseRightUp(nullptr, 1);
    EXPECT_TRUE(screen->isVisible());
    screen->onApplyDisplayMode();
    screen->onMouseRightUp(nullptr, 1);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(SettingsScreenInput, TheMenuKeyBindsWhileAKeyBoxWaitsAndClosesOtherwise)
{
    using keypresses::Key;
    screen->showSettings(4); // the key page alone: no opener offers it
    ASSERT_EQ(screen->currentTab(), 3);
    auto keyBox = [this](int row) { return dynamic_cast<ui::CheckBox*>(screen->keyRow(row)->getChildByTag(2)); };
    auto keyText = [this](int row) {
        return dynamic_cast<ui::Text*>(screen->keyRow(row)->getChildByTag(3))->getString();
    };

    screen->onKeyRowClicked(keyBox(3));
    keypresses::release(Key::KEY_B);
    EXPECT_EQ(screen->working().keyLeft, 125);
    EXPECT_EQ(keyText(3), "B");
    keypresses::release(Key::KEY_F1);
    EXPECT_EQ(screen->working().keyLeft, 125);
    EXPECT_EQ(keyText(3), "B");
    // Rows 7 and 8 wait but bind nothing.
    screen->onKeyRowClicked(keyBox(7));
    keypresses::release(Key::KEY_C);
    EXPECT_EQ(screen->working().keyConfirm, 10);

    screen->onKeyRowClicked(keyBox(1));
    EXPECT_FALSE(keyBox(3)->isSelected());
    EXPECT_TRUE(screen->isCapturingKey());
    keypresses::release(Key::KEY_ESCAPE);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->working().keyUp, 6);
    EXPECT_EQ(keyText(1), "ESC");

    // Off the key page the same key closes the screen through the public layer.
    screen->selectTab(2);
    EXPECT_FALSE(screen->isCapturingKey());
    keypresses::release(Key::KEY_ESCAPE);
    EXPECT_FALSE(screen->isVisible());

    // The defaults box puts every key back.
    screen->showSettings(4);
    screen->working().keyUp = 1;
    screen->onKeyRowClicked(keyBox(9));
    EXPECT_EQ(screen->working().keyUp, 146);
    EXPECT_EQ(screen->working().keyBack, 7);
}

struct KeyNameCase {
    int code;
    const char* name;
};

TEST(SettingsKeyNames, LettersArrowsAndTheUnnamed)
{
    const KeyNameCase cases[] = {{6, "ESC"},  {7, "BACKSPACE"}, {26, "LEFTARROW"}, {29, "DOWNARROW"}, {59, "SPACE"},
                                 {93, "A"},   {118, "Z"},       {124, "A"},        {149, "Z"},        {164, "ENTER"},
                                 {119, "-1"}, {150, "-1"},      {0, "-1"}};
    for (const KeyNameCase& c : cases)
        EXPECT_STREQ(CSetSystemUI::keyName(c.code), c.name) << c.code;
}

class SettingsServerPage : public SettingsScreenTest {
protected:
    void SetUp() override
    {
        SettingsScreenTest::SetUp();
        auto scripted = std::make_unique<CScriptedInputDialogs>();
        dialogs = scripted.get();
        setInputDialogRunner(std::move(scripted));
    }
    void TearDown() override
    {
        setInputDialogRunner(nullptr);
        SettingsScreenTest::TearDown();
    }
    CScriptedInputDialogs* dialogs = nullptr;
};

TEST_F(SettingsServerPage, TypedValuesReachTheRecordOnlyOnConfirm)
{
    screen->showSettings(64);
    EXPECT_EQ(screen->serverText(0)->getString(), "---");
    EXPECT_EQ(screen->serverText(1)->getString(), "---");
    // The box starts with the text the row shows.
    dialogs->push({CScriptedInputDialogs::Step::Action::kOk, "x", false});
    screen->onServerEdit(0);
    EXPECT_EQ(screen->serverText(0)->getString(), "---x");
    dialogs->push({CScriptedInputDialogs::Step::Action::kOk, "12345", true});
    screen->onServerEdit(1);
    EXPECT_EQ(screen->serverText(1)->getString(), "12345");
    EXPECT_EQ(theSetInfo().isPort, "");
    // A cancelled box leaves the row as it was.
    dialogs->push({CScriptedInputDialogs::Step::Action::kCancel, "999", true});
    screen->onServerEdit(1);
    EXPECT_EQ(screen->working().isPort, "12345");

    screen->onClose(nullptr);
    screen->showSettings(64);
    EXPECT_EQ(screen->serverText(1)->getString(), "---");
    dialogs->push({CScriptedInputDialogs::Step::Action::kOk, "12345", true});
    screen->onServerEdit(1);
    screen->onConfirm(nullptr);
    EXPECT_EQ(theSetInfo().isPort, "12345");
    EXPECT_EQ(theSetInfo().isIP, "");
    EXPECT_EQ(storedFile().isPort, "12345");
}

} // namespace
