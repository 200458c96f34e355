#pragma once

#include <string>

#include "ui/UIWidget.h"

namespace cocos2d {
class Sprite;
namespace ui {
class Scale9Sprite;

// Gives a widget's sprite the picture of a file or a sheet frame; false (and an empty sprite) when missing.
bool loadSpriteInto(Sprite* sprite, const std::string& file, Widget::TextureResType type);
// Centres the sprite in a widget of the given size and, unless the widget adapts to it, stretches it there.
void fitSprite(Sprite* sprite, const Size& size, bool adapt);

// As loadSpriteInto, for a scale-9 renderer; the cap insets go with the new picture.
bool loadScale9Into(Scale9Sprite* sprite, const std::string& file, Widget::TextureResType type,
                    const Rect& capInsets);
// Centres a scale-9 renderer in a widget of the given size: sliced to that size when scale-9 is on, otherwise
// scaled there like a sprite (or left at its own size when the widget adapts to it).
void fitScale9(Scale9Sprite* sprite, const Size& size, bool adapt, bool scale9);
// Shows the left `fraction` (0 to 1) of the renderer's whole picture, for bars filling up.
void cropScale9(Scale9Sprite* sprite, float fraction);
// Gives `to` the picture `from` shows (the same texture and rectangle), for cloned widgets.
void copySpriteLook(Sprite* to, const Sprite* from);
void copyScale9Look(Scale9Sprite* to, const Scale9Sprite* from);
// The content adaption a widget takes when its scale-9 is switched: none while sliced (the adaption it had is
// kept in `before`), back to that one when plain again.
bool adaptionForScale9(bool scale9, bool adaptingNow, bool& before);
// Slices the renderer's whole picture (even after cropScale9) to the given size.
void sliceScale9(Scale9Sprite* sprite, const Size& size);

} // namespace ui
} // namespace cocos2d
