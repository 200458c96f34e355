#include "gui/framework/OpenScreenStack.h"

#include <list>

#include "2d/CCNode.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/framework/CMouseProtocol.h"

namespace {

std::list<OpenScreenEntry>& entries()
{
    static std::list<OpenScreenEntry> stack;
    return stack;
}

std::uint32_t screenZOrderCounter = 0;

// A screen counts as shown while it and every node above it are visible.
bool isShown(const cocos2d::Node* node)
{
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

void eraseEntryOf(cocos2d::Node* screen)
{
    auto& stack = entries();
    for (auto it = stack.begin(); it != stack.end(); ++it) {
        if (it->screen == screen) {
            stack.erase(it);
            return;
        }
    }
}

} // namespace

void pushOpenScreen(cocos2d::Node* screen, CMouseProtocol* mouse)
{
    CMouseEventManager::getInstance()->clearHover();
    eraseEntryOf(screen);
    entries().push_front(OpenScreenEntry{screen, mouse});
}

void removeOpenScreen(cocos2d::Node* screen)
{
    CMouseEventManager::getInstance()->clearHover();
    eraseEntryOf(screen);
}

OpenScreenEntry* topOpenScreen()
{
    for (OpenScreenEntry& entry : entries()) {
        if (isShown(entry.screen))
            return &entry;
    }
    return nullptr;
}

OpenScreenEntry* forwardRightUpToTop(cocos2d::EventMouse* event, int kind)
{
    OpenScreenEntry* top = topOpenScreen();
    if (top != nullptr && top->mouse != nullptr)
        top->mouse->onMouseRightUp(event, kind);
    return top;
}

int openScreenCount()
{
    return static_cast<int>(entries().size());
}

const OpenScreenEntry* openScreenAt(int index)
{
    if (index < 0)
        return nullptr;
    for (const OpenScreenEntry& entry : entries()) {
        if (index-- == 0)
            return &entry;
    }
    return nullptr;
}

void resetOpenScreenStack()
{
    entries().clear();
}

std::uint32_t takeScreenZOrder()
{
    return screenZOrderCounter++;
}

std::uint32_t peekScreenZOrder()
{
    return screenZOrderCounter;
}
