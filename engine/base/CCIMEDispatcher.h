#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/CCEventKeyboard.h"

namespace cocos2d {

class IMEDelegate;

// Routes text input from the GL view to the attached IMEDelegate.
class IMEDispatcher {
public:
    static IMEDispatcher* sharedDispatcher();

    void dispatchInsertText(const char* text, size_t len);
    void dispatchDeleteBackward();
    void dispatchControlKey(EventKeyboard::KeyCode keyCode);
    const std::string& getContentText();
    bool isAnyDelegateAttachedWithIME() const { return _attached != nullptr; }

    // The GL view installs this to start and stop the platform's text input with attachment.
    void setKeyboardStateHandler(std::function<void(bool open)> handler) { _keyboardState = std::move(handler); }

protected:
    friend class IMEDelegate;

    void addDelegate(IMEDelegate* delegate);
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);

private:
    IMEDispatcher() = default;

    std::vector<IMEDelegate*> _delegates;
    IMEDelegate* _attached = nullptr;
    std::function<void(bool)> _keyboardState;
};

} // namespace cocos2d
