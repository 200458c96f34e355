#pragma once

#include "2d/CCNode.h"
#include "gui/framework/CMouseProtocol.h"

namespace cocos2d {
class Ref;
namespace ui {
class Button;
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

// Five picture pages for the start of a game: four present an affair (search, government, appointment,
// intelligence) with a button to that affair's command page for the capital; next leafs on and closes after
// the fifth.
class CNewGame4EeventUI final : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "newgame4event.csb";
    static constexpr int kPictureTag = 500;
    static constexpr int kGoTag = 0;
    static constexpr int kNextTag = 1;
    static constexpr int kNextLabelTag = 0;
    static constexpr int kPageCount = 5;
    static constexpr int kNextText = 816;
    static constexpr int kLastNextText = 7034;

    static CNewGame4EeventUI* getInstance();
    static CNewGame4EeventUI* existing();
    static void destroyInstance();

    void show();
    void showPage(int page);
    void onNext(cocos2d::Ref* sender);
    void onGo(cocos2d::Ref* sender);
    void close();
    // Escape and the right button close the pages at any page, as they close every other box of the desk.
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    int page() const { return m_page; }
    int menuRow() const { return m_menuRow; }
    cocos2d::ui::Button* goButton() const { return m_go; }
    cocos2d::ui::Text* nextLabel() const { return m_nextLabel; }
    cocos2d::ui::ImageView* picture() const { return m_picture; }

    static int pageRow(int page);
    static const char* pagePicture(int page);

private:
    CNewGame4EeventUI() = default;
    bool init() override;

    int m_page = 0;
    int m_menuRow = 0;
    cocos2d::ui::ImageView* m_picture = nullptr;
    cocos2d::ui::Button* m_go = nullptr;
    cocos2d::ui::Button* m_next = nullptr;
    cocos2d::ui::Text* m_nextLabel = nullptr;
};
