#pragma once

#include <functional>
#include <string>

#include "math/CCGeometry.h"

namespace cocos2d {
class Node;
class Ref;
namespace ui {
class CheckBox;
class ScrollView;
class Text;
} // namespace ui
} // namespace cocos2d

// The check-box grid the option pop-ups share: groups of boxes, four to a row unless their captions need the room,
// tagged group x 1000 + index.

struct OptionGrid {
    cocos2d::Size cell{200.f, 60.f};
    float firstX = 40.f;
    float gap = 0.f;
    float rowPitch = 100.f;
    // Boxes to a row: fewer when their captions need the room.
    int columns = 4;
};

// A box with style code "b60" (button style 60), anchored top left.
cocos2d::ui::CheckBox* makeOptionBox(bool ticked, int tag);
// The caption (tag 0, z 1) dx right of the box, vertically centred; font empty: the box's button style.
cocos2d::ui::Text* addOptionCaption(cocos2d::ui::CheckBox* box, const std::string& caption, float dx, float fontSize,
                                    const std::string& font);
// The width of a caption that takes its look from its box's button style, in the wider of its two looks (the box
// ticked and not): the style may write a ticked box's caption larger.
float widestCaptionLook(cocos2d::ui::CheckBox* box);
// Places option i of a group that starts at startY; returns the box's bottom edge.
float placeOption(cocos2d::ui::CheckBox* box, const OptionGrid& grid, int i, float startY);
// Ticks the box with the tag and unticks the other boxes of its group.
void tickOnlyInGroup(cocos2d::Node* holder, int tag);
// The nodes of the option screen file both pop-ups load.
struct OptionScreenNodes {
    cocos2d::Node* backdrop = nullptr;
    cocos2d::Node* panel = nullptr;
    cocos2d::Node* frame = nullptr;
    cocos2d::ui::ScrollView* scroll = nullptr;
    cocos2d::Node* content = nullptr;
    cocos2d::Node* boxHolder = nullptr;
    cocos2d::ui::Text* summary1 = nullptr;
    cocos2d::ui::Text* summary2 = nullptr;
};
// Loads the option screen file into the screen, finds its nodes and binds its OK and close buttons; false when
// the file or one of the nodes is missing.
bool loadOptionScreen(cocos2d::Node* screen, const char* file, OptionScreenNodes& out,
                      const std::function<void(cocos2d::Ref*)>& onOk,
                      const std::function<void(cocos2d::Ref*)>& onClose);

// The scroll view's container grows to the laid-out depth (at least the view), and the content hangs from its top.
void fitOptionContent(cocos2d::ui::ScrollView* scroll, cocos2d::Node* content, float depth);
