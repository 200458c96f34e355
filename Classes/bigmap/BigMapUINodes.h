#pragma once

#include "2d/CCNode.h"

namespace cocos2d::ui {
class Button;
}

// Small helpers of the big-map screen's files: typed child lookups, the menu sounds and the name buttons its
// lists make.
namespace bigmapui {

// The child with the tag (or the name) as T; null for a missing parent, a missing child or another kind.
template <class T> T* childAs(cocos2d::Node* parent, int tag)
{
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}
template <class T> T* namedAs(cocos2d::Node* parent, const char* name)
{
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

// The menu sounds: one confirms, the other cancels.
inline constexpr int kConfirmSound = 0;
inline constexpr int kCancelSound = 1;
void playSound(int kind);
// A button of the style row with a centred text (tag 0) in the game font and the style codes made in code.
cocos2d::ui::Button* newNameButton(int styleRow, const char* codes, float fontSize);

} // namespace bigmapui
