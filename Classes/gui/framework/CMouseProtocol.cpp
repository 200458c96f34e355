/*
 * Keeps a screen's list of registered widgets and puts off removals from it while the mouse
 * manager is dispatching.
 */
#include "gui/framework/CMouseProtocol.h"

#include "base/CCRef.h"
#include "gui/framework/CMouseEventManager.h"
#include "ui/UIButton.h"

CMouseProtocol::~CMouseProtocol()
{
    for (cocos2d::Ref* widget : _pending)
        widget->release();
}

void CMouseProtocol::removeMouseWidgets(const std::vector<cocos2d::Ref*>& widgets)
{
    if (!CMouseEventManager::getInstance()->isDispatching()) {
        flushMouseWidgets(&widgets);
        return;
    }
    // Each waiting entry carries one reference, even when the same widget is queued twice; the
    // next flush or the destructor gives it back.
    for (cocos2d::Ref* widget : widgets) {
        if (widget == nullptr)
            continue;
        widget->retain();
        _pending.push_back(widget);
    }
}

void CMouseProtocol::flushMouseWidgets(const std::vector<cocos2d::Ref*>* widgets)
{
    auto drop = [this](cocos2d::Ref* widget) {
        _registered.remove_if([widget](const Registration& r) { return r.widget == widget; });
    };
    if (widgets != nullptr) {
        for (cocos2d::Ref* widget : *widgets)
            drop(widget);
    }
    for (cocos2d::Ref* widget : _pending) {
        drop(widget);
        widget->release();
    }
    _pending.clear();
}

void CMouseProtocol::removeAllMouseWidgets()
{
    // The widgets are copied out first because the flush erases from _registered while it reads
    // its argument. Unlike removeMouseWidgets, this does not wait for a running dispatch to end.
    std::vector<cocos2d::Ref*> all;
    for (const Registration& r : _registered)
        all.push_back(r.widget);
    flushMouseWidgets(&all);
}

void CMouseProtocol::highlightButton(cocos2d::Ref* widget, bool on)
{
    if (auto* button = dynamic_cast<cocos2d::ui::Button*>(widget))
        button->setHighlighted(on);
}
