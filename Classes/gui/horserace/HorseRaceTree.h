#pragma once

#include "2d/CCNode.h"

#include <initializer_list>
#include <string>

class CCamp;
class CGameItem;
class CGeneral;

namespace cocos2d::ui {
class ImageView;
class Text;
} // namespace cocos2d::ui

namespace horserace {

// The node reached from parent by following the tags, or null when one is missing.
cocos2d::Node* nodeAt(cocos2d::Node* parent, std::initializer_list<int> tags);

template <class T> T* widgetAt(cocos2d::Node* parent, std::initializer_list<int> tags)
{
    return dynamic_cast<T*>(nodeAt(parent, tags));
}

std::string fullName(const CGeneral* general);
// The horse's name, or text 10685 for a horse named "null" (and for no horse).
std::string horseName(const CGameItem* horse);
// A picture file into an image view; nothing for a null view or an empty path.
void showPicture(cocos2d::ui::ImageView* image, const std::string& path);
void showPortrait(cocos2d::ui::ImageView* image, const CGeneral* general);
void showItemIcon(cocos2d::ui::ImageView* image, const CGameItem* item);
// A sheet frame into an image view.
void showFrame(cocos2d::ui::ImageView* image, const std::string& frame);
// Replaces what the holder shows with the camp's flag.
void showCampFlag(cocos2d::Node* holder, const CCamp* camp, float scale = 0.6f);
void setText(cocos2d::ui::Text* text, const std::string& value);
// A text or a bitmap-font text; nothing for any other node.
void setAnyText(cocos2d::Node* node, const std::string& value);
// The sum of the horse's three values and the rider's ability 10: the watch draw's rating.
int entrantRating(const CGeneral* general);

} // namespace horserace
