/*
 * Keeps filter captions beside filter values and sort captions beside sort keys, with a chosen
 * index for each pair and a direction. Owners fill the entries through addFilter and addSort;
 * openOptionList then lends the captions and the current choice to the shared pop-up, whose result
 * comes back through onOptionsChosen. That stores the choice before it calls the change delegate,
 * so the owner can read the new values through the getters during the call.
 */
#include "gui/widgets/CFliterAndSort.h"

#include "2d/CCNode.h"
#include "common/LanguageManager.h"
#include "gui/widgets/CFliterSortList.h"

CFliterAndSort::CFliterAndSort(cocos2d::Node* barNode) : _barNode(barNode) {}

CFliterAndSort::~CFliterAndSort() = default;

void CFliterAndSort::setChangeDelegate(galehold::IDelegate2<CFliterAndSort*, int>* delegate)
{
    _changeDelegate.reset(delegate);
}

void CFliterAndSort::configureForList()
{
    _mode = kBoth;
    setBarPartsShown(false);
}

void CFliterAndSort::setBarPartsShown(bool shown)
{
    if (_barNode == nullptr)
        return;
    for (int tag = 1; tag <= 4; ++tag) {
        if (cocos2d::Node* part = _barNode->getChildByTag(tag))
            part->setVisible(shown);
    }
}

void CFliterAndSort::addFilter(const std::string& caption, std::uint64_t value)
{
    for (std::size_t i = 0; i < _filterCaptions.size(); ++i) {
        if (_filterCaptions[i] == caption && _filterValues[i] == value)
            return;
    }
    _filterCaptions.push_back(caption);
    _filterValues.push_back(value);
}

void CFliterAndSort::addSort(const std::string& caption, int key)
{
    _sortCaptions.push_back(caption);
    _sortKeys.push_back(key);
}

void CFliterAndSort::resetFilters()
{
    // The captions and values share their indices, so both vectors must be cleared and filled
    // together.
    _filterCaptions.clear();
    _filterValues.clear();
    _filterIndex = 0;
    // The sort choice and direction start over too, although the sort entries themselves stay.
    _sortIndex = 0;
    _direction = _defaultDirection;
    addFilter(CLanguageManager::getInstance()->getText(kAllTextId), 0);
}

void CFliterAndSort::resetSorts()
{
    _sortCaptions.clear();
    _sortKeys.clear();
    _sortIndex = 0;
    _direction = _defaultDirection;
}

std::uint64_t CFliterAndSort::getFilterValue() const
{
    // onOptionsChosen stores indices without an upper check, so the range is tested on reading:
    // with three entries, index 3 gives 0.
    if (_filterIndex < 0 || _filterIndex >= int(_filterValues.size()))
        return 0;
    return _filterValues[std::size_t(_filterIndex)];
}

int CFliterAndSort::getSortKey() const
{
    if (_sortIndex < 0 || _sortIndex >= int(_sortKeys.size()))
        return 0;
    return _sortKeys[std::size_t(_sortIndex)];
}

std::string CFliterAndSort::getFilterCaption() const
{
    if (_filterIndex < 0 || _filterIndex >= int(_filterCaptions.size()))
        return std::string();
    return _filterCaptions[std::size_t(_filterIndex)];
}

std::string CFliterAndSort::getSortCaption() const
{
    if (_sortIndex < 0 || _sortIndex >= int(_sortCaptions.size()))
        return std::string();
    return _sortCaptions[std::size_t(_sortIndex)];
}

void CFliterAndSort::openOptionList()
{
    CFliterSortList* list = CFliterSortList::getInstance();
    if (list == nullptr)
        return;
    list->show(_filterCaptions, _filterIndex, _sortCaptions, _sortIndex, _direction != 0);
    list->resultCallback = [this](int filter, int sort, bool direction) { onOptionsChosen(filter, sort, direction); };
}

void CFliterAndSort::onOptionsChosen(int filterIndex, int sortIndex, bool direction)
{
    if (filterIndex >= 0)
        _filterIndex = filterIndex;
    // The direction belongs to the sort choice: (2, -1, true) picks filter 2 and leaves both sort
    // and direction alone.
    if (sortIndex >= 0) {
        _sortIndex = sortIndex;
        _direction = direction ? 1 : 0;
    }
    // The owner is told even when the choice is the same as before; a mode outside the three
    // values stores it silently.
    if (_mode == kFilterOnly)
        _changeDelegate.call(this, kFilterChanged);
    else if (_mode == kSortOnly)
        _changeDelegate.call(this, kSortChanged);
    else if (_mode == kBoth)
        _changeDelegate.call(this, kBothChanged);
}
