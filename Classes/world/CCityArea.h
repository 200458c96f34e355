#pragma once

namespace cocos2d {
class Node;
namespace ui {
class Button;
class Widget;
} // namespace ui
} // namespace cocos2d

class CCity;

// What a city has on the world map: its clickable button and the picture of its land, and the drawing over the
// button. Both nodes belong to the map screen's node tree; the holder keeps a reference to each so that a city
// never points at a node the screen has already dropped. The world map's floor makes the holder when it binds
// the map (bigmap/CCityMapNode): a city on no map has none, and nothing to redraw.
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

    // Cities past 67 take the owner's colour on the button, the others carry the owner's flag; then the capital
    // marker.
    virtual void showOwner(CCity& city) = 0;
    virtual void showRelation(CCity& city, bool show) = 0;
    // Numbers 1..6 have a picture; any other hides the icon.
    virtual void showSubcamp(CCity& city, bool show, int number) = 0;
    // The intelligence bar, filled as far as the city is known.
    virtual void showHint(CCity& city, bool show) = 0;
    // The turning marker of a city that may be picked.
    virtual void addSelectMarker() = 0;
    virtual void removeSelectMarker() = 0;

private:
    cocos2d::ui::Widget* m_overlayNode = nullptr;
    cocos2d::ui::Button* m_mapButton = nullptr;
};

// Lets a record hold a CCityArea by unique_ptr without seeing the class.
struct CCityAreaDeleter {
    void operator()(CCityArea* area) const;
};
