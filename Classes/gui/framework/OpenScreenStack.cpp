#include "gui/framework/OpenScreenStack.h"

#include <list>
#include <new>
#include <unordered_map>
#include <vector>

#include "2d/CCNode.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerTouch.h"
#include "base/CCTouch.h"
#include "ui/UIWidget.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/framework/ScreenPattern.h"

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

bool isBelow(const cocos2d::Node* node, const cocos2d::Node* ancestor)
{
    for (; node != nullptr; node = node->getParent()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

// The backdrop of a screen: the surface of the box or page that lies over everything shown before it. Screens
// keep it as the tagged child of their layout's root, a few as their own child.
cocos2d::Node* backdropOf(cocos2d::Node* screen)
{
    if (cocos2d::Node* own = screen->getChildByTag(kBackdropTag))
        return own;
    for (cocos2d::Node* child : screen->getChildren()) {
        if (cocos2d::Node* backdrop = child->getChildByTag(kBackdropTag))
            return backdrop;
    }
    return nullptr;
}

// A touch listener that can tell whether the dispatcher still holds it for its node.
class BackdropCatcher final : public cocos2d::EventListenerTouchOneByOne {
public:
    static BackdropCatcher* create()
    {
        auto* catcher = new (std::nothrow) BackdropCatcher();
        if (catcher != nullptr && catcher->init()) {
            catcher->autorelease();
            return catcher;
        }
        delete catcher;
        return nullptr;
    }
    bool listensFor(const cocos2d::Node* node) const { return isRegistered() && getAssociatedNode() == node; }
    bool listens() const { return isRegistered(); }
};

// The press catcher of each screen with a backdrop, held until the stack is reset.
std::unordered_map<cocos2d::Node*, BackdropCatcher*>& catchers()
{
    static std::unordered_map<cocos2d::Node*, BackdropCatcher*> all;
    return all;
}

bool backdropHolds(const cocos2d::Node* backdrop, const cocos2d::Vec2& point)
{
    if (!isShown(backdrop))
        return false;
    const cocos2d::Vec2 local = backdrop->convertToNodeSpace(point);
    const cocos2d::Size size = backdrop->getContentSize();
    return cocos2d::Rect(0, 0, size.width, size.height).containsPoint(local);
}

// A press on a shown screen's backdrop that none of the screen's own nodes took stops at the screen: what lies
// beneath the box is covered and must not act. The catcher listens at the screen's own place in the draw order,
// so everything of the screen (a map it shows under a clear backdrop too) comes first and everything drawn
// before the screen comes after.
void catchPressesOnBackdrop(cocos2d::Node* screen)
{
    cocos2d::Node* backdrop = backdropOf(screen);
    // A backdrop that is a control of its own takes its presses itself.
    if (auto* widget = dynamic_cast<cocos2d::ui::Widget*>(backdrop); widget != nullptr && widget->isTouchEnabled())
        return;
    cocos2d::EventDispatcher* events = backdrop ? screen->getEventDispatcher() : nullptr;
    if (events == nullptr)
        return;
    auto& all = catchers();
    auto found = all.find(screen);
    if (found != all.end()) {
        // A director's reset drops every listener: the screen is given a new one.
        if (found->second->listensFor(screen))
            return;
        found->second->release();
        all.erase(found);
    }
    auto* catcher = BackdropCatcher::create();
    if (catcher == nullptr)
        return;
    catcher->setSwallowTouches(true);
    catcher->onTouchBegan = [screen](cocos2d::Touch* touch, cocos2d::Event*) {
        const cocos2d::Node* backdrop = backdropOf(screen);
        return backdrop != nullptr && backdropHolds(backdrop, touch->getLocation());
    };
    catcher->retain();
    events->addEventListenerWithSceneGraphPriority(catcher, screen);
    all.emplace(screen, catcher);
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
    if (screen != nullptr)
        catchPressesOnBackdrop(screen);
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

void closeOpenScreensBelow(cocos2d::Node* owner)
{
    if (owner == nullptr)
        return;
    std::vector<cocos2d::Node*> below;
    for (const OpenScreenEntry& entry : entries()) {
        if (entry.screen != owner && isBelow(entry.screen, owner))
            below.push_back(entry.screen);
    }
    for (cocos2d::Node* screen : below) {
        screen->setVisible(false);
        removeOpenScreen(screen);
    }
}

void resetOpenScreenStack()
{
    entries().clear();
    for (auto& [screen, catcher] : catchers()) {
        if (catcher->listens())
            if (cocos2d::EventDispatcher* events = screen->getEventDispatcher())
                events->removeEventListener(catcher);
        catcher->release();
    }
    catchers().clear();
}

std::uint32_t takeScreenZOrder()
{
    return screenZOrderCounter++;
}

std::uint32_t peekScreenZOrder()
{
    return screenZOrderCounter;
}
