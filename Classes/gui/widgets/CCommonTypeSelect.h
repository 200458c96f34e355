#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/OptionPopup.h"

// One choice of the type selector: its caption, a number shown under it and whether it can be chosen.
struct TTypeSelectEntry {
    std::string caption;
    int number = 0;
    bool enabled = true;
};

// The shared pop-up with two groups of typed entries (the military screen chooses army types with it). OK hands
// back the two chosen indices. Closing empties the asker's entry vectors: the asker builds fresh ones each time.
class CCommonTypeSelect : public OptionPopup {
public:
    static constexpr const char* kScreenFile = "FliterSort.csb";

    static CCommonTypeSelect* getInstance();
    static void destroyInstance();

    // Index in the first group, index in the second. Assign it after show(), which clears it.
    std::function<void(int, int)> resultCallback;

    bool init() override;
    void show(int firstTextId, std::vector<TTypeSelectEntry>* first, int firstIndex, int secondTextId,
              std::vector<TTypeSelectEntry>* second, int secondIndex);

    void onOk(cocos2d::Ref* sender) override;
    void onClose(cocos2d::Ref* sender) override;
    void onOptionClicked(cocos2d::Ref* sender);

    int getFirstIndex() const { return _firstIndex; }
    int getSecondIndex() const { return _secondIndex; }

private:
    void reset();
    void close();
    void refreshSummaries();
    float layoutGroup(const std::vector<TTypeSelectEntry>& entries, int selected, int firstTag, float startY);

    std::vector<TTypeSelectEntry>* _first = nullptr;
    std::vector<TTypeSelectEntry>* _second = nullptr;
    int _firstIndex = 0;
    int _secondIndex = 0;
    int _firstTextId = 0;
    int _secondTextId = 0;
};
