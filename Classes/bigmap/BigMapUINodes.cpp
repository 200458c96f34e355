/*
 * Plays the menu sounds and builds the labelled buttons of the big-map screen.
 */
#include "bigmap/BigMapUINodes.h"

#include "common/SoundManager.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/StyleCodes.h"

#include "ui/UIButton.h"
#include "ui/UIText.h"

namespace bigmapui {

using namespace cocos2d;

void playSound(int kind)
{
    SoundManager::getInstance()->playUISound(kind);
}

// The button comes back autoreleased: add it to a parent or retain it at once.
ui::Button* newNameButton(int styleRow, const char* codes, float fontSize)
{
    ui::Button* button = ui::Button::create();
    ui::Text* label = ui::Text::create("", getGameFontPath(), fontSize);
    label->setTag(0);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    // A percent position keeps the label centred when the button's size changes: at 200 x 60 it
    // sits at (100, 30).
    label->setPositionType(ui::Widget::PositionType::PERCENT);
    label->setPositionPercent(Vec2(0.5f, 0.5f));
    button->addChild(label);
    applyButtonStyle(button, styleRow);
    setExtensionData(button, codes);
    return button;
}

} // namespace bigmapui
