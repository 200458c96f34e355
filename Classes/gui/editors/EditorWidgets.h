#pragma once

#include "common/SoundManager.h"

#include "ui/UIWidget.h"

// What the editor screens do alike with their buttons.
namespace editorwidgets {

inline void playUI(int kind)
{
    SoundManager::getInstance()->playUISound(kind);
}

// Usable and lit, or neither; a missing widget is left alone.
inline void enable(cocos2d::ui::Widget* widget, bool on)
{
    if (widget == nullptr)
        return;
    widget->setEnabled(on);
    widget->setBright(on);
}

} // namespace editorwidgets
