/*
 * Translates SDL key symbols into engine key codes, and passes the editing keys among those codes
 * on to the IME dispatcher. The two steps are separate functions joined only by the key code, so a
 * symbol that translates to KEY_NONE has no effect in the second. Neither keeps state between
 * calls.
 */
#include "platform/CCGLViewImplKeys.h"

#include <SDL2/SDL_keycode.h>

#include "base/CCIMEDispatcher.h"

namespace cocos2d {

using KeyCode = EventKeyboard::KeyCode;

namespace {

// Holds only where the engine's codes run in the same unbroken order as SDL's symbols: for SDLK_c
// the step is 2, giving the code two after KEY_A. Reordering the letters, digits or F keys in the
// enum would break it silently.
KeyCode offset(KeyCode first, int steps)
{
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

struct KeyPair {
    int sdl;
    KeyCode code;
};

// Symbols outside the runs that keyCodeFromSdl computes. Keypad 0 is listed here because SDL
// numbers it after keypad 9, not before keypad 1. Both GUI keys share one code, so left and right
// can't be told apart afterwards.
const KeyPair kKeys[] = {
    {SDLK_PAUSE, KeyCode::KEY_PAUSE},
    {SDLK_SCROLLLOCK, KeyCode::KEY_SCROLL_LOCK},
    {SDLK_PRINTSCREEN, KeyCode::KEY_PRINT},
    {SDLK_SYSREQ, KeyCode::KEY_SYSREQ},
    {SDLK_ESCAPE, KeyCode::KEY_ESCAPE},
    {SDLK_BACKSPACE, KeyCode::KEY_BACKSPACE},
    {SDLK_TAB, KeyCode::KEY_TAB},
    {SDLK_RETURN, KeyCode::KEY_ENTER},
    {SDLK_CAPSLOCK, KeyCode::KEY_CAPS_LOCK},
    {SDLK_LSHIFT, KeyCode::KEY_LEFT_SHIFT},
    {SDLK_RSHIFT, KeyCode::KEY_RIGHT_SHIFT},
    {SDLK_LCTRL, KeyCode::KEY_LEFT_CTRL},
    {SDLK_RCTRL, KeyCode::KEY_RIGHT_CTRL},
    {SDLK_LALT, KeyCode::KEY_LEFT_ALT},
    {SDLK_RALT, KeyCode::KEY_RIGHT_ALT},
    {SDLK_MENU, KeyCode::KEY_MENU},
    {SDLK_LGUI, KeyCode::KEY_HYPER},
    {SDLK_RGUI, KeyCode::KEY_HYPER},
    {SDLK_INSERT, KeyCode::KEY_INSERT},
    {SDLK_HOME, KeyCode::KEY_HOME},
    {SDLK_PAGEUP, KeyCode::KEY_PG_UP},
    {SDLK_DELETE, KeyCode::KEY_DELETE},
    {SDLK_END, KeyCode::KEY_END},
    {SDLK_PAGEDOWN, KeyCode::KEY_PG_DOWN},
    {SDLK_LEFT, KeyCode::KEY_LEFT_ARROW},
    {SDLK_RIGHT, KeyCode::KEY_RIGHT_ARROW},
    {SDLK_UP, KeyCode::KEY_UP_ARROW},
    {SDLK_DOWN, KeyCode::KEY_DOWN_ARROW},
    {SDLK_NUMLOCKCLEAR, KeyCode::KEY_NUM_LOCK},
    {SDLK_KP_PLUS, KeyCode::KEY_KP_PLUS},
    {SDLK_KP_MINUS, KeyCode::KEY_KP_MINUS},
    {SDLK_KP_MULTIPLY, KeyCode::KEY_KP_MULTIPLY},
    {SDLK_KP_DIVIDE, KeyCode::KEY_KP_DIVIDE},
    {SDLK_KP_ENTER, KeyCode::KEY_KP_ENTER},
    {SDLK_KP_PERIOD, KeyCode::KEY_KP_DELETE},
    {SDLK_KP_0, KeyCode::KEY_0},
    {SDLK_SPACE, KeyCode::KEY_SPACE},
    {SDLK_QUOTE, KeyCode::KEY_APOSTROPHE},
    {SDLK_COMMA, KeyCode::KEY_COMMA},
    {SDLK_MINUS, KeyCode::KEY_MINUS},
    {SDLK_PERIOD, KeyCode::KEY_PERIOD},
    {SDLK_SLASH, KeyCode::KEY_SLASH},
    {SDLK_SEMICOLON, KeyCode::KEY_SEMICOLON},
    {SDLK_EQUALS, KeyCode::KEY_EQUAL},
    {SDLK_LEFTBRACKET, KeyCode::KEY_LEFT_BRACKET},
    {SDLK_BACKSLASH, KeyCode::KEY_BACK_SLASH},
    {SDLK_RIGHTBRACKET, KeyCode::KEY_RIGHT_BRACKET},
    {SDLK_BACKQUOTE, KeyCode::KEY_GRAVE},
};

} // namespace

KeyCode keyCodeFromSdl(int sym)
{
    if (sym >= SDLK_a && sym <= SDLK_z)
        return offset(KeyCode::KEY_A, sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return offset(KeyCode::KEY_0, sym - SDLK_0);
    // Keypad digits give the same codes as the main row: SDLK_KP_3 is two steps on from KEY_1,
    // hence KEY_3.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return offset(KeyCode::KEY_1, sym - SDLK_KP_1);
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return offset(KeyCode::KEY_F1, sym - SDLK_F1);
    // The first match wins, so a second entry for the same symbol would never be reached.
    for (const KeyPair& pair : kKeys)
        if (pair.sdl == sym)
            return pair.code;
    return KeyCode::KEY_NONE;
}

void forwardKeyToIme(KeyCode code)
{
    IMEDispatcher* ime = IMEDispatcher::sharedDispatcher();
    switch (code) {
    case KeyCode::KEY_BACKSPACE:
        ime->dispatchDeleteBackward();
        break;
    case KeyCode::KEY_ENTER:
    case KeyCode::KEY_KP_ENTER:
        ime->dispatchInsertText("\n", 1);
        break;
    case KeyCode::KEY_HOME:
    case KeyCode::KEY_END:
    case KeyCode::KEY_DELETE:
    case KeyCode::KEY_KP_DELETE:
    case KeyCode::KEY_LEFT_ARROW:
    case KeyCode::KEY_RIGHT_ARROW:
    case KeyCode::KEY_UP_ARROW:
    case KeyCode::KEY_DOWN_ARROW:
    case KeyCode::KEY_ESCAPE:
        ime->dispatchControlKey(code);
        break;
    // Letters, digits, punctuation, space and tab insert nothing here; text typed with them has to
    // come from SDL's text input, and inserting it here too would double it.
    default:
        break;
    }
}

} // namespace cocos2d
