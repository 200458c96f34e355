#pragma once

#include "2d/CCLayer.h"

#include <array>

namespace cocos2d::ui {
class Button;
}

// The room list of network play: a fixed grid of rows of three cells and its buttons. Rooms come from the
// online services, which this build does not have, so the grid stays empty and the buttons do nothing.
class CCreateRoomUI : public cocos2d::Layer {
public:
    static constexpr const char* kScreenFile = "roomlist.csb";
    static constexpr int kRows = 33;
    static constexpr int kCells = 3;
    static constexpr std::array<int, 3> kPanelNodeTags{10, 11, 12};
    static constexpr std::array<int, 2> kButtonTags{100, 101};

    static CCreateRoomUI* getInstance();
    static void destroyInstance();

    cocos2d::Node* panelNode(int n) const { return m_panelNodes[static_cast<std::size_t>(n)]; }
    cocos2d::Node* row(int n) const { return m_rows[static_cast<std::size_t>(n)]; }
    cocos2d::Node* cell(int row, int n) const
    {
        return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(n)];
    }
    // The panel's two buttons, then the root's two.
    cocos2d::ui::Button* button(int n) const { return m_buttons[static_cast<std::size_t>(n)]; }

private:
    CCreateRoomUI() = default;
    ~CCreateRoomUI() override = default;
    bool initList();

    std::array<cocos2d::Node*, 3> m_panelNodes{};
    std::array<cocos2d::Node*, kRows> m_rows{};
    std::array<std::array<cocos2d::Node*, kCells>, kRows> m_cells{};
    std::array<cocos2d::ui::Button*, 4> m_buttons{};
};
