/*
 * Builds the common body of a question box from a screen file and later fills it with a speaker
 * and a message. buildQueryBox has to succeed first, because the functions that show a message or
 * a speaker rely on the portrait and message it stores in the parts. Buttons are bound separately,
 * by tag.
 */
#include "gui/dialogs/QueryBoxParts.h"

#include "gui/framework/CPublicLayer.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/ScreenPattern.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

constexpr int kPortraitHolderTag = 10;
constexpr int kMessageAreaTag = 11;

} // namespace

// Stops at the first missing part, so after a false result the parts may be filled only in part
// and must not be used. The box joins the public layer last, once it is complete.
bool buildQueryBox(Node* box, const char* fileName, QueryBoxParts& parts, int portraitSize)
{
    Node* root = loadScreenLayout(box, fileName);
    if (root == nullptr)
        return false;
    parts.backdrop = root->getChildByTag(kBackdropTag);
    parts.panel = root->getChildByTag(kPanelTag);
    if (parts.backdrop == nullptr || parts.panel == nullptr)
        return false;
    Node* holder = parts.panel->getChildByTag(kPortraitHolderTag);
    Node* area = parts.panel->getChildByTag(kMessageAreaTag);
    if (holder == nullptr || area == nullptr)
        return false;
    parts.portrait = CGeneralHead::createHead(portraitSize);
    parts.message = MyRichScrollView2::create(MyRichScrollView2::insetSize(
        area->getContentSize(), MyRichScrollView2::kWellInset, MyRichScrollView2::kWellInset));
    if (parts.portrait == nullptr || parts.message == nullptr)
        return false;
    holder->addChild(parts.portrait);
    parts.message->setFontSize(28);
    // Anchor and percent position of one half together centre the log in its area, leaving the
    // margin even around it.
    parts.message->setAnchorPoint(Vec2(0.5f, 0.5f));
    parts.message->setPositionType(ui::Widget::PositionType::PERCENT);
    parts.message->setPositionPercent(Vec2(0.5f, 0.5f));
    parts.message->setMaxLines(500);
    parts.message->setItemSpacing(8);
    area->addChild(parts.message);
    fitBackdropAndPanel(parts.backdrop, parts.panel);
    CPublicLayer::getInstance()->addChild(box);
    return true;
}

// The listener copies the handler and the tag, so one handler can serve several buttons: a click
// on the button of tag 2 calls handler(2). A child that is not a Button gives null, and nothing is
// bound.
ui::Button* bindQueryButton(Node* panel, int tag, const std::function<void(int)>& handler)
{
    auto* button = dynamic_cast<ui::Button*>(panel->getChildByTag(tag));
    if (button != nullptr)
        button->addClickEventListener([handler, tag](Ref*) { handler(tag); });
    return button;
}

// Accepts the null of bindQueryButton, so the two calls can be chained.
ui::Text* buttonCaption(ui::Button* button)
{
    return button != nullptr ? dynamic_cast<ui::Text*>(button->getChildByTag(0)) : nullptr;
}

void showPlainMessage(MyRichScrollView2* message, const char* text)
{
    message->clearRows();
    message->appendText(text);
}

void showMarkupMessage(MyRichScrollView2* message, const char* markup)
{
    message->clearRows();
    message->appendMarkup(markup);
}

void showQuerySpeaker(const QueryBoxParts& parts, ui::Text* name, int generalId, int mode)
{
    CGeneral* general = CGeneralManager::getInstance()->getGeneral(generalId);
    parts.portrait->setGeneral(general, mode);
    if (name == nullptr)
        return;
    // Cleared first, so an id without a general leaves an empty label and not the last speaker's
    // name.
    name->setString("");
    if (general != nullptr) {
        char full[128];
        name->setString(general->getFullName(full, sizeof full));
    }
}
