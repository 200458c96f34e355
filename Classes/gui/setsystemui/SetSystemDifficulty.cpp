// Page 5 of the settings screen: the difficulty presets, the thirty option sliders and the score, recorded
// in the difficulty bytes beside the settings record before a new game.
#include "gui/setsystemui/CSetSystemUI.h"

#include "gui/widgets/MySlider.h"
#include "gui/setsystemui/DifficultyOptions.h"
#include "gui/setsystemui/SettingsControls.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <cstdio>
#include <cstring>

using namespace cocos2d;

namespace {

// Page 5 counted from 0, the form markControlPage is given; page() is given 5.
constexpr int kDifficultyPageIndex = 4;
constexpr int kPresetGroupTag = 1;
constexpr int kOptionListTag = 2;
constexpr int kScoreTag = 300;
constexpr int kNameTag = 1;
constexpr int kUnitTag = 3;
// Equal to kScoreTag without a clash: the score is looked up under the page, this text under an
// option's row.
constexpr int kValueTag = 300;
constexpr int kSliderTag = 10;
constexpr float kRowPitch = 120.f;
constexpr int kPresetText = 7044;
// While this byte is non-zero, updateDifficultyScore stores the page's choices in the difficulty
// bytes; at 0 it leaves them alone.
constexpr int kRecordingByte = 32;
constexpr int kPresetByte = 31;

void setNumber(ui::Text* t, int value)
{
    if (t == nullptr)
        return;
    // The longest int, -2147483648, takes 12 bytes with its end mark.
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    t->setString(number);
}

// The running campaign's level of an option, by the name the campaign keeps it under.
int campaignLevel(int option)
{
    const DifficultyOption* o = difficultyOption(option);
    // The campaign keeps its settings in its own order, so the option is matched by key and not by
    // number. An unknown option or a key without a match gives level 0.
    for (int i = 0; o != nullptr && i < kGameSettingCount; ++i)
        if (std::strcmp(kGameSettingNames[i], o->campaignKey) == 0)
            return CCampManager::getInstance()->getSetting(i);
    return 0;
}

} // namespace

ui::CheckBox* CSetSystemUI::presetBox(int box) const
{
    return radioBox(settingsChild(page(5), kPresetGroupTag), box);
}

MySlider* CSetSystemUI::optionSlider(int option) const
{
    // Null also stands for a row the page lacks, so callers test the result.
    return option >= 1 && option <= kDifficultyOptionCount ? m_optionSliders[option - 1] : nullptr;
}

ui::Text* CSetSystemUI::optionValueText(int option) const
{
    return settingsText(settingsChild(settingsChild(page(5), kOptionListTag), option), kValueTag);
}

ui::Text* CSetSystemUI::scoreText() const
{
    return settingsText(page(5), kScoreTag);
}

int CSetSystemUI::optionLevelValue(int option, int level)
{
    return difficultyLevelValue(option, level);
}

void CSetSystemUI::bindDifficultyPage()
{
    forEachRadioBox(settingsChild(page(5), kPresetGroupTag), [this](ui::CheckBox* box) {
        markControlPage(box, kDifficultyPageIndex);
        box->addEventListener([this, box](Ref*, ui::CheckBox::EventType) { onPresetClicked(box); });
    });
    createOptionSliders();
}

// Row 1 is the pattern for the layout: without it no slider is made, and its position and text
// columns serve the other rows. Run it once per page, since another call would add a second slider
// to each row.
void CSetSystemUI::createOptionSliders()
{
    Node* list = settingsChild(page(5), kOptionListTag);
    Node* first = settingsChild(list, 1);
    if (first == nullptr)
        return;
    const Vec2 origin = first->getPosition();
    Node* firstUnit = first->getChildByTag(kUnitTag);
    Node* firstValue = first->getChildByTag(kValueTag);
    const float unitX = firstUnit != nullptr ? firstUnit->getPositionX() : 0.f;
    const float valueX = firstValue != nullptr ? firstValue->getPositionX() : 0.f;
    int shown = 0;
    for (int k = 1; k <= kDifficultyOptionCount; ++k) {
        Node* row = settingsChild(list, k);
        if (row == nullptr)
            continue;
        MySlider* slider = MySlider::create(kDifficultyLevelCount);
        slider->setTag(kSliderTag);
        slider->setContentSize(Size(770.f, 35.f));
        slider->setAnchorPoint(Vec2(0.f, 0.5f));
        slider->setPosition(Vec2(-60.f, -50.f));
        // Set before the callback is attached, so this starting level does not pass through
        // onOptionSliderChanged and switch the preset to custom.
        slider->setStep(5);
        slider->setCallback([this](MySlider* s, int level) { onOptionSliderChanged(s, level); });
        markControlPage(slider, kDifficultyPageIndex);
        markControlPage(row, kDifficultyPageIndex);
        row->addChild(slider);
        // Stored before the visibility test, so a hidden option still has a slider and still
        // counts in the score.
        m_optionSliders[k - 1] = slider;
        // Hidden rows keep their place and take no step.
        if (!row->isVisible())
            continue;
        // The counter moves on for visible rows only. With row 3 hidden, row 4 is the third one
        // shown and sits 2 x 120 = 240 below row 1.
        row->setPosition(Vec2(origin.x, origin.y - kRowPitch * static_cast<float>(shown++)));
        if (Node* name = row->getChildByTag(kNameTag))
            name->setPosition(Vec2(-80.f, 0.f));
        if (Node* unit = row->getChildByTag(kUnitTag))
            unit->setPosition(Vec2(unitX, -50.f));
        if (Node* value = row->getChildByTag(kValueTag))
            value->setPosition(Vec2(valueX, -50.f));
    }
}

// Lock after the preset labels have been shown with select on, because showPresetLabels enables
// the boxes again.
void CSetSystemUI::setDifficultyLocked(bool locked)
{
    for (int box = 2; box <= 6; ++box)
        if (ui::CheckBox* b = presetBox(box)) {
            b->setEnabled(!locked);
            b->setTouchEnabled(!locked);
        }
    for (MySlider* slider : m_optionSliders)
        if (slider != nullptr) {
            slider->setEnabled(!locked);
            slider->setTouchEnabled(!locked);
        }
}

// Changes the display and leaves m_working alone; callers that mean a choice store the level
// themselves.
void CSetSystemUI::showOptionRow(int option, int level)
{
    if (MySlider* slider = optionSlider(option))
        slider->setStep(level);
    setNumber(optionValueText(option), difficultyLevelValue(option, level));
}

void CSetSystemUI::setOptionToPreset(int option, int preset)
{
    const DifficultyOption* o = difficultyOption(option);
    // The custom preset, 6, is refused here because presetLevels has just five entries.
    if (o == nullptr || preset < 1 || preset > kDifficultyPresetCount)
        return;
    // Option 18 at preset 3 reads presetLevels[2], level 4, which the row shows as 7 from table C.
    const int level = o->presetLevels[preset - 1];
    showOptionRow(option, level);
    m_working.gameOptions[option - 1] = level;
}

void CSetSystemUI::setOptionLevel(int option, int level)
{
    if (option < 1 || option > kDifficultyOptionCount)
        return;
    showOptionRow(option, level);
    m_working.gameOptions[option - 1] = level;
}

// Does not store the level in m_working.gameOptions, so looking at a running campaign leaves the
// chosen options as they were.
void CSetSystemUI::showCampaignOption(int option, int level)
{
    showOptionRow(option, level);
}

void CSetSystemUI::showPresetLabels(int preset, bool select)
{
    forEachRadioBox(settingsChild(page(5), kPresetGroupTag), [preset, select](ui::CheckBox* box) {
        // A box's tag is its preset plus 1: preset 1 has tag 2 and the custom preset tag 7. With
        // select off, the label styling is the one thing that changes, so a lock on the boxes
        // holds.
        const bool on = box->getTag() == preset + 1;
        if (select) {
            box->setSelected(on);
            box->setEnabled(true);
            box->setTouchEnabled(true);
        }
        styleRadioLabel(box, on);
    });
}

void CSetSystemUI::applyPreset()
{
    // A preset of 0, as when none is stored, is shown as preset 1.
    const int preset = m_working.difficultyPreset < 1 ? 1 : m_working.difficultyPreset;
    if (auto* list = dynamic_cast<ui::ScrollView*>(settingsChild(page(5), kOptionListTag)))
        list->jumpToTop();
    showPresetLabels(preset, true);
    // Custom has no levels of its own: the sliders stay where they are, and neither the score nor
    // the stored bytes are updated.
    if (preset == kCustomPreset)
        return;
    for (int k = 1; k <= kDifficultyOptionCount; ++k)
        setOptionToPreset(k, preset);
    updateDifficultyScore();
}

void CSetSystemUI::onPresetClicked(ui::CheckBox* box)
{
    if (box == nullptr)
        return;
    m_working.difficultyPreset = box->getTag() - 1;
    showPresetLabels(m_working.difficultyPreset, true);
    applyPreset();
    afterControlClicked(box);
}

void CSetSystemUI::onOptionSliderChanged(MySlider* slider, int level)
{
    if (slider == nullptr)
        return;
    // The group tag serves as the option number, so a slider outside rows 1 to 30 is ignored.
    const int option = groupTagOf(slider);
    if (option < 1 || option > kDifficultyOptionCount)
        return;
    m_working.gameOptions[option - 1] = level;
    setNumber(optionValueText(option), difficultyLevelValue(option, level));
    // Moving one slider makes the whole selection custom. This has to precede
    // updateDifficultyScore, which stores the preset in byte 31.
    m_working.difficultyPreset = kCustomPreset;
    showPresetLabels(kCustomPreset, true);
    updateDifficultyScore();
    afterControlClicked(slider);
}

void CSetSystemUI::updateDifficultyScore()
{
    // Read before the loop below clears bytes 1 to 32, and put back afterwards so that recording
    // stays on.
    const int recording = getDifficultyItem(kRecordingByte);
    if (recording != 0) {
        for (int n = 1; n <= kRecordingByte; ++n)
            setDifficultyItem(n, 0);
        setDifficultyItem(kPresetByte, static_cast<std::uint8_t>(m_working.difficultyPreset));
        setDifficultyItem(kRecordingByte, static_cast<std::uint8_t>(recording));
    }
    // The score is taken from the sliders, also when they show a running campaign.
    int levels[kDifficultyOptionCount] = {};
    for (int k = 1; k <= kDifficultyOptionCount; ++k) {
        MySlider* slider = optionSlider(k);
        // A missing slider counts as level 0, which still has a weight: for option 2 that is 14.
        levels[k - 1] = slider != nullptr ? slider->getStep() : 0;
        if (recording != 0)
            setDifficultyItem(k, static_cast<std::uint8_t>(levels[k - 1]));
    }
    m_working.difficultyScore = difficultyScoreOf(levels);
    setNumber(scoreText(), m_working.difficultyScore);
}

bool CSetSystemUI::restoreStoredOptions()
{
    if (auto* list = dynamic_cast<ui::ScrollView*>(settingsChild(page(5), kOptionListTag)))
        list->jumpToTop();
    bool any = false;
    for (int n = 1; n <= kRecordingByte; ++n)
        any = any || getDifficultyItem(n) != 0;
    // With every byte zero there is nothing to restore, and the working preset keeps its value.
    if (!any)
        return false;
    m_working.difficultyPreset = getDifficultyItem(kPresetByte);
    // A stored ready preset also returns false, but by now it is in m_working.difficultyPreset;
    // its levels are not laid out here.
    if (!storedCustomDifficulty())
        return false;
    showPresetLabels(m_working.difficultyPreset, true);
    for (int k = 1; k <= kDifficultyOptionCount; ++k)
        setOptionLevel(k, getDifficultyItem(k));
    return true;
}

void CSetSystemUI::showCampaignDifficulty()
{
    // Recording goes off first; otherwise updateDifficultyScore at the end would store the
    // campaign's levels over the saved selection.
    setDifficultyItem(kRecordingByte, 0);
    if (auto* list = dynamic_cast<ui::ScrollView*>(settingsChild(page(5), kOptionListTag)))
        list->jumpToTop();
    showPresetLabels(CCampManager::getInstance()->getSetting(kGameDifficulty), false);
    for (int k = 1; k <= kDifficultyOptionCount; ++k)
        showCampaignOption(k, campaignLevel(k));
    // Comes last because it reads the levels back from the sliders that the loop has just set.
    updateDifficultyScore();
}

void CSetSystemUI::describeDifficultyOption(Node* control)
{
    Node* parent = control != nullptr ? control->getParent() : nullptr;
    // Option row 1 has tag 1 as well, so the count of six children is what marks the preset group.
    if (parent != nullptr && parent->getTag() == kPresetGroupTag && parent->getChildrenCount() == 6) {
        setDescription(kPresetText);
        return;
    }
    // A control that belongs to no option leaves the description as it is.
    if (const DifficultyOption* o = difficultyOption(groupTagOf(control)))
        setDescription(o->descriptionText);
}
