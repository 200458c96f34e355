#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/OptionPopup.h"

// The shared pop-up of filter and sort options: the filter entries, the two directions and the sort entries as
// groups of check boxes, four to a row unless their captions need the room, with a summary line per group. OK hands the choice to the result
// callback; closing hands nothing.
class CFliterSortList : public OptionPopup {
public:
    static constexpr const char* kScreenFile = "FliterSort.csb";
    static constexpr int kFilterTagBase = 1000;
    static constexpr int kDirectionTagBase = 2000;
    static constexpr int kSortTagBase = 3000;

    // Created on first use; null when the screen file cannot be loaded.
    static CFliterSortList* getInstance();
    // Drops the shared pop-up (tests, the end of the program).
    static void destroyInstance();

    // Filter index, sort index, direction. Assign it after show(), which clears it.
    std::function<void(int, int, bool)> resultCallback;
    // Fills the font of option n; assign it before show().
    std::function<void(int, std::string&)> fontProvider;

    bool init() override;
    // The captions are copied: the caller's vectors may go away while the list is open.
    void show(const std::vector<std::string>& filters, int filterIndex, const std::vector<std::string>& sorts,
              int sortIndex, bool direction);
    // The first summary line shows the text, the second is emptied, until the next show.
    void setTitle(const std::string& text);

    void onOk(cocos2d::Ref* sender) override;
    void onClose(cocos2d::Ref* sender) override;
    void onOptionClicked(cocos2d::Ref* sender);

    int getSelectedFilter() const { return _filterIndex; }
    int getSelectedSort() const { return _sortIndex; }
    bool getDirection() const { return _direction; }

private:
    void reset();
    void close();
    void refreshSummaries();
    float layoutGroup(const std::vector<std::string>& captions, int selected, int firstTag, float startY);

    std::vector<std::string> _filters;
    std::vector<std::string> _sorts;
    int _filterIndex = 0;
    int _sortIndex = 0;
    bool _direction = true;
    bool _titleMode = false;
};
