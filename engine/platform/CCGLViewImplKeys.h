#pragma once

#include "base/CCEventKeyboard.h"

namespace cocos2d {

// The engine key code of an SDL key symbol; KEY_NONE for keys the engine has no code for.
EventKeyboard::KeyCode keyCodeFromSdl(int sdlKeySym);
// Editing keys reach the IME delegate as deletes, control keys or a line break.
void forwardKeyToIme(EventKeyboard::KeyCode code);

} // namespace cocos2d
