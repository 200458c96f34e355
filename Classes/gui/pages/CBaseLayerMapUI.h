#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

class CCity;
struct TabPageDescriptor;

namespace cocos2d {
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace cocos2d

// The single-page frame of the commands started from the world map and the main screen: one page, a title,
// confirm (which always closes) and close. A singleton screen ("BaseLayermap.csb") in the public layer.
class CBaseLayerMapUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static CBaseLayerMapUI* getInstance();
    static void destroyInstance();

    bool init() override;
    void openPage(int frameValue, int titleText, TabPageDescriptor* descriptor, bool contentFlag, CCity* city,
                  int value2);
    void setTitle(int textId);
    void confirmFrame(cocos2d::Ref* sender);
    void closeFrame(cocos2d::Ref* sender);
    void hideFrame();
    cocos2d::ui::Button* getButton(int index) const;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // Set by every opening: the frame closes after its page confirms. An opener may keep it open instead.
    void setCloseOnConfirm(bool close) { m_closeOnConfirm = close; }
    bool closesOnConfirm() const { return m_closeOnConfirm; }
    TabPageDescriptor* currentDescriptor() const { return m_current; }
    cocos2d::Node* content() const { return m_content; }
    cocos2d::ui::Text* title() const { return m_title; }

private:
    CBaseLayerMapUI() = default;

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_content = nullptr;
    cocos2d::ui::Text* m_title = nullptr;
    cocos2d::ui::Button* m_buttons[3] = {nullptr, nullptr, nullptr};
    TabPageDescriptor* m_current = nullptr;
    CCity* m_city = nullptr;
    int m_frameValue = 0;
    int m_value2 = 0;
    bool m_closeOnConfirm = true;
};
