#pragma once

namespace cocos2d {
class Node;
namespace ui {
class Layout;
class Widget;
} // namespace ui
} // namespace cocos2d
class CMouseProtocol;
class MyRichScrollView2;

// The small information box of the big map: a few lines about a city, a march or a general next to it, as
// markup or plain text. The big-map screen owns one; a click on it hides it.
class CBigMapTipsInfo {
public:
    // Finds the box under the screen's panel ("Panel_6" and its child 1) and puts the text view in it.
    void init(cocos2d::Node* panel, CMouseProtocol* protocol);
    // At a window point, y up. A markup tip is raised so that its lines stay above the window's bottom.
    void showMarkup(float x, float y, const char* markup);
    void showText(float x, float y, const char* text);
    // With the box shown, also the route shown with it and the map's request.
    void hide(cocos2d::Node* sender);

    bool isShown() const;
    cocos2d::ui::Layout* layout() const { return m_layout; }
    cocos2d::ui::Widget* tipBox() const { return m_box; }
    MyRichScrollView2* textView() const { return m_text; }

private:
    void placeBox(float x, float y);

    cocos2d::ui::Layout* m_layout = nullptr;
    cocos2d::ui::Widget* m_box = nullptr;
    MyRichScrollView2* m_text = nullptr;
};
