#pragma once

#include "common/InputDialogs.h"

#include <functional>

namespace cocos2d {
class Node;
}

// Runs a text input dialog as an in-game screen over the running scene: the prompt, the field, the counter
// and the two buttons, with the keyboard and the input method feeding the field. It returns when a button
// (or, in the multi-line dialog, Escape) ends the dialog, or when the window closes (a cancel).
class CInputDialogScreen : public IInputDialogRunner {
public:
    // One frame of the game while the dialog is open; false when the window is gone.
    using FramePump = std::function<bool()>;

    CInputDialogScreen();
    explicit CInputDialogScreen(FramePump pump) : m_pump(std::move(pump)) {}

    void run(CInputDialogState& dialog) override;
    // The open dialog's tree (null when none is open), for the pump to reach its buttons.
    cocos2d::Node* openScreen() const { return m_screen; }

    static constexpr int kPromptTag = 1;
    static constexpr int kFieldTag = 2;
    static constexpr int kCounterTag = 3;
    static constexpr int kOkTag = 4;
    static constexpr int kCancelTag = 5;

private:
    FramePump m_pump;
    cocos2d::Node* m_screen = nullptr;
};
