#include "platform/Platform.h"

#include "base/CCConsole.h"

#include "platform/GuardedHook.h"

#include <cstring>

namespace platform {

namespace {

GuardedHook<MessageBoxHandler>& boxHandler()
{
    static GuardedHook<MessageBoxHandler> h;
    return h;
}

} // namespace

void debugOutput(const char* text)
{
    if (!text) {
        return;
    }
    std::size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n') {
        --n;
    }
    cocos2d::log("%.*s", static_cast<int>(n), text);
}

bool isDebugOutputRead()
{
    return cocos2d::isLogRead();
}

void showMessageBox(const char* text, const char* title)
{
    MessageBoxHandler h = boxHandler().get();
    if (h) {
        h(text ? text : "", title ? title : "");
        return;
    }
    cocos2d::log("[%s] %s", title ? title : "", text ? text : "");
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler)
{
    return boxHandler().replace(std::move(handler));
}

} // namespace platform
