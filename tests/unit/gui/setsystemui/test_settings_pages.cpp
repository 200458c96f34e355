// The settings screen's difficulty page and its game and display page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/CCSpriteFrameCache.h"
#include "HeadlessDirector.h"
#include "../SettingsScreenFixture.h"
#include "SoundFiles.h"
#include "audio/include/AudioEngine.h"
#include "common/SoundManager.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/widgets/MySlider.h"
#include "gui/setsystemui/DifficultyOptions.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

using namespace cocos2d;
using cocos2d::experimental::AudioEngine;

namespace {

class SettingsDifficulty : public SettingsScreenTest {
protected:
    std::string shownValue(int option) { return screen->optionValueText(option)->getString(); }
    std::vector<int> levels()
    {
        return std::vector<int>(screen->working().gameOptions, screen->working().gameOptions + 30);
    }
};

struct PresetCase {
    int preset;
    int score;
};

TEST_F(SettingsDifficulty, EachPresetHasItsScore)
{
    const PresetCase cases[] = {{1, 43}, {2, 184}, {3, 268}, {4, 334}, {5, 521}};
    screen->showSettings(CSetSystemUI::kNewGameMask);
    for (const PresetCase& c : cases) {
        screen->onPresetClicked(screen->presetBox(c.preset + 1));
        EXPECT_EQ(screen->working().difficultyScore, c.score) << "preset " << c.preset;
        EXPECT_EQ(screen->scoreText()->getString(), std::to_string(c.score));
        EXPECT_TRUE(screen->presetBox(c.preset + 1)->isSelected());
        EXPECT_EQ(CSetSystemUI::getDifficultyItem(31), c.preset);
    }
}

TEST_F(SettingsDifficulty, PresetAndSliderShowTheSameValues)
{
    screen->showSettings(CSetSystemUI::kNewGameMask);
    screen->onPresetClicked(screen->presetBox(4));
    EXPECT_EQ(screen->working().gameOptions[0], 3);
    EXPECT_EQ(shownValue(1), "130");
    EXPECT_EQ(shownValue(2), "100");
    EXPECT_EQ(screen->optionSlider(18)->getStep(), 4);
    EXPECT_EQ(shownValue(18), "7");
    screen->onPresetClicked(screen->presetBox(2));
    screen->onOptionSliderChanged(screen->optionSlider(18), 4);
    EXPECT_EQ(shownValue(18), "7");
    screen->onOptionSliderChanged(screen->optionSlider(27), 0);
    EXPECT_EQ(shownValue(27), "0");
}

TEST_F(SettingsDifficulty, ASliderMakesACustomSelectionAndTheCustomBoxChangesNothing)
{
    screen->showSettings(CSetSystemUI::kNewGameMask);
    screen->onPresetClicked(screen->presetBox(3));
    const std::vector<int> before = levels();
    const int scoreBefore = screen->working().difficultyScore;
    screen->optionSlider(5)->setStep(4);
    screen->onOptionSliderChanged(screen->optionSlider(5), 4);
    EXPECT_EQ(screen->working().difficultyPreset, 6);
    EXPECT_TRUE(screen->presetBox(7)->isSelected());
    EXPECT_FALSE(screen->presetBox(3)->isSelected());
    std::vector<int> expected = before;
    expected[4] = 4;
    EXPECT_EQ(levels(), expected);
    const int weightChange = difficultyOption(5)->weights[4] - difficultyOption(5)->weights[before[4]];
    EXPECT_EQ(screen->working().difficultyScore, scoreBefore + weightChange);

    const int custom = screen->working().difficultyScore;
    screen->onPresetClicked(screen->presetBox(7));
    EXPECT_EQ(levels(), expected);
    EXPECT_EQ(screen->working().difficultyScore, custom);
    EXPECT_EQ(screen->optionSlider(5)->getStep(), 4);
}

TEST_F(SettingsDifficulty, ACustomSelectionComesBackBeforeTheNextNewGameAPresetOneDoesNot)
{
    screen->showSettings(CSetSystemUI::kNewGameMask);
    screen->onPresetClicked(screen->presetBox(4));
    screen->optionSlider(9)->setStep(1);
    screen->onOptionSliderChanged(screen->optionSlider(9), 1);
    const std::vector<int> custom = levels();
    const int score = screen->working().difficultyScore;
    screen->onClose(nullptr);

    screen->showSettings(CSetSystemUI::kNewGameMask);
    EXPECT_EQ(screen->working().difficultyPreset, 6);
    EXPECT_TRUE(screen->presetBox(7)->isSelected());
    EXPECT_EQ(levels(), custom);
    EXPECT_EQ(screen->optionSlider(9)->getStep(), 1);
    EXPECT_EQ(screen->working().difficultyScore, score);

    screen->onPresetClicked(screen->presetBox(5));
    screen->onClose(nullptr);
    screen->showSettings(CSetSystemUI::kNewGameMask);
    EXPECT_EQ(screen->working().difficultyPreset, 1);
    EXPECT_TRUE(screen->presetBox(2)->isSelected());
    EXPECT_EQ(screen->working().difficultyScore, 43);
}

TEST_F(SettingsDifficulty, InACampaignThePageShowsTheCampaignsLevelsAndRecordsNothing)
{
    CCampManager* camps = CCampManager::getInstance();
    camps->setSetting(kGameDifficulty, 2);
    int campaign[30];
    for (int k = 1; k <= 30; ++k) {
        campaign[k - 1] = k % 6;
        for (int i = 0; i < kGameSettingCount; ++i)
            if (std::string(kGameSettingNames[i]) == difficultyOption(k)->campaignKey)
                camps->setSetting(i, campaign[k - 1]);
    }
    for (int n = 1; n <= 31; ++n)
        CSetSystemUI::setDifficultyItem(n, static_cast<std::uint8_t>(n));
    CSetSystemUI::setDifficultyItem(32, 1);

    screen->showSettings(CSetSystemUI::kCampaignMask);
    EXPECT_EQ(CSetSystemUI::getDifficultyItem(32), 0);
    for (int n = 1; n <= 31; ++n)
        EXPECT_EQ(CSetSystemUI::getDifficultyItem(n), n) << "byte " << n;
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(screen->optionSlider(k)->getStep(), campaign[k - 1]) << "option " << k;
        EXPECT_EQ(shownValue(k), std::to_string(CSetSystemUI::optionLevelValue(k, campaign[k - 1])));
    }
    EXPECT_EQ(screen->working().difficultyScore, difficultyScoreOf(campaign));
}

class SettingsGamePage : public SettingsScreenTest {
protected:
    ui::CheckBox* box(int row, int tag)
    {
        return dynamic_cast<ui::CheckBox*>(screen->gameRow(row)->getChildByTag(tag));
    }
    void chooseMode(int index)
    {
        screen->onGameOptionClicked(box(1, 2));
        screen->chooseDisplayMode(index);
        screen->onDisplayModeOk();
    }
};

TEST_F(SettingsGamePage, TheCurrentModeAgainShowsNoApplyLayer)
{
    screen->showSettings(CSetSystemUI::kLaunchMask);
    screen->onGameOptionClicked(box(1, 2));
    EXPECT_TRUE(screen->isDisplayModeListOpen());
    EXPECT_EQ(screen->displayModeList()->getItemCount(), 3);
    EXPECT_TRUE(screen->displayModeList()->isIndexSelected(0));
    screen->chooseDisplayMode(0);
    screen->onDisplayModeOk();
    EXPECT_FALSE(screen->isDisplayModeListOpen());
    EXPECT_FALSE(screen->isApplyLayerShown());
    EXPECT_EQ(dynamic_cast<ui::Text*>(screen->gameRow(1)->getChildByTag(3))->getString(), "1280*720 " + text(7036));
}

TEST_F(SettingsGamePage, AnotherModeIsDroppedByCloseUnlessApplied)
{
    for (bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applied" : "not applied");
        theSetInfo() = SetInfo();
        theSetInfo().displayModeIndex = 0;
        screen->showSettings(CSetSystemUI::kLaunchMask);
        chooseMode(2);
        EXPECT_TRUE(screen->isApplyLayerShown());
        EXPECT_EQ(dynamic_cast<ui::Text*>(screen->gameRow(1)->getChildByTag(3))->getString(),
                  "1920*1080 " + text(7037));
        if (apply)
            screen->onApplyDisplayMode();
        screen->onClose(nullptr);
        EXPECT_EQ(theSetInfo().resolutionwidth, apply ? 1920 : 1280);
        EXPECT_EQ(theSetInfo().iswindowed, apply ? 0 : 1);
        EXPECT_EQ(fileExists(), apply);
        if (apply) {
            EXPECT_EQ(storedFile().resolutionwidth, 1920);
            EXPECT_EQ(storedFile().iswindowed, 0);
        }
    }
}

// The wheel over the open mode list is the list's: the page's options under it stayed put only while the
// pointer was off the list, and scrolled away behind it. Closed, the list gives the wheel back to the page.
TEST_F(SettingsGamePage, TheOpenModeListHoldsTheWheel)
{
    screen->showSettings(CSetSystemUI::kLaunchMask);
    Node* node = screen->gameRow(1);
    while (node != nullptr && dynamic_cast<ui::ScrollView*>(node) == nullptr)
        node = node->getParent();
    auto* options = static_cast<ui::ScrollView*>(node);
    ASSERT_NE(options, nullptr);
    ASSERT_GT(options->getInnerContainerSize().height, options->getContentSize().height) << "the page cannot scroll";
    screen->onGameOptionClicked(box(1, 2));
    ASSERT_TRUE(screen->isDisplayModeListOpen());
    CCommonCellList* list = screen->displayModeList();
    const Vec2 middle = list->convertToWorldSpace(Vec2(list->getContentSize().width / 2, list->getContentSize().height / 2));
    ASSERT_TRUE(options->hitTest(middle)) << "the list does not lie over the page";
    // From the top only one way of the wheel moves a view: the other is turned while the page has not moved.
    const float top = options->getInnerContainerPosition().y;
    auto turnBothWays = [&] {
        for (float notch : {1.f, -1.f}) {
            if (options->getInnerContainerPosition().y != top)
                return;
            EventMouse wheel(EventMouse::MouseEventType::MOUSE_SCROLL);
            wheel.setCursorPosition(middle.x, middle.y);
            wheel.setScrollData(0.f, notch);
            CMouseEventManager::getInstance()->onMouseScroll(&wheel);
            Director::getInstance()->mainLoop(0.1f);
        }
    };
    turnBothWays();
    EXPECT_EQ(options->getInnerContainerPosition().y, top) << "the page scrolled behind the open list";
    screen->onDisplayModeCancel();
    turnBothWays();
    EXPECT_NE(options->getInnerContainerPosition().y, top) << "the closed list still holds the wheel";
}

TEST_F(SettingsGamePage, RadioRowsStoreTheirValuesAndContentRowsFollowTheSwitch)
{
    screen->showSettings(CSetSystemUI::kLaunchMask);
    screen->onGameOptionClicked(box(4, 3));
    screen->onGameOptionClicked(box(13, 3));
    screen->onGameOptionClicked(box(11, 3));
    EXPECT_EQ(screen->working().tacticsEffect, 1);
    EXPECT_EQ(screen->working().functionMode, 2);
    EXPECT_EQ(screen->working().isAutoShowHelp, 0u);
    EXPECT_TRUE(box(13, 3)->isSelected());
    EXPECT_FALSE(box(13, 2)->isSelected());
    for (int tag = 2; tag <= 13; ++tag)
        EXPECT_FALSE(box(12, tag)->isEnabled());
    EXPECT_FALSE(screen->gameRow(14)->isVisible());
    screen->onConfirm(nullptr);
    EXPECT_EQ(theSetInfo().functionMode, 2);

    for (bool on : {false, true}) {
        CCampManager::getInstance()->dlcinfo = 0;
        CCampManager::getInstance()->setDlcBit(4, on);
        screen->showSettings(CSetSystemUI::kLaunchMask);
        for (int row : {381, 382, 383})
            for (int tag : {2, 3})
                EXPECT_EQ(box(row, tag)->isEnabled(), on) << "row " << row << " box " << tag;
        screen->onClose(nullptr);
    }
}

TEST_F(SettingsGamePage, HoveringDescribesTheRowAndRow380LeavesTheText)
{
    screen->showSettings(CSetSystemUI::kLaunchMask);
    ASSERT_NE(screen->descriptionBox(), nullptr);
    EXPECT_FALSE(screen->descriptionBox()->isVisible()) << "an empty description box is drawn";
    screen->onMouseEnter(box(4, 2), nullptr);
    EXPECT_EQ(screen->descriptionText()->getString(), text(7057));
    EXPECT_TRUE(screen->descriptionBox()->isVisible());
    screen->onMouseEnter(box(380, 2), nullptr);
    EXPECT_EQ(screen->descriptionText()->getString(), text(7057));
    screen->onMouseEnter(screen->frameButton(3), nullptr);
    EXPECT_EQ(screen->descriptionText()->getString(), text(7057));
}

TEST_F(SettingsGamePage, TheOptionListsScrollMarksStandBesideEveryRowNotOverItsBoxes)
{
    screen->showSettings(CSetSystemUI::kLaunchMask);
    auto* options = dynamic_cast<ui::ScrollView*>(screen->page(2)->getChildByTag(0));
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->getBottomArrow(), nullptr);
    auto rightEdge = [](const Node* node) {
        const Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(Vec2(box.getMaxX(), box.getMidY())).x;
    };
    float controlsEnd = 0.f;
    for (const Node* row : screen->gameRow(1)->getParent()->getChildren())
        if (row->isVisible())
            for (const Node* control : row->getChildren())
                if (control->isVisible())
                    controlsEnd = std::max(controlsEnd, rightEdge(control));
    const Node* arrows[] = {options->getTopArrow(), options->getBottomArrow()};
    for (const Node* arrow : arrows) {
        const Node* mark = arrow->getChildByTag(99);
        const float halfWidth = mark ? mark->getBoundingBox().size.width / 2 : 0.f;
        const float x = arrow->getParent()->convertToWorldSpace(arrow->getPosition()).x;
        EXPECT_GT(x - halfWidth, controlsEnd) << "a scroll mark over a row's boxes or names";
        EXPECT_LT(x + halfWidth, rightEdge(options)) << "a scroll mark beyond the list";
    }
}

TEST_F(SettingsGamePage, TheLanguageBoxesNameTheFilterCodesInOrderAndKeepTheBoxesSizeWhileDisabled)
{
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
    screen->showSettings(CSetSystemUI::kLaunchMask);
    // Boxes 2 to 13 are the scenario filter's entries 1 to 12, whose codes run cn, tc, jp, en, ...: the fourth
    // is English (the row named other languages, and "English" stood first, on cn).
    auto* english = dynamic_cast<ui::Text*>(box(12, 5)->getChildByTag(1));
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->getString(), "English");
    // The language boxes are never enabled: drawn with a button's disabled picture they were twice a box's width.
    const Size box = this->box(1, 2)->getRendererBackground()->getContentSize();
    ASSERT_GT(box.width, 0.f);
    for (int tag = 2; tag <= 13; ++tag) {
        ui::CheckBox* language = this->box(12, tag);
        ASSERT_NE(language, nullptr) << tag;
        EXPECT_FALSE(language->isEnabled()) << tag;
        EXPECT_EQ(language->getRendererBackgroundDisabled()->getContentSize(), box) << tag;
    }
}

class SettingsMusic : public SettingsScreenTest {
protected:
    void SetUp() override
    {
        SettingsScreenTest::SetUp();
        AudioEngine::end();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        track = testing_sound::freshTestFolder() + "music.wav";
        testing_sound::writeBytes(track, testing_sound::makeWav(2.0));
    }
    void TearDown() override
    {
        SoundManager::getInstance()->stopMusic();
        SoundManager::getInstance()->setMusicVolume(100);
        AudioEngine::end();
        SettingsScreenTest::TearDown();
    }
    std::string track;
};

TEST_F(SettingsMusic, TheMusicSliderAtZeroPausesAtOnceAndCloseKeepsIt)
{
    SoundManager* sound = SoundManager::getInstance();
    const int id = sound->playMusic(track, true);
    ASSERT_GE(id, 0);
    screen->showSettings(CSetSystemUI::kLaunchMask);
    auto* slider = dynamic_cast<ui::Slider*>(screen->gameRow(8)->getChildByTag(2));
    slider->setPercent(0);
    screen->onVolumeChanged(slider, ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    EXPECT_FALSE(sound->isPlaying(id));
    EXPECT_EQ(dynamic_cast<ui::Text*>(screen->gameRow(8)->getChildByTag(3))->getString(), "0");
    screen->onClose(nullptr);
    EXPECT_EQ(theSetInfo().bgMusicVolume, 0);
    EXPECT_EQ(storedFile().bgMusicVolume, 0);
}

} // namespace
