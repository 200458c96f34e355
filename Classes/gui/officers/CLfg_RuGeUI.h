#pragma once

#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class CGameElementList;
class CGeneral;
class MyRichScrollView2;
class MyRichText;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The children's hall page (tab page kind 66, the hall building's third tab): twelve seats, one per sign;
// a grown child of the camp whose four tempering items all have four stars takes a seat and gains its sign's
// two ability bonuses. The page edits its own arrangement, and only the confirmation writes the hall.
class CLfg_RuGeUI : public TabPageBase<CLfg_RuGeUI> {
public:
    static constexpr const char* kScreenFile = "lfg_ruge.csb";
    static constexpr int kPageKind = 66;
    static constexpr int kSeats = 12;

    // Grown children of the camp with a full tempered set who are not in the hall as last confirmed.
    static std::vector<CGeneral*> candidates();

    void onSeatClicked(int seat);
    void onChangeClicked();
    void onPickResult(CGameElementList* table, int result, int* keepOpen);
    void onRemoveClicked(int seat);
    void onConnectionClicked(int box);
    void askConfirm();
    void onConfirmAnswer(int answer);
    void closePage(cocos2d::Ref* sender, int tabIndex) override;

    bool confirmAllowed() const override;
    CGeneral* pageSeat(int seat) const { return m_seats[static_cast<std::size_t>(seat)]; }
    int selectedSeat() const { return m_selectedSeat; }
    CGeneral* selectedGeneral() const { return m_selectedGeneral; }
    cocos2d::ui::ImageView* seatPortrait(int seat) const;
    cocos2d::ui::Button* removeButton(int seat) const;
    std::string seatName(int seat) const;
    std::string bonusText(int line) const;
    std::string connectionText(int box) const;

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override { askConfirm(); }

private:
    friend class TabPageBase<CLfg_RuGeUI>;
    CLfg_RuGeUI() = default;

    void openPickTable();
    void showDetail();
    void resetDetail();
    void refreshSeats();
    void loadSeatsFromHall();
    void showOnlyFrame(int seat);

    std::array<CGeneral*, kSeats> m_seats{};
    std::array<cocos2d::Node*, kSeats> m_seatNodes{};
    int m_selectedSeat = 0;
    CGeneral* m_selectedGeneral = nullptr;
    cocos2d::Node* m_detail = nullptr;
    std::array<MyRichText*, 2> m_bonusValues{};
    std::array<std::string, 2> m_bonusWords{};
    MyRichScrollView2* m_log = nullptr;
    cocos2d::Node* m_chart = nullptr;
};
