// Page 2 of the settings screen: game and display options, the two live volumes and the display-mode list.
#include "gui/setsystemui/CSetSystemUI.h"

#include "common/SoundManager.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/setsystemui/DisplayModes.h"
#include "gui/setsystemui/SettingsControls.h"
#include "world/CCampManager.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIListView.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <cstdio>

using namespace cocos2d;
using pagetext::text;

namespace {

// Binds the controls of settings page 2, draws them from m_working and writes clicks back into it.
// Bound controls carry a page mark; a click finds its row with groupTagOf, and the row picks the
// SetInfo field. refreshGamePage redraws the rows and builds the mode list on first use, so
// m_working must be filled beforehand. Picking a display mode runs from the mode row through the
// popup to OK, which edits m_working, and from there to the apply layer, which stores the mode.
// Slider moves reach SoundManager at once.
constexpr int kGamePageIndex = 1;
constexpr int kModeRow = 1;
constexpr int kModeLabel = 3;
constexpr int kMusicRow = 8;
constexpr int kEffectRow = 9;
constexpr int kGameSliderTag = 2;
constexpr int kValueLabel = 3;
constexpr int kLanguageRow = 12;
constexpr int kHiddenRow = 14;
constexpr int kPopupTag = 6;
constexpr int kApplyLayerTag = 7;
constexpr int kModeListTag = 9999;
constexpr int kWindowText = 7036;
constexpr int kFullScreenText = 7037;
constexpr int kContentSwitch = 4;
// The language row's last column ends short of the option list's right edge: the scroll marks stand beyond it,
// not over the middle column's boxes.
constexpr float kOptionArrowsAcross = 0.975f;
const int kContentRows[] = {381, 382, 383};
// Each row here must be known to rowField or rowSwitch, since refresh and click handling look in
// the first and then in the second. A row known to neither would be bound but would show and store
// nothing.
const int kRadioRows[] = {2, 3, 4, 5, 10, 11, 13, 359, 380, 381, 382, 383};

struct RowText {
    int row;
    int textId;
};
// Row 380 has none: hovering it leaves the description as it was.
constexpr RowText kRowTexts[] = {{1, 7054},  {2, 7055},    {3, 7056},    {4, 7057},    {5, 7058},
                                 {8, 7070},  {9, 7071},    {10, 7061},   {11, 7062},   {12, 7063},
                                 {13, 9141}, {359, 72007}, {381, 80092}, {382, 80093}, {383, 80094}};

// The field a radio row edits and the box that shows a value.
int* rowField(SetInfo& s, int row)
{
    // The pointer leads into the SetInfo passed in, so writing through it edits that object. Null
    // means the row has no numbered field; rows 11 and 359 get it and are then looked up in
    // rowSwitch.
    switch (row) {
    case 2:
        return &s.infoSpeed;
    case 3:
        return &s.reelSpeed;
    case 4:
        return &s.tacticsEffect;
    case 5:
        return &s.gameTeach;
    case 10:
        return &s.pictureLevel;
    case 13:
        return &s.functionMode;
    case 380:
        return &s.SZMS;
    case 381:
        return &s.DLCportrait;
    case 382:
        return &s.DLCBigMap;
    case 383:
        return &s.DLCMainCity;
    default:
        return nullptr;
    }
}

// These fields are unsigned, so they can't share rowField's int pointer. A click stores 1 for box
// 2 and 0 for another box.
unsigned* rowSwitch(SetInfo& s, int row)
{
    if (row == 11)
        return &s.isAutoShowHelp;
    if (row == 359)
        return &s.isShowCityAnimation;
    return nullptr;
}

// Rows 4 and 5 count from 0, the others from 1.
int rowBase(int row)
{
    // A row's first box has tag 2, so box tag = value + 2 - base and value = tag - 2 + base. Value
    // 1 in row 2 gives 1 + 2 - 1 = box 2, and value 0 in row 4 gives 0 + 2 - 0 = box 2 as well.
    return row == 4 || row == 5 ? 0 : 1;
}

const std::vector<DisplayMode>& modes()
{
    return displayModes();
}

} // namespace

// Rows lie inside the inner node of the page's scroll view; the result is null when that inner
// node is absent.
Node* CSetSystemUI::gameRow(int tag) const
{
    return settingsChild(settingsChild(page(2), 0), 0) != nullptr
               ? settingsChild(settingsChild(settingsChild(page(2), 0), 0), tag)
               : nullptr;
}

// The popup's visibility is the open state, with no separate flag. The right button uses it to
// close the list before the screen, and describe uses it to leave the description alone while the
// list covers the options.
bool CSetSystemUI::isDisplayModeListOpen() const
{
    Node* popup = page(2)->getChildByTag(kPopupTag);
    return popup != nullptr && popup->isVisible();
}

bool CSetSystemUI::isApplyLayerShown() const
{
    Node* layer = page(2)->getChildByTag(kApplyLayerTag);
    return layer != nullptr && layer->isVisible();
}

void CSetSystemUI::bindGamePage()
{
    // The box is captured as a raw pointer, which holds because the listener is kept by that same
    // box. The page mark is what describe compares with the open tab before it gives hover words.
    for (int row : kRadioRows)
        forEachRadioBox(gameRow(row), [this](ui::CheckBox* box) {
            markControlPage(box, kGamePageIndex);
            box->addEventListener([this, box](Ref*, ui::CheckBox::EventType) { onGameOptionClicked(box); });
        });
    if (ui::CheckBox* box = radioBox(gameRow(kModeRow), 2)) {
        markControlPage(box, kGamePageIndex);
        box->addEventListener([this, box](Ref*, ui::CheckBox::EventType) { onGameOptionClicked(box); });
    }
    for (int row : {kMusicRow, kEffectRow})
        if (auto* slider = dynamic_cast<ui::Slider*>(settingsChild(gameRow(row), kGameSliderTag))) {
            markControlPage(slider, kGamePageIndex);
            slider->addEventListener(
                [this, slider](Ref*, ui::Slider::EventType event) { onVolumeChanged(slider, event); });
        }
    // Language boxes get the page mark for their hover words but no listener, and refreshGamePage
    // disables them, so they change no setting.
    forEachRadioBox(gameRow(kLanguageRow), [this](ui::CheckBox* box) { markControlPage(box, kGamePageIndex); });
    if (auto* options = dynamic_cast<ui::ScrollView*>(settingsChild(page(2), 0)))
        options->setArrowHintsAcross(kOptionArrowsAcross);
}

void CSetSystemUI::refreshGamePage()
{
    // Hiding the popup first gives the options their touch back if the last visit ended with the
    // list open. The list is built once; a failed build leaves the pointer null, and the next
    // refresh tries again.
    showDisplayModePopup(false);
    if (m_displayModeList == nullptr)
        prepareDisplayModeList();
    showDisplayModeText();
    for (int row : kRadioRows) {
        // With reelSpeed 3, row 3 shows box 3 + 2 - 1 = 4; with gameTeach 0, row 5 shows box 0 + 2
        // - 0 = 2.
        if (int* field = rowField(m_working, row))
            showRadioBox(gameRow(row), *field + 2 - rowBase(row));
        else if (unsigned* on = rowSwitch(m_working, row))
            showRadioBox(gameRow(row), onOffBox(static_cast<int>(*on)));
    }
    setVolumeLabel(gameRow(kMusicRow), m_working.bgMusicVolume);
    setVolumeLabel(gameRow(kEffectRow), m_working.effectVolume);
    enableContentRows();
    if (Node* row = gameRow(kHiddenRow))
        row->setVisible(false);
    forEachRadioBox(gameRow(kLanguageRow), [](ui::CheckBox* box) {
        box->setSelected(false);
        box->setEnabled(false);
    });
}

// Puts a cell list in the place of the popup's emptied placeholder. Returning early for a missing
// placeholder or a failed list also leaves the buttons and the apply layer unwired, so that wiring
// waits for a refresh in which the list is created.
void CSetSystemUI::prepareDisplayModeList()
{
    Node* popup = page(2)->getChildByTag(kPopupTag);
    Node* frame = popup != nullptr ? popup->getChildByTag(1) : nullptr;
    auto* placeholder = frame != nullptr ? dynamic_cast<ui::ListView*>(frame->getChildByTag(1)) : nullptr;
    if (placeholder == nullptr)
        return;
    m_displayModeTemplate = frame->getChildByTag(10);
    placeholder->removeAllItems();
    const Size size = placeholder->getContentSize();
    const Vec2 at = placeholder->getPosition();
    // The x passed is the placeholder's position less half its width, while y goes in unchanged: a
    // placeholder at x 500 and 800 wide gives 500 - 400 = 100.
    m_displayModeList =
        CCommonCellList::create(static_cast<int>(at.x - size.width / 2), static_cast<int>(at.y),
                                static_cast<int>(size.width), static_cast<int>(size.height), this, Size(776.f, 90.f));
    if (m_displayModeList == nullptr)
        return;
    // A cell gets clones of the template's widget children at the time it is built, so the
    // template must stay in the frame. fillDisplayModeCell then looks for the box at tag 2 and the
    // texts at tags 3 and 4.
    m_displayModeList->cellBuilder = [this](Node* cell) {
        if (m_displayModeTemplate == nullptr)
            return;
        for (Node* child : m_displayModeTemplate->getChildren())
            if (auto* widget = dynamic_cast<ui::Widget*>(child))
                cell->addChild(widget->clone());
    };
    m_displayModeList->cellFiller = [this](void*, Node* cell, int index) { fillDisplayModeCell(cell, index); };
    // The row itself is the cell's background.
    m_displayModeList->cellStyler = [](Node* cell, int look) { applyPictureStyle(cell, 7 + look); };
    // The selection is read back from the list, not from the callback's argument, so an empty
    // selection becomes -1, which onDisplayModeOk takes as no choice.
    m_displayModeList->setClickedDelegate(new galehold::CFunctionDelegate<int>([this](int) {
        m_displayModeSelection =
            m_displayModeList->getSelectedCount() > 0 ? m_displayModeList->getSelectedIndex(0) : -1;
    }));
    frame->addChild(m_displayModeList, 1, kModeListTag);
    if (auto* ok = dynamic_cast<ui::Button*>(popup->getChildByTag(3)))
        ok->addClickEventListener([this](Ref*) { onDisplayModeOk(); });
    if (auto* cancel = dynamic_cast<ui::Button*>(popup->getChildByTag(4)))
        cancel->addClickEventListener([this](Ref*) { onDisplayModeCancel(); });
    // The layer covers the page at opacity 125 of 255, about half, and starts hidden.
    // onDisplayModeOk shows it and onApplyDisplayMode hides it again.
    if (auto* layer = dynamic_cast<ui::Layout*>(page(2)->getChildByTag(kApplyLayerTag))) {
        layer->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        layer->setBackGroundColorOpacity(125);
        layer->setVisible(false);
        if (auto* apply = dynamic_cast<ui::Button*>(layer->getChildByTag(3)))
            apply->addClickEventListener([this](Ref*) { onApplyDisplayMode(); });
    }
}

// The list hands over an index and the item is ignored, so the items set in openDisplayModeList
// must keep the order of modes(). An index outside the table leaves the cell as it was. The size
// text needs at most two ints of 11 characters, the star and the terminator, 24 of the 32 bytes.
void CSetSystemUI::fillDisplayModeCell(Node* cell, int index)
{
    if (index < 0 || index >= static_cast<int>(modes().size()))
        return;
    const DisplayMode& mode = modes()[static_cast<std::size_t>(index)];
    const bool selected = m_displayModeList->isIndexSelected(index);
    char size[32];
    std::snprintf(size, sizeof size, "%d*%d", mode.width, mode.height);
    if (auto* t = settingsText(cell, 3)) {
        t->setString(size);
        applyTextStyle(t, selected ? 5 : 4);
    }
    if (auto* t = settingsText(cell, 4)) {
        t->setString(text(mode.windowed == 1 ? kWindowText : kFullScreenText));
        applyTextStyle(t, selected ? 5 : 4);
    }
    if (auto* box = dynamic_cast<ui::CheckBox*>(cell->getChildByTag(2)))
        box->setSelected(selected);
}

void CSetSystemUI::showDisplayModeText()
{
    // An index outside the table, such as -1, shows these defaults: 1280*720 with the window text.
    // onDisplayModeOk falls back to the same three values, so the two places must agree.
    int width = 1280, height = 720, windowed = 1;
    const int index = m_working.displayModeIndex;
    if (index >= 0 && index < static_cast<int>(modes().size())) {
        const DisplayMode& mode = modes()[static_cast<std::size_t>(index)];
        width = mode.width;
        height = mode.height;
        windowed = mode.windowed;
    }
    char line[128];
    std::snprintf(line, sizeof line, "%d*%d %s", width, height, text(windowed == 1 ? kWindowText : kFullScreenText));
    if (auto* t = settingsText(gameRow(kModeRow), kModeLabel))
        t->setString(line);
}

// Works on a row with a slider at tag 2 and a text at tag 3, which is why the sound page can pass
// its own row 1.
void CSetSystemUI::setVolumeLabel(Node* row, int value)
{
    if (auto* slider = dynamic_cast<ui::Slider*>(settingsChild(row, kGameSliderTag)))
        slider->setPercent(value);
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    if (auto* t = settingsText(row, kValueLabel))
        t->setString(number);
}

void CSetSystemUI::enableContentRows()
{
    // Switches boxes 2 and 3 of rows 381 to 383; row 380 isn't in the list and keeps its state.
    // This runs when the screen opens, on refresh and after an option is clicked.
    const bool on = CCampManager::getInstance()->isDlcEnabled(kContentSwitch);
    for (int row : kContentRows)
        for (int tag : {2, 3})
            if (ui::CheckBox* box = radioBox(gameRow(row), tag)) {
                box->setEnabled(on);
                box->setTouchEnabled(on);
            }
}

void CSetSystemUI::onGameOptionClicked(ui::CheckBox* box)
{
    if (box == nullptr)
        return;
    const int row = groupTagOf(box);
    // This box acts as a button, so its tick is taken off again. Seeding the selection with the
    // working index opens the list on the current mode, and OK without a new pick then raises no
    // apply layer.
    if (row == kModeRow) {
        box->setSelected(false);
        m_displayModeSelection = m_working.displayModeIndex;
        openDisplayModeList();
    } else if (int* field = rowField(m_working, row)) {
        *field = box->getTag() - 2 + rowBase(row);
        // Box 3 has just stored 3 - 2 + 1 = 2 in row 10, or 3 - 2 + 0 = 1 in row 5, the reverse of
        // the sum in refreshGamePage.
        showRadioBox(gameRow(row), box->getTag());
    } else if (unsigned* on = rowSwitch(m_working, row)) {
        *on = box->getTag() == 2 ? 1u : 0u;
        showRadioBox(gameRow(row), box->getTag());
    }
    enableContentRows();
    // describe runs inside this call. Once the mode row has opened the list, it sees the popup and
    // leaves the description as it was.
    afterControlClicked(box);
}

void CSetSystemUI::openDisplayModeList()
{
    Node* popup = page(2)->getChildByTag(kPopupTag);
    if (m_displayModeList == nullptr || popup == nullptr)
        return;
    // The list is given pointers into the modes() table, and the chosen entry is the same pointer
    // as its item. The const_cast is needed because the list takes void*. A selection outside the
    // table opens the list with nothing chosen.
    std::vector<void*> items, chosen;
    for (const DisplayMode& mode : modes())
        items.push_back(const_cast<DisplayMode*>(&mode));
    if (m_displayModeSelection >= 0 && m_displayModeSelection < static_cast<int>(items.size()))
        chosen.push_back(items[static_cast<std::size_t>(m_displayModeSelection)]);
    m_displayModeList->setItems(TGameListItems{&items, 1, &chosen, nullptr, false});
    m_displayModeList->setVisible(true);
    showDisplayModePopup(true);
}

void CSetSystemUI::showDisplayModePopup(bool shown)
{
    if (Node* popup = page(2)->getChildByTag(kPopupTag))
        popup->setVisible(shown);
    // The open list holds the wheel: the mouse scrolls every scroll view under the pointer, and the page's
    // options lie under the list, so they scrolled away behind it. Their own controls keep their touch.
    if (auto* options = dynamic_cast<ui::ScrollView*>(settingsChild(page(2), 0)))
        options->setTouchEnabled(!shown);
}

// An index whose row is on show goes through the list's own click handling. One scrolled out of
// view has no row to click, so the selection is set by hand, along with m_displayModeSelection,
// which the click callback would otherwise set.
void CSetSystemUI::chooseDisplayMode(int index)
{
    if (m_displayModeList == nullptr || index < 0 || index >= m_displayModeList->getItemCount())
        return;
    for (Node* row : m_displayModeList->getRowPool())
        if (row->isVisible() && row->getTag() == index) {
            m_displayModeList->onItemClicked(row, index);
            return;
        }
    m_displayModeList->clearSelection();
    m_displayModeList->addToSelection(index);
    m_displayModeSelection = index;
}

// The pick is lost here, so onDisplayModeOk has to copy it into m_working before calling this.
void CSetSystemUI::closeDisplayModeList()
{
    m_displayModeSelection = -1;
    if (m_displayModeList != nullptr)
        m_displayModeList->clearItems();
    showDisplayModePopup(false);
}

void CSetSystemUI::onDisplayModeOk()
{
    const int chosen = m_displayModeSelection;
    if (chosen != -1) {
        // The comparison must come before displayModeIndex is overwritten below, or the two would
        // be equal each time and the apply layer would not appear.
        if (chosen != m_working.displayModeIndex)
            if (Node* layer = page(2)->getChildByTag(kApplyLayerTag))
                layer->setVisible(true);
        m_working.displayModeIndex = chosen;
        getDisplayMode(m_working.resolutionwidth, m_working.resolutionheight, m_working.iswindowed, chosen);
        // For an index outside the table this overrides whatever getDisplayMode left, keeping the
        // size in m_working equal to the one showDisplayModeText draws.
        if (chosen < 0 || chosen >= static_cast<int>(modes().size())) {
            m_working.resolutionwidth = 1280;
            m_working.resolutionheight = 720;
            m_working.iswindowed = 1;
        }
        showDisplayModeText();
    }
    closeDisplayModeList();
}

void CSetSystemUI::onDisplayModeCancel()
{
    m_displayModeSelection = -1;
    showDisplayModeText();
    closeDisplayModeList();
}

void CSetSystemUI::onApplyDisplayMode()
{
    // Copies the four display fields alone, so other edits stay pending in m_working. The mode is
    // thus kept even if the screen is later closed without confirming, as onClose writes back just
    // the volumes.
    SetInfo& stored = theSetInfo();
    stored.resolutionwidth = m_working.resolutionwidth;
    stored.resolutionheight = m_working.resolutionheight;
    stored.iswindowed = m_working.iswindowed;
    stored.displayModeIndex = m_working.displayModeIndex;
    if (Node* layer = page(2)->getChildByTag(kApplyLayerTag))
        layer->setVisible(false);
    saveConfig();
}

// The value goes to m_working and to SoundManager on each change, so it is heard before
// confirming. Saving waits until the screen closes, through onConfirm or onClose. Slider events
// other than a percentage change are dropped.
void CSetSystemUI::onVolumeChanged(ui::Slider* slider, ui::Slider::EventType event)
{
    if (slider == nullptr || event != ui::Slider::EventType::ON_PERCENTAGE_CHANGED)
        return;
    const int row = groupTagOf(slider);
    const int value = slider->getPercent();
    if (row == kMusicRow) {
        m_working.bgMusicVolume = value;
        setVolumeLabel(gameRow(row), value);
        SoundManager::getInstance()->setMusicVolume(value);
    } else if (row == kEffectRow) {
        m_working.effectVolume = value;
        setVolumeLabel(gameRow(row), value);
        SoundManager::getInstance()->setEffectVolume(value);
    }
}

void CSetSystemUI::describeGameOption(Node* control)
{
    const int row = groupTagOf(control);
    // The first match ends the search, so row 1 gives text 7054. A row outside the table falls
    // through to the fixed words for row 14 or to no change.
    for (const RowText& r : kRowTexts)
        if (r.row == row) {
            setDescription(r.textId);
            return;
        }
    if (row == kHiddenRow)
        showDescription("sel story path");
}
