/*
 * Fills one shared pop-up with up to three groups of check boxes: filters, directions and sorts.
 * show copies the entries and the current choice, lays the groups out from top to bottom and
 * writes the summary lines. A click changes only the choice held here, and the caller hears of it
 * when onOk passes filter, sort and direction to the result callback. The tag of a box carries its
 * group and its index, which is how layoutGroup and onOptionClicked agree on what was pressed.
 */
#include "gui/widgets/CFliterSortList.h"

#include <algorithm>

#include "common/FormatText.h"
#include "gui/framework/ListFeedback.h"
#include "gui/widgets/OptionBoxes.h"
#include "gui/framework/PageMarkup.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

using namespace cocos2d;
using pagetext::text;

namespace {

constexpr int kAscendingTextId = 156;
constexpr int kDescendingTextId = 157;
constexpr int kFilterSummaryTextId = 7089;
constexpr int kSortSummaryTextId = 7090;
constexpr int kDirectionDownTextId = 8307;
constexpr int kDirectionUpTextId = 2318;
constexpr float kListCaptionGap = 5.f;
// What a caption leaves free before the box to its right.
constexpr float kListCaptionClearance = 10.f;

CFliterSortList* sortListInstance = nullptr;

// Gives null for an index out of range, which refreshSummaries turns into an empty line; otherwise
// the pointer refers into the vector and lasts only while that is unchanged.
const std::string* sortEntryAt(const std::vector<std::string>& v, int i)
{
    return i >= 0 && i < int(v.size()) ? &v[std::size_t(i)] : nullptr;
}

} // namespace

CFliterSortList* CFliterSortList::getInstance()
{
    return sharedInstance(sortListInstance);
}

void CFliterSortList::destroyInstance()
{
    dropInstance(sortListInstance);
}

bool CFliterSortList::init()
{
    return initPopup(kScreenFile);
}

void CFliterSortList::reset()
{
    resultCallback = nullptr;
    clearOptions();
}

void CFliterSortList::show(const std::vector<std::string>& filters, int filterIndex,
                           const std::vector<std::string>& sorts, int sortIndex, bool direction)
{
    // Must be off before refreshSummaries runs below, which returns at once in title mode and
    // would leave an old title standing.
    _titleMode = false;
    reset();
    _filters = filters;
    _sorts = sorts;
    _filterIndex = filterIndex;
    _sortIndex = sortIndex;
    _direction = direction;

    if (_filters.empty()) {
        _n.summary2->setPositionY(summaryBottom(0));
    } else {
        float bottom = layoutGroup(_filters, _filterIndex, kFilterTagBase, summaryBottom(0) - 30.f);
        _n.summary2->setPositionY(bottom - 55.f);
    }
    float depth = summaryBottom(1);
    // Without sort entries the directions are left out too, since they have nothing to order.
    if (!_sorts.empty()) {
        // The order matters: index 1 stands for true here and in onOptionClicked, so the box with
        // tag 2001 means direction true.
        std::vector<std::string> directions = {text(kAscendingTextId), text(kDescendingTextId)};
        depth = layoutGroup(directions, _direction ? 1 : 0, kDirectionTagBase, summaryBottom(1) - 30.f);
        depth = layoutGroup(_sorts, _sortIndex, kSortTagBase, depth - 30.f);
    }
    fitOptionContent(_n.scroll, _n.content, depth);
    refreshSummaries();
    showOnTop();
}

// Works in two passes, because the cell width depends on the widest caption and is known only once
// every box of the group has been built. Returns the lowest position reached, from which show
// places what follows; an empty group returns startY.
float CFliterSortList::layoutGroup(const std::vector<std::string>& captions, int selected, int firstTag, float startY)
{
    std::vector<ui::CheckBox*> boxes;
    float widest = 0.f;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        ui::CheckBox* box = makeOptionBox(int(i) == selected, firstTag + int(i));
        box->addEventListener([this, box](Ref*, ui::CheckBox::EventType) { onOptionClicked(box); });
        std::string font;
        // The provider gets the index within the group, so it starts again at 0 for filters,
        // directions and sorts alike.
        if (fontProvider)
            fontProvider(int(i), font);
        ui::Text* caption = addOptionCaption(box, captions[i], kListCaptionGap, 24.f, font);
        widest = std::max(widest, font.empty() ? widestCaptionLook(box) : caption->getContentSize().width);
        boxes.push_back(box);
    }
    OptionGrid grid;
    grid.firstX = 40.f;
    // Four cells of 200 to a row hold captions that end before the next box; longer ones take wider cells, fewer
    // to a row ("Trident", "Light Armour" and "Low first" were cut to "Triden", "Light A" and "Low fi" by the
    // box beside them, and the scenario filter's "Deutsch" ran under the next box).
    const float room = _n.scroll->getContentSize().width - 2.f * grid.firstX;
    const float boxWidth = boxes.empty() ? 0.f : boxes.front()->getContentSize().width;
    grid.cell = Size(std::max(200.f, boxWidth + kListCaptionGap + widest + kListCaptionClearance), 60.f);
    // With a room of 900 and cells of 280, 3.2 becomes 3 columns and the gap is (900 - 840) / 2 =
    // 30. A cell wider than the room still gets one column, which has no gap and so avoids a
    // division by zero.
    grid.columns = std::clamp(int(room / grid.cell.width), 1, 4);
    grid.gap = grid.columns > 1 ? float(int((room - float(grid.columns) * grid.cell.width) / float(grid.columns - 1)))
                                : 0.f;
    grid.rowPitch = 60.f + 40.f;
    float bottom = startY;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        bottom = std::min(bottom, placeOption(boxes[i], grid, int(i), startY));
        _n.boxHolder->addChild(boxes[i]);
    }
    return bottom;
}

void CFliterSortList::onOptionClicked(Ref* sender)
{
    auto* box = dynamic_cast<ui::CheckBox*>(sender);
    if (box == nullptr)
        return;
    playListSound(3);
    int tag = box->getTag();
    tickOnlyInGroup(_n.boxHolder, tag);
    // Tag 3004 gives group 3 and index 4. A group therefore has room for 1000 entries before its
    // tags run into the next one.
    int group = tag / 1000;
    int index = tag % 1000;
    if (group == 1)
        _filterIndex = index;
    else if (group == 2)
        _direction = index == 1;
    else if (group == 3)
        _sortIndex = index;
    refreshSummaries();
}

void CFliterSortList::refreshSummaries()
{
    // In title mode clicks still change the choice, but the title stays in place.
    if (_titleMode)
        return;
    char line[512];
    _n.summary1->setVisible(true);
    _n.summary2->setVisible(true);
    const std::string* filter = sortEntryAt(_filters, _filterIndex);
    _n.summary1->setString(
        filter != nullptr ? formatText(line, sizeof line, "%s: %s", text(kFilterSummaryTextId), filter->c_str()) : "");
    const std::string* sort = sortEntryAt(_sorts, _sortIndex);
    const char* way = text(_direction ? kDirectionDownTextId : kDirectionUpTextId);
    _n.summary2->setString(
        sort != nullptr ? formatText(line, sizeof line, "%s: %s%s", text(kSortSummaryTextId), sort->c_str(), way) : "");
}

// Call it after show(), which switches title mode off and writes its own summary lines.
void CFliterSortList::setTitle(const std::string& title)
{
    _titleMode = true;
    _n.summary1->setVisible(true);
    _n.summary1->setString(title);
    _n.summary2->setString("");
}

void CFliterSortList::close()
{
    // Cleared here and not in reset(), because show() calls reset() too and would lose the
    // provider its caller has just assigned.
    fontProvider = nullptr;
    hideAndLeave();
    reset();
}

void CFliterSortList::onOk(Ref*)
{
    // Taken first: closing clears the callback, and the callback may open the list again.
    auto callback = resultCallback;
    int filter = _filterIndex;
    int sort = _sortIndex;
    bool direction = _direction;
    playListSound(0);
    close();
    if (callback)
        callback(filter, sort, direction);
}

void CFliterSortList::onClose(Ref*)
{
    playListSound(0);
    close();
}
