/*
 * Gives the text dialogs their frame lookup, clipboard reading and keyboard listener. The
 * clipboard reader is one setting shared by all dialogs, while each dialog keeps its listener in a
 * slot of its own that registerDialogKeys fills and removeDialogKeys empties.
 */
#include "gui/widgets/TextInputShared.h"

#include <algorithm>

#include "2d/CCNode.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerKeyboard.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/WindowFit.h"
#include "platform/CCGLViewImpl.h"

using namespace cocos2d;

namespace {

TextClipboardReader& clipboardReader()
{
    static TextClipboardReader reader;
    return reader;
}

} // namespace

Node* loadInputDialogFrame(Node* dialog, const char* fileName, int frameTag)
{
    Node* root = loadScreenLayout(dialog, fileName);
    if (root == nullptr)
        return nullptr;
    Node* backdrop = root->getChildByTag(kBackdropTag);
    Node* panel = root->getChildByTag(kPanelTag);
    Node* frame = panel != nullptr ? panel->getChildByTag(frameTag) : nullptr;
    // A missing panel leaves frame null too, so this test also covers the panel used below.
    if (backdrop == nullptr || frame == nullptr)
        return nullptr;
    centerOnScreen(backdrop, false);
    centerOnScreen(panel, true);
    return frame;
}

void setTextClipboardReader(TextClipboardReader reader)
{
    clipboardReader() = std::move(reader);
}

std::string readTextClipboard()
{
    if (clipboardReader())
        return clipboardReader()();
    auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
    return view != nullptr ? view->getClipboardString() : std::string();
}

bool isPasteKey(EventKeyboard::KeyCode key)
{
    return key == EventKeyboard::KeyCode::KEY_V || key == EventKeyboard::KeyCode::KEY_CAPITAL_V;
}

void registerDialogKeys(Node* dialog, EventListenerKeyboard*& slot, DialogKeyHandler pressed, DialogKeyHandler released)
{
    // Overwriting the slot alone would leave the old listener registered, and each key would be
    // handled twice.
    removeDialogKeys(dialog, slot);
    slot = EventListenerKeyboard::create();
    slot->onKeyPressed = [dialog, pressed = std::move(pressed)](EventKeyboard::KeyCode key, Event*) {
        if (dialog->isVisible())
            pressed(key);
    };
    slot->onKeyReleased = [dialog, released = std::move(released)](EventKeyboard::KeyCode key, Event*) {
        if (dialog->isVisible())
            released(key);
    };
    // Scene graph priority ties the listener to the dialog node, which the handlers hold as a
    // plain pointer.
    dialog->getEventDispatcher()->addEventListenerWithSceneGraphPriority(slot, dialog);
}

void removeDialogKeys(Node* dialog, EventListenerKeyboard*& slot)
{
    if (slot == nullptr)
        return;
    dialog->getEventDispatcher()->removeEventListener(slot);
    // The dispatcher held the listener, so the pointer may be dead now; null also makes a second
    // removal do nothing.
    slot = nullptr;
}
