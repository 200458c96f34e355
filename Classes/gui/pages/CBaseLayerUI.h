#pragma once

#include "gui/pages/CTabFrameBase.h"

#include <vector>

class CCity;
struct TabPageDescriptor;

namespace cocos2d {
namespace ui {
class ImageView;
} // namespace ui
} // namespace cocos2d

// The tab frame: a title picture, up to seven tabs over the pages of a menu row, confirm and close buttons.
// A singleton screen ("BaseLayer.csb") in the public layer.
class CBaseLayerUI : public CTabFrameBase {
public:
    static CBaseLayerUI* getInstance();
    static void destroyInstance();

    bool init() override;
    void openPages(int frameValue, int titlePicture, const std::vector<TabPageDescriptor*>& list, int tabIndex,
                   CCity* city, int value2);
    // The tabs' event callback; SELECTED is the player's click, which plays the confirm sound.
    void selectTab(cocos2d::Ref* tab, cocos2d::ui::CheckBox::EventType type);
    void confirmFrame(cocos2d::Ref* sender);
    // The extra and close buttons; with no page current nothing happens at all.
    void closeFrame(cocos2d::Ref* sender);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

private:
    CBaseLayerUI() = default;

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_content = nullptr;
    cocos2d::ui::ImageView* m_titlePicture = nullptr;
};
