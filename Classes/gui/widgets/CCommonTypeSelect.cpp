/*
 * Lets the player pick one entry from each of two groups of check boxes and hands both indices to
 * resultCallback. show keeps pointers to the asker's vectors, lays the groups out one under the
 * other and fills the summaries; a click changes one index and refreshes them. The vectors must
 * therefore stay alive and unchanged until close, which empties them. OK calls back before it
 * closes, while closing without OK reports nothing.
 */
#include "gui/widgets/CCommonTypeSelect.h"

#include <algorithm>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "gui/framework/ListFeedback.h"
#include "gui/widgets/OptionBoxes.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

CCommonTypeSelect* instance = nullptr;

// Between a box and its caption, and between a caption and the next box.
constexpr float kCaptionGap = 10.f;

// Gives null for a missing group or an index outside it, which refreshSummaries shows as an empty
// line; an index of -1 thus stands for nothing chosen.
const TTypeSelectEntry* entryAt(const std::vector<TTypeSelectEntry>* v, int i)
{
    return v != nullptr && i >= 0 && i < int(v->size()) ? &(*v)[std::size_t(i)] : nullptr;
}

} // namespace

CCommonTypeSelect* CCommonTypeSelect::getInstance()
{
    return sharedInstance(instance);
}

void CCommonTypeSelect::destroyInstance()
{
    dropInstance(instance);
}

bool CCommonTypeSelect::init()
{
    return initPopup(kScreenFile);
}

void CCommonTypeSelect::reset()
{
    resultCallback = nullptr;
    clearOptions();
}

void CCommonTypeSelect::show(int firstTextId, std::vector<TTypeSelectEntry>* first, int firstIndex, int secondTextId,
                             std::vector<TTypeSelectEntry>* second, int secondIndex)
{
    // Comes first, because it drops the options and the callback of the previous showing.
    reset();
    _firstTextId = firstTextId;
    _first = first;
    _firstIndex = firstIndex;
    _secondTextId = secondTextId;
    _second = second;
    _secondIndex = secondIndex;

    if (_first != nullptr && !_first->empty()) {
        // Tags start at 1000 in this group and at 3000 in the second, so onOptionClicked can tell
        // group and index from the tag alone.
        float bottom = layoutGroup(*_first, _firstIndex, 1000, summaryBottom(0) - 30.f);
        _n.summary2->setPositionY(bottom - 64.f);
    } else {
        _n.summary2->setPositionY(summaryBottom(0));
    }
    float depth = summaryBottom(1);
    if (_second != nullptr && !_second->empty())
        depth = layoutGroup(*_second, _secondIndex, 3000, summaryBottom(1) - 30.f);
    fitOptionContent(_n.scroll, _n.content, depth);
    refreshSummaries();
    showOnTop();
}

float CCommonTypeSelect::layoutGroup(const std::vector<TTypeSelectEntry>& entries, int selected, int firstTag,
                                     float startY)
{
    // A first pass makes every box to find the widest caption, since the column width must be
    // known before any box is placed.
    std::vector<ui::CheckBox*> boxes;
    float widest = 0.f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ui::CheckBox* box = makeOptionBox(int(i) == selected, firstTag + int(i));
        ui::Text* caption = addOptionCaption(box, entries[i].caption, kCaptionGap, 24.f, std::string());
        widest = std::max(widest, caption->getContentSize().width);
        boxes.push_back(box);
    }
    OptionGrid grid;
    grid.cell = boxes.empty() ? Size(120.f, 40.f) : boxes.front()->getContentSize();
    grid.firstX = 20.f;
    // The captions sit right of their boxes: a row holds as many as leave each caption clear of the next box
    // ("Battering Rams" and "Siege Towers" were cut to "Batterin" and "Siege To" at four a row).
    const float room = _n.scroll->getContentSize().width - 2.f * grid.firstX;
    const float column = grid.cell.width + kCaptionGap + widest + kCaptionGap;
    // The added gap makes up for the one the last column does not need. With a room of 600, cells
    // 40 wide and a widest caption of 120, a column takes 180 and int(610 / 180) gives 3 columns;
    // the gap then becomes int(420 / 2 - 40) = 170.
    grid.columns = std::clamp(int((room + kCaptionGap) / column), 1, 4);
    // The last column's caption ends at the row's right edge.
    grid.gap = grid.columns > 1 ? float(int((room - column) / float(grid.columns - 1) - grid.cell.width)) : 0.f;
    grid.rowPitch = grid.cell.height + 40.f;
    float bottom = startY;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ui::CheckBox* box = boxes[i];
        box->addEventListener([this, box](Ref*, ui::CheckBox::EventType) { onOptionClicked(box); });
        auto* caption = static_cast<ui::Text*>(box->getChildByTag(0));
        ui::Text* number = ui::Text::create();
        setExtensionData(number, "t4");
        applyTextStyle(number, 4);
        number->setString(std::to_string(entries[i].number));
        number->setAnchorPoint(Vec2(0.f, 1.f));
        number->setPosition(
            Vec2(caption->getPositionX(), caption->getPositionY() - caption->getContentSize().height - 10.f));
        box->addChild(number, 2, 1);
        box->setEnabled(entries[i].enabled);
        // Y grows upward, so the smallest value is the group's lowest edge, from which show places
        // what follows or sizes the content.
        bottom = std::min(bottom, placeOption(box, grid, int(i), startY));
        _n.boxHolder->addChild(box);
    }
    return bottom;
}

void CCommonTypeSelect::onOptionClicked(Ref* sender)
{
    auto* box = dynamic_cast<ui::CheckBox*>(sender);
    if (box == nullptr)
        return;
    playListSound(3);
    int tag = box->getTag();
    tickOnlyInGroup(_n.boxHolder, tag);
    // Tag 3002 gives group 3 and index 2, which holds while a group has at most 1000 entries.
    if (tag / 1000 == 1)
        _firstIndex = tag % 1000;
    else if (tag / 1000 == 3)
        _secondIndex = tag % 1000;
    refreshSummaries();
}

void CCommonTypeSelect::refreshSummaries()
{
    char line[512];
    const auto* lang = CLanguageManager::getInstance();
    _n.summary1->setVisible(true);
    _n.summary2->setVisible(true);
    const TTypeSelectEntry* a = entryAt(_first, _firstIndex);
    _n.summary1->setString(a != nullptr ? formatText(line, sizeof line, "%s: %s",
                                                     lang->getText(std::uint32_t(_firstTextId)), a->caption.c_str())
                                        : "");
    const TTypeSelectEntry* b = entryAt(_second, _secondIndex);
    _n.summary2->setString(b != nullptr ? formatText(line, sizeof line, "%s: %s",
                                                     lang->getText(std::uint32_t(_secondTextId)), b->caption.c_str())
                                        : "");
}

void CCommonTypeSelect::close()
{
    hideAndLeave();
    if (_first != nullptr)
        _first->clear();
    if (_second != nullptr)
        _second->clear();
    _first = nullptr;
    _second = nullptr;
    _firstIndex = 0;
    _secondIndex = 0;
    reset();
}

void CCommonTypeSelect::onOk(Ref*)
{
    // Copied so that the function outlives any change the callback makes to the member while it
    // runs. The asker's vectors are still filled during the call, because close empties them only
    // afterwards.
    auto callback = resultCallback;
    int first = _firstIndex;
    int second = _secondIndex;
    playListSound(0);
    if (callback)
        callback(first, second);
    close();
}

void CCommonTypeSelect::onClose(Ref*)
{
    playListSound(1);
    close();
}
