/*
 * Holds the steps the option pop-ups share, from loading the screen hidden to showing, closing and
 * dropping it.
 */
#include "gui/widgets/OptionPopup.h"

#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PopupHost.h"
#include "gui/framework/ScreenPattern.h"
#include "ui/UIText.h"

bool OptionPopup::initPopup(const char* file)
{
    if (!Widget::init())
        return false;
    if (!loadOptionScreen(
            this, file, _n, [this](cocos2d::Ref* s) { onOk(s); }, [this](cocos2d::Ref* s) { onClose(s); }))
        return false;
    // Stays hidden after loading; showOnTop brings it up.
    setVisible(false);
    return true;
}

void OptionPopup::clearOptions()
{
    _n.boxHolder->removeAllChildren();
    _n.summary1->setVisible(false);
    _n.summary2->setVisible(false);
}

float OptionPopup::summaryBottom(int n) const
{
    const cocos2d::ui::Text* t = n == 0 ? _n.summary1 : _n.summary2;
    // Takes the position as the line's top edge: y -20 and height 30 give -50.
    return t->getPositionY() - t->getContentSize().height;
}

void OptionPopup::showOnTop()
{
    attachPopup(this);
    showScreen(this, this);
}

void OptionPopup::hideAndLeave()
{
    closeScreen(this);
}

void OptionPopup::dropPopup(OptionPopup* popup)
{
    if (popup == nullptr)
        return;
    removeOpenScreen(popup);
    popup->removeFromParent();
    // Comes last, since it may destroy the pop-up that the calls above still use.
    popup->release();
}
