#pragma once

// The world screen as the picking pages drive it: the modes it was opened in, its list action and its close
// control, for the page tests that pick on the map without the window.

#include "city/MilitaryLinks.h"

#include <functional>
#include <utility>
#include <vector>

namespace pagetest {

class PickWorld final : public militaryui::IWorldPicks {
public:
    void open(int mode, int, std::function<void()> list) override
    {
        modes.push_back(mode);
        onList = std::move(list);
        shown = true;
    }
    void close() override { shown = false; }
    void setCancel(std::function<void()> cancel) override { onCancel = std::move(cancel); }
    void setControls(std::function<void()> close, std::function<void()>, std::function<void(int)>) override
    {
        onCancel = std::move(close);
    }

    std::vector<int> modes;
    bool shown = false;
    std::function<void()> onList;
    std::function<void()> onCancel;
};

} // namespace pagetest
