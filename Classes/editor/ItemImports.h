#pragma once

#include <map>
#include <vector>

class CCampManager;
class CGameItem;
class CGameItemManager;
class CNewItemTable;

// What the camp selection's item import has gathered: the candidates it was opened with (the camp selection
// owns them), the items chosen from them, the give list with a count per row, and the allotments, one per
// camp, that become storehouse items when the game starts.
class CItemImports {
public:
    struct TGiveRow {
        CGameItem* item = nullptr;
        int templateId = 0;
        int count = 1;
    };
    struct TAllotment {
        int campId = 0;
        int kindCount = 0;
        int total = 0;
        std::map<int, int> counts; // template id to count
    };

    void setCandidates(std::vector<CGameItem*> candidates) { _candidates = std::move(candidates); }
    void setChosen(std::vector<CGameItem*> chosen) { _chosen = std::move(chosen); }
    // The give list from the chosen items: one row each, count 1.
    void setGiveList(std::vector<CGameItem*> give);
    // The number input offers 0 to kMaxCount; a count outside is held there.
    static constexpr int kMaxCount = 10;
    void setCount(int row, int count);
    // Removes the row; the give list keeps its item.
    void removeGiveRow(int row);
    // Gives every give row to the camp, adding to its allotment when it has one, then empties the give list
    // and its rows.
    void giveToCamp(int campId);
    void removeAllotment(int campId);
    // The candidates are about to be freed: nothing may keep pointing at them, so the chosen items, the give
    // list and its rows go with them.
    void dropCandidates();
    // Turns every allotment into storehouse items, one instance per count; a camp or template no longer
    // there is skipped.
    void applyImports(CCampManager& camps, CGameItemManager& items, CNewItemTable& templates) const;
    // After the start or when the camp selection is left.
    void reset();

    const std::vector<CGameItem*>& candidates() const { return _candidates; }
    const std::vector<CGameItem*>& chosen() const { return _chosen; }
    const std::vector<CGameItem*>& giveList() const { return _give; }
    const std::vector<TGiveRow>& giveRows() const { return _giveRows; }
    const std::vector<TAllotment>& allotments() const { return _allotments; }

private:
    std::vector<CGameItem*> _candidates;
    std::vector<CGameItem*> _chosen;
    std::vector<CGameItem*> _give;
    std::vector<TGiveRow> _giveRows;
    std::vector<TAllotment> _allotments;
};
