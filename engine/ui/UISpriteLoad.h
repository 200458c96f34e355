#pragma once

#include <string>

#include "ui/UIWidget.h"

namespace cocos2d {
class Sprite;
namespace ui {

// Gives a widget's sprite the picture of a file or a sheet frame; false (and an empty sprite) when missing.
bool loadSpriteInto(Sprite* sprite, const std::string& file, Widget::TextureResType type);
// Centres the sprite in a widget of the given size and, unless the widget adapts to it, stretches it there.
void fitSprite(Sprite* sprite, const Size& size, bool adapt);

} // namespace ui
} // namespace cocos2d
