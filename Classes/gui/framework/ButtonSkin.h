#pragma once

namespace cocos2d::ui {
class Button;
}

// Gives a button the normal, pressed and disabled sheet pictures "elements/a1/<style>_n.png", "_p" and "_d",
// the style being the custom property its screen file set. A button without a style keeps its pictures; so
// does one whose style is not a plain name (letters, digits and underscores), since the name ends up in a
// path.
void applyButtonSkin(cocos2d::ui::Button* button);
