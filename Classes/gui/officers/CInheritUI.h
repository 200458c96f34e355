#pragma once

#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class CGameElementList;
class CGeneral;
class CGeneralHead;
class MyRichText;

// The inheritance page (tab page kind 16): up to four heirs of the leader in order. Putting a general on a
// rank raises his regard for the leader and taking him off lowers it by the rank's weight, each change in the
// report log.
class CInheritUI : public TabPageBase<CInheritUI> {
public:
    static constexpr const char* kScreenFile = "inherit_ui.csb";
    static constexpr int kPageKind = 16;
    static constexpr int kMenuRow = 20;
    static constexpr int kSlotCount = 4;
    static constexpr int kReportKind = 6;

    void loadFromCamp();
    void refreshSlot(int slot);
    // The officers of the camp's cities the pick table offers for a slot: not the leader, in no other slot.
    std::vector<CGeneral*> candidatesFor(int slot) const;
    void onHeadClicked(int slot);
    void onPickResult(CGameElementList* table, int result, int* keepOpen);
    void onClearClicked(int slot);
    void onAutoFillClicked();
    void applyOrder();

    bool confirmAllowed() const override { return m_changed; }
    void setSlot(int slot, CGeneral* general);
    CGeneral* slot(int n) const { return m_heirs[static_cast<std::size_t>(n)]; }
    std::string nameText(int slot) const;
    std::string lineWords(int slot, int line) const;

protected:
    bool buildPage() override;
    void refreshPage() override { loadFromCamp(); }
    void onConfirm() override { applyOrder(); }

private:
    friend class TabPageBase<CInheritUI>;
    CInheritUI() = default;

    void markChanged();

    std::array<CGeneral*, 5> m_heirs{};
    std::array<CGeneralHead*, kSlotCount> m_heads{};
    std::array<std::array<MyRichText*, 2>, kSlotCount> m_lines{};
    int m_pickSlot = -1;
    bool m_changed = false;
};
