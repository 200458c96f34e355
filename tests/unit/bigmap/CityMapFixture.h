#pragma once

// The world fixture's cities with a few more (20, 54, 60, 61 and 70) on a small world map tree built the way
// the map's screen file lays it out: land pictures under tag 0, city buttons (each with its flag picture of
// tag 1) under tag 1, the city layer 3, border segments 0..135 under 6, the marker and icon layers 8 and 10.
// The map stands in a running headless scene, so taps reach the buttons.

#include "../ui/UiTouch.h"
#include "WorldFixture.h"

#include <vector>

namespace cocos2d {
class Node;
class Scene;
class GLViewHeadless;
namespace ui {
class Button;
class Widget;
} // namespace ui
} // namespace cocos2d

class CityMapFixture : public WorldFixture {
protected:
    static constexpr float kViewWidth = 800.f;
    static constexpr float kViewHeight = 600.f;

    void SetUp() override;
    void TearDown() override;

    void step(int frames = 1);
    // Taps the middle of the city's button.
    void tapCity(int id);
    cocos2d::ui::Button* button(int id) const;
    cocos2d::Node* segment(int index) const;
    cocos2d::ui::Widget* overlay(int tag) const;
    std::vector<int> visibleSegments() const;
    // The tags of the land pictures shown.
    std::vector<int> visibleOverlays() const;

    cocos2d::Node* root = nullptr;
    cocos2d::Scene* scene = nullptr;
    UiFinger finger{kViewHeight};
    std::vector<int> mapCityIds;

private:
    cocos2d::GLViewHeadless* m_view = nullptr;
};
