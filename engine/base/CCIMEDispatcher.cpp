/*
 * Keeps the list of living IME delegates and passes text input to the single attached one.
 * Delegates add themselves on construction and remove themselves on destruction, and their attach
 * and detach calls forward to the shared dispatcher. The keyboard handler is told only when
 * attachment starts or ends, not when it moves between delegates.
 */
#include "base/CCIMEDispatcher.h"

#include <algorithm>

#include "base/CCIMEDelegate.h"

namespace cocos2d {

IMEDelegate::IMEDelegate()
{
    IMEDispatcher::sharedDispatcher()->addDelegate(this);
}

IMEDelegate::~IMEDelegate()
{
    IMEDispatcher::sharedDispatcher()->removeDelegate(this);
}

bool IMEDelegate::attachWithIME()
{
    return IMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

bool IMEDelegate::detachWithIME()
{
    return IMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

const std::string& IMEDelegate::getContentText()
{
    static const std::string empty;
    return empty;
}

IMEDispatcher* IMEDispatcher::sharedDispatcher()
{
    static IMEDispatcher instance;
    return &instance;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate)
{
    if (delegate && std::find(_delegates.begin(), _delegates.end(), delegate) == _delegates.end())
        _delegates.push_back(delegate);
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate)
{
    // Only a registered delegate may attach, so _attached always comes from the list.
    if (!delegate || std::find(_delegates.begin(), _delegates.end(), delegate) == _delegates.end())
        return false;
    if (_attached == delegate)
        return true;
    if (_attached) {
        // Both sides must agree before anything changes; a refusal from either leaves the current
        // delegate attached.
        if (!_attached->canDetachWithIME() || !delegate->canAttachWithIME())
            return false;
        IMEDelegate* old = _attached;
        // Cleared first, so the old delegate sees nobody attached during its callback. The
        // keyboard stays open throughout the handover.
        _attached = nullptr;
        old->didDetachWithIME();
        _attached = delegate;
        delegate->didAttachWithIME();
        return true;
    }
    if (!delegate->canAttachWithIME())
        return false;
    _attached = delegate;
    if (_keyboardState)
        _keyboardState(true);
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate)
{
    if (!delegate || _attached != delegate || !delegate->canDetachWithIME())
        return false;
    _attached = nullptr;
    if (_keyboardState)
        _keyboardState(false);
    delegate->didDetachWithIME();
    return true;
}

// Runs from the base destructor, when the derived part is already gone, so it neither asks
// canDetachWithIME nor calls didDetachWithIME; it just closes the keyboard if needed.
void IMEDispatcher::removeDelegate(IMEDelegate* delegate)
{
    if (!delegate)
        return;
    if (_attached == delegate) {
        _attached = nullptr;
        if (_keyboardState)
            _keyboardState(false);
    }
    _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), delegate), _delegates.end());
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t len)
{
    if (_attached && text && len > 0)
        _attached->insertText(text, len);
}

void IMEDispatcher::dispatchDeleteBackward()
{
    if (_attached)
        _attached->deleteBackward();
}

void IMEDispatcher::dispatchControlKey(EventKeyboard::KeyCode keyCode)
{
    if (_attached)
        _attached->controlKey(keyCode);
}

const std::string& IMEDispatcher::getContentText()
{
    if (_attached)
        return _attached->getContentText();
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const std::string empty;
    return empty;
}

} // namespace cocos2d
