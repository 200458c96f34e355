#pragma once

#include <cstddef>
#include <string>

#include "base/CCEventKeyboard.h"

namespace cocos2d {

// Something that takes typed text (a text field). It registers with the IME dispatcher on construction and
// leaves it on destruction; at most one delegate is attached (receives text) at a time.
class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // Asks to receive typed text; false when the delegate or the current one refuses.
    virtual bool attachWithIME();
    virtual bool detachWithIME();

protected:
    friend class IMEDispatcher;

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    // `text` is UTF-8, `len` bytes long, not necessarily terminated.
    virtual void insertText(const char* text, size_t len) {}
    virtual void deleteBackward() {}
    virtual void controlKey(EventKeyboard::KeyCode keyCode) {}
    virtual const std::string& getContentText();

    IMEDelegate();
};

} // namespace cocos2d
