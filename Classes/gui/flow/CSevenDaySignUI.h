#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>

namespace cocos2d::ui {
class Button;
}

// The frame of a seven-day sign-in calendar: seven day panels and a close button. Nothing opens it and
// nothing fills the days.
class CSevenDaySignUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "7day_sign.csb";
    static constexpr int kDays = 7;

    static CSevenDaySignUI* getInstance();
    static void destroyInstance();

    void show();
    void close();
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    cocos2d::Node* dayPanel(int day) const { return m_days[static_cast<std::size_t>(day)]; }

private:
    CSevenDaySignUI() = default;
    ~CSevenDaySignUI() override = default;
    bool initScreen();

    cocos2d::Node* m_root = nullptr;
    cocos2d::ui::Button* m_close = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    std::array<cocos2d::Node*, kDays> m_days{};
};
