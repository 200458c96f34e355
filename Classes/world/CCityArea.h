#pragma once

namespace cocos2d {
class Node;
namespace ui {
class Button;
class Widget;
} // namespace ui
} // namespace cocos2d

// What a city has on the world map: its clickable button and the picture of its land. Both belong to the map
// screen's node tree; the holder keeps a reference to each so that a city never points at a node the screen
// has already dropped.
class CCityArea {
public:
    CCityArea() = default;
    virtual ~CCityArea();
    CCityArea(const CCityArea&) = delete;
    CCityArea& operator=(const CCityArea&) = delete;

    cocos2d::ui::Widget* getOverlayNode() const { return m_overlayNode; }
    void setOverlayNode(cocos2d::ui::Widget* node);
    cocos2d::ui::Button* getMapButton() const { return m_mapButton; }
    void setMapButton(cocos2d::ui::Button* button);

private:
    cocos2d::ui::Widget* m_overlayNode = nullptr;
    cocos2d::ui::Button* m_mapButton = nullptr;
};

// Lets a record hold a CCityArea by unique_ptr without seeing the class.
struct CCityAreaDeleter {
    void operator()(CCityArea* area) const;
};
