// Pages 1, 3, 4 and 7 of the settings screen: the campaign rules, the key bindings, the sound page and the
// server address and port.
#include "gui/setsystemui/CSetSystemUI.h"

#include "common/InputDialogs.h"
#include "common/SoundManager.h"
#include "gui/setsystemui/SettingsControls.h"

#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <cstdio>

using namespace cocos2d;

namespace {

// Takes the clicks, slider moves, key presses and typed texts of four settings pages into
// m_working, leaving the stored settings alone. The bind methods mark each control with a
// zero-based page index and attach its handler. Click handlers read the row or group tag, change a
// field or the waiting key box and end in afterControlClicked. Binding a key takes two steps: a
// click makes a row the waiting one, and a later key release fills it. Music volume also acts on
// the sound at once.
constexpr int kCampaignPageIndex = 0;
constexpr int kKeyPageIndex = 2;
constexpr int kSoundPageIndex = 3;
constexpr int kContentTag = 1;
constexpr int kKeyBoxTag = 2;
constexpr int kKeyNameTag = 3;
constexpr int kResetKeysRow = 9;
constexpr int kSpeechModeRow = 4;
constexpr const char* kEmptyServerText = "---";
constexpr int kServerTextLength = 50;

struct CampaignGroup {
    int tag;
    int textId;
};
// Binding, refresh and hover words walk this table. A new group needs a place in groupField or
// groupSwitch too, since refreshCampaignPage draws a tag unknown to both from isCanModify, the
// field of group 12.
constexpr CampaignGroup kCampaignGroups[] = {{2, 7045},   {6, 7048},  {7, 7049},   {10, 7047},
                                             {302, 8767}, {12, 7053}, {13, 71132}, {14, 71134}};

// The field of a three-choice group (values 1..3).
int* groupField(SetInfo& s, int tag)
{
    // Values 1 to 3 sit on boxes 2 to 4: life 2 shows box 2 + 1 = 3, and clicking box 3 stores 3 -
    // 1 = 2.
    switch (tag) {
    case 2:
        return &s.life;
    case 6:
        return &s.exprank;
    case 7:
        return &s.gernalGrow;
    case 10:
        return &s.hurt;
    case 302:
        return &s.developmentSpeed;
    default:
        return nullptr;
    }
}

// The field of an on/off group.
int* groupSwitch(SetInfo& s, int tag)
{
    // Taking gameIsSave from nonzero to 0 makes askRestartNotice ask before the settings are
    // confirmed.
    if (tag == 13)
        return &s.gameIsSave;
    if (tag == 14)
        return &s.haveChild;
    return nullptr;
}

// The dashes are for display; the field itself stays empty. The pointer may lead into value, so it
// has to be used before value changes.
const char* serverShown(const std::string& value)
{
    return value.empty() ? kEmptyServerText : value.c_str();
}

} // namespace

// ---- page 1

Node* CSetSystemUI::campaignGroup(int tag) const
{
    return settingsChild(settingsChild(page(1), kContentTag), tag);
}

void CSetSystemUI::bindCampaignPage()
{
    for (const CampaignGroup& g : kCampaignGroups)
        forEachRadioBox(campaignGroup(g.tag), [this](ui::CheckBox* box) {
            markControlPage(box, kCampaignPageIndex);
            box->addEventListener([this, box](Ref*, ui::CheckBox::EventType) { onCampaignOptionClicked(box); });
        });
}

void CSetSystemUI::refreshCampaignPage()
{
    for (const CampaignGroup& g : kCampaignGroups) {
        if (int* field = groupField(m_working, g.tag))
            showRadioBox(campaignGroup(g.tag), *field + 1);
        else if (int* on = groupSwitch(m_working, g.tag))
            showRadioBox(campaignGroup(g.tag), onOffBox(*on));
        else
            showRadioBox(campaignGroup(g.tag), onOffBox(static_cast<int>(m_working.isCanModify)));
    }
}

void CSetSystemUI::onCampaignOptionClicked(ui::CheckBox* box)
{
    if (box == nullptr)
        return;
    const int tag = groupTagOf(box);
    // Box 2 counts as on. The chain below follows refreshCampaignPage, except that group 12 is
    // named, so an unknown tag stores nothing.
    const int on = box->getTag() == 2 ? 1 : 0;
    if (int* field = groupField(m_working, tag))
        *field = box->getTag() - 1;
    else if (int* value = groupSwitch(m_working, tag))
        *value = on;
    else if (tag == 12)
        m_working.isCanModify = static_cast<unsigned>(on);
    showRadioBox(campaignGroup(tag), box->getTag());
    afterControlClicked(box);
}

void CSetSystemUI::describeCampaignOption(Node* control)
{
    const int tag = groupTagOf(control);
    // A tag outside the table leaves the description as it is. Tags are unique in the table, so at
    // most one text is set.
    for (const CampaignGroup& g : kCampaignGroups)
        if (g.tag == tag)
            setDescription(g.textId);
}

// ---- page 3

Node* CSetSystemUI::keyRow(int row) const
{
    return settingsChild(page(3), row);
}

void CSetSystemUI::bindKeyPage()
{
    // Row 9, the reset row, is bound together with the eight key rows, and onKeyRowClicked tells
    // them apart by tag.
    for (int row = 1; row <= kResetKeysRow; ++row)
        if (auto* box = dynamic_cast<ui::CheckBox*>(settingsChild(keyRow(row), kKeyBoxTag))) {
            markControlPage(box, kKeyPageIndex);
            box->addEventListener([this, box](Ref*, ui::CheckBox::EventType) { onKeyRowClicked(box); });
        }
}

void CSetSystemUI::onKeyRowClicked(ui::CheckBox* box)
{
    if (box == nullptr)
        return;
    if (groupTagOf(box) == kResetKeysRow) {
        // A newly constructed SetInfo supplies the default keys. Just the eight key fields are
        // copied, so other unsaved edits survive, and the stored keys keep their values until the
        // screen is confirmed.
        const SetInfo fresh;
        m_working.keyUp = fresh.keyUp;
        m_working.keyDown = fresh.keyDown;
        m_working.keyLeft = fresh.keyLeft;
        m_working.keyRight = fresh.keyRight;
        m_working.keyPause = fresh.keyPause;
        m_working.keyMenu = fresh.keyMenu;
        m_working.keyConfirm = fresh.keyConfirm;
        m_working.keyBack = fresh.keyBack;
    } else {
        // One row waits at a time, so the previous box is unticked first. A second click on the
        // same box would untick it, and setSelected(true) puts the tick back.
        if (m_waitingKeyBox != nullptr && m_waitingKeyBox != box)
            m_waitingKeyBox->setSelected(false);
        m_waitingKeyBox = box;
        box->setSelected(true);
    }
    afterControlClicked(box);
}

void CSetSystemUI::onKeyReleased(int code)
{
    if (!isVisible() || m_currentTab != 3 || m_waitingKeyBox == nullptr)
        return;
    const char* name = keyName(code);
    // The text "-1" marks a key without a name. Such a key is ignored and the row goes on waiting.
    // Building a std::string compares the characters, not the pointers.
    if (std::string(name) == "-1")
        return;
    // The order must follow rows 1 to 6, as row - 1 is the index: row 3 sets keyLeft. The waiting
    // box isn't cleared afterwards, so a further key release sets the same row again.
    int* fields[] = {&m_working.keyUp,    &m_working.keyDown,  &m_working.keyLeft,
                     &m_working.keyRight, &m_working.keyPause, &m_working.keyMenu};
    const int row = groupTagOf(m_waitingKeyBox);
    // Rows 7 and 8 wait like the others but bind nothing: confirm and back keep their keys.
    if (row < 1 || row > 6)
        return;
    *fields[row - 1] = code;
    if (auto* t = settingsText(keyRow(row), kKeyNameTag))
        t->setString(name);
}

// Returns string literals, which live as long as the program, and not null, so onKeyReleased can
// build a string from the result directly.
const char* CSetSystemUI::keyName(int code)
{
    static const char* const kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                             "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    switch (code) {
    case 6:
        return "ESC";
    case 7:
        return "BACKSPACE";
    case 26:
        return "LEFTARROW";
    case 27:
        return "RIGHTARROW";
    case 28:
        return "UPARROW";
    case 29:
        return "DOWNARROW";
    case 59:
        return "SPACE";
    case 164:
        return "ENTER";
    default:
        break;
    }
    // Two runs of 26 codes share the letter table: 95 gives 95 - 93 = 2 and 126 gives 126 - 124 =
    // 2, both "C". The range checks keep the index within 0 to 25.
    if (code >= 93 && code <= 118)
        return kLetters[code - 93];
    if (code >= 124 && code <= 149)
        return kLetters[code - 124];
    return "-1";
}

// ---- page 4

Node* CSetSystemUI::soundRow(int row) const
{
    return settingsChild(page(4), row);
}

void CSetSystemUI::bindSoundPage()
{
    // The sliders of rows 1 to 3 and the radio boxes of row 4 get the same page mark, which makes
    // describe show one shared text for them on tab 4.
    for (int row = 1; row <= 3; ++row)
        if (auto* slider = dynamic_cast<ui::Slider*>(settingsChild(soundRow(row), 2))) {
            markControlPage(slider, kSoundPageIndex);
            slider->addEventListener(
                [this, slider](Ref*, ui::Slider::EventType event) { onSoundSliderChanged(slider, event); });
        }
    forEachRadioBox(soundRow(kSpeechModeRow), [this](ui::CheckBox* box) {
        markControlPage(box, kSoundPageIndex);
        box->addEventListener([this, box](Ref*, ui::CheckBox::EventType) { onSpeechModeClicked(box); });
    });
}

// Edits the same bgMusicVolume as the music row of page 2, so onClose saves it even without
// confirming.
void CSetSystemUI::onSoundSliderChanged(ui::Slider* slider, ui::Slider::EventType event)
{
    // Rows 2 and 3 are bound like row 1 but change nothing.
    if (slider == nullptr || event != ui::Slider::EventType::ON_PERCENTAGE_CHANGED || groupTagOf(slider) != 1)
        return;
    m_working.bgMusicVolume = slider->getPercent();
    setVolumeLabel(soundRow(1), m_working.bgMusicVolume);
    SoundManager::getInstance()->setMusicVolume(m_working.bgMusicVolume);
}

void CSetSystemUI::onSpeechModeClicked(ui::CheckBox* box)
{
    if (box == nullptr)
        return;
    // Modes count from 1 while boxes start at tag 2: box 2 stores 1 and box 3 stores 2.
    m_working.speechMode = box->getTag() - 1;
    showRadioBox(soundRow(kSpeechModeRow), box->getTag());
    afterControlClicked(box);
}

// ---- page 7

void CSetSystemUI::refreshServerTexts()
{
    if (m_serverTexts[0] != nullptr)
        m_serverTexts[0]->setString(serverShown(m_working.isIP));
    if (m_serverTexts[1] != nullptr)
        m_serverTexts[1]->setString(serverShown(m_working.isPort));
}

void CSetSystemUI::onServerEdit(int row)
{
    // The row test comes first so that m_serverTexts isn't indexed out of range. Row 0 edits isIP
    // and row 1 edits isPort.
    if ((row != 0 && row != 1) || m_serverTexts[row] == nullptr)
        return;
    SoundManager::getInstance()->playUISound(0);
    TInputBoxInfo info;
    info.title = kEmptyServerText;
    info.initialText = m_serverTexts[row]->getString();
    info.hint = row == 0 ? kDefaultServerAddress : "80";
    info.maxLength = kServerTextLength;
    const std::string shown = info.initialText;
    const std::string typed = showSingleLineInputDialog(info);
    // A cancelled box answers the text it started with: the row then keeps its value (an empty value is not
    // replaced by the "---" it shows).
    if (typed == shown)
        return;
    (row == 0 ? m_working.isIP : m_working.isPort) = typed;
    // The text now sits in m_working and is stored by onConfirm. Closing without confirming drops
    // it, as refreshPages copies the stored settings over m_working at the next opening.
    m_serverTexts[row]->setString(typed);
}
