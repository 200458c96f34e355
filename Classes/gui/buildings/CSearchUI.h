#pragma once

#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class CCity;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class MyRichText;
struct TIllustrationInfo;

namespace cocos2d::ui {
class Text;
}

// The personnel search page (tab page kind 14): one slot for each of the six areas, with the area's cities
// and what is known of them, the officer searching it and the choice of another. A confirm applies every
// changed slot at once: the old searcher comes back and the new one sets out.
class CSearchUI : public TabPageBase<CSearchUI> {
public:
    static constexpr const char* kScreenFile = "personnel_search.csb";
    static constexpr int kPageKind = 14;
    static constexpr int kMenuRow = 18;
    static constexpr int kAreaCount = 6;
    static constexpr int kCityRows = 14;
    static constexpr int kStartIllustration = 30;

    struct Slot {
        cocos2d::Node* row = nullptr;
        CGeneralHead* head = nullptr;
        cocos2d::ui::Text* name = nullptr;
        std::array<MyRichText*, 2> abilities{};
        std::array<MyRichText*, kCityRows> cityTexts{};
        std::vector<int> cityIds;
        CGeneral* running = nullptr; // the searcher found at the last refresh
        CGeneral* chosen = nullptr;
    };

    void refresh();
    void refreshSlot(int slot);
    // Whether any city of the area, small sites included, is known at all.
    static bool areaKnown(int area);
    // The officers the pick table offers: idle, healthy enough and in no slot.
    std::vector<CGeneral*> candidates() const;
    void onPickSearcher(int slot);
    void onSearcherPicked(CGameElementList* table, int result, int* keepOpen);
    void onClearSearcher(int slot);
    std::string formatStartText() const;
    // The area's caption: the stage's own name for it, else the default.
    static std::string areaCaption(int area);

    bool confirmAllowed() const override;
    void confirmPage(int) override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    const Slot& slot(int n) const { return m_slots[static_cast<std::size_t>(n)]; }
    void choose(int n, CGeneral* general);
    std::string cityRowWords(int slot, int row) const;
    std::string abilityWords(int slot, int line) const;

protected:
    bool buildPage() override;
    void refreshPage() override { refresh(); }

private:
    friend class TabPageBase<CSearchUI>;
    CSearchUI() = default;

    std::array<Slot, kAreaCount> m_slots{};
    std::array<CGeneral*, kAreaCount> m_snapshot{};
    int m_pickingSlot = -1;
};
