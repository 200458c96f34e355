#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Delegate.h"

namespace cocos2d {
class Node;
}

// The filter and sort state a filterable list keeps beside its rows: filter entries (caption, value; the first
// is "all"), sort entries (caption, column key), the chosen ones and the direction. It opens the option list and
// tells its owner what changed.
class CFliterAndSort {
public:
    enum Mode { kFilterOnly = 1, kSortOnly = 2, kBoth = 3 };
    // What the change delegate is told.
    enum Change { kFilterChanged = 0, kSortChanged = 1, kBothChanged = 2 };
    static constexpr int kAllTextId = 7000;

    explicit CFliterAndSort(cocos2d::Node* barNode);
    ~CFliterAndSort();
    CFliterAndSort(const CFliterAndSort&) = delete;
    CFliterAndSort& operator=(const CFliterAndSort&) = delete;

    // Owned; replacing it deletes the previous one.
    void setChangeDelegate(galehold::IDelegate2<CFliterAndSort*, int>* delegate);

    void configureForList();
    void setBarPartsShown(bool shown);
    void setMode(int mode) { _mode = mode; }
    int getMode() const { return _mode; }
    void setDefaultDirection(int direction) { _defaultDirection = direction; }

    // Ignored when the same caption and value are already there.
    void addFilter(const std::string& caption, std::uint64_t value);
    void addSort(const std::string& caption, int key);
    void resetFilters();
    void resetSorts();

    int getFilterIndex() const { return _filterIndex; }
    std::uint64_t getFilterValue() const;
    int getSortIndex() const { return _sortIndex; }
    int getSortKey() const;
    int getSortDirection() const { return _direction; }
    std::string getFilterCaption() const;
    std::string getSortCaption() const;
    int getFilterCount() const { return int(_filterCaptions.size()); }
    int getSortCount() const { return int(_sortCaptions.size()); }

    void openOptionList();
    // A negative index keeps that choice.
    void onOptionsChosen(int filterIndex, int sortIndex, bool direction);

private:
    galehold::COwnedDelegate<CFliterAndSort*, int> _changeDelegate;
    std::vector<std::string> _filterCaptions;
    std::vector<std::uint64_t> _filterValues;
    int _filterIndex = 0;
    std::vector<std::string> _sortCaptions;
    std::vector<int> _sortKeys;
    int _sortIndex = 0;
    int _direction = 1;
    int _defaultDirection = 1;
    cocos2d::Node* _barNode = nullptr;
    int _mode = kBoth;
};
