#pragma once

#include "2d/CCLayer.h"

#include <array>

namespace cocos2d::ui {
class Widget;
}

// The list of ten game rooms of online play. This build has no match server: nothing fills the rows, every
// button does nothing, and nothing opens the screen.
class CRoomListUI : public cocos2d::Layer {
public:
    static constexpr const char* kScreenFile = "roomlist.csb";
    static constexpr int kRows = 10;
    static constexpr int kFields = 5;

    struct Row {
        cocos2d::Node* node = nullptr;
        std::array<cocos2d::Node*, kFields> fields{};
        cocos2d::ui::Widget* button = nullptr;
    };

    static CRoomListUI* getInstance();
    static void destroyInstance();

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    const Row& row(int n) const { return m_rows[static_cast<std::size_t>(n)]; }

private:
    CRoomListUI() = default;
    ~CRoomListUI() override = default;
    bool initScreen();

    std::array<Row, kRows> m_rows{};
};
