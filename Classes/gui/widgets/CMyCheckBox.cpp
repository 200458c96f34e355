/*
 * Joins a check box and a label under one invisible touch area that covers both. The area lies
 * above the box and takes the press, so toggle flips the box in code and then calls the owner's
 * callback. layoutBox derives the size of the area and the place of the label from the box and the
 * text, and therefore runs again whenever setText or setTextId changes the words.
 */
#include "gui/widgets/CMyCheckBox.h"

#include <new>

#include "2d/CCLabel.h"
#include "common/LanguageManager.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"

namespace {

constexpr int kLabelWidth = 500;
constexpr int kLabelFontSize = 28;
constexpr int kLabelTextStyle = 4;
constexpr float kBoxScale = 1.6f;

const char* textOf(int textId)
{
    return textId == 0 ? " " : CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId));
}

} // namespace

CMyCheckBox* CMyCheckBox::create(int textId)
{
    auto* box = new (std::nothrow) CMyCheckBox();
    if (box != nullptr && box->initWithText(textId)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool CMyCheckBox::initWithText(int textId)
{
    if (!Widget::init())
        return false;
    _hitArea = cocos2d::ui::ImageView::create();
    _hitArea->setEnabled(true);
    _hitArea->setTouchEnabled(true);
    _hitArea->setAnchorPoint(cocos2d::Vec2(0.f, 0.5f));
    addChild(_hitArea, 99, kHitAreaTag);
    _hitArea->addClickEventListener([this](cocos2d::Ref*) { toggle(); });

    constexpr auto frame = TextureResType::PLIST;
    _box = cocos2d::ui::CheckBox::create("elements/a1/public_button_30_n.png", "elements/a1/public_button_30_p.png",
                                         "elements/a1/public_button_30_h.png", "elements/a1/public_button_30_d.png",
                                         "elements/a1/public_button_30_d.png", frame);
    _box->setAnchorPoint(cocos2d::Vec2(0.f, 0.5f));
    addChild(_box);
    _box->setScale(kBoxScale);

    _label = createGameLabel(kLabelWidth, kLabelFontSize);
    // The label is required: without it the whole creation fails and create returns null.
    if (_label == nullptr)
        return false;
    applyTextStyle(_label, kLabelTextStyle);
    _label->setAnchorPoint(cocos2d::Vec2(0.f, 0.5f));
    _textId = textId;
    _label->setString(textOf(textId));
    // The word lies inside the area that takes its press, so whatever asks which control a text belongs to
    // (a reader of the screen, a test pressing the word) finds the area and not the panel around the box.
    _hitArea->addChild(_label);
    // Comes last, as it measures both the box and the finished label text.
    layoutBox();
    return true;
}

void CMyCheckBox::layoutBox()
{
    float s = _box->getScale();
    cocos2d::Size box = _box->getContentSize();
    // A box 40 wide at scale 1.6 covers 64; with a gap of 14 the label starts at 78, and a label
    // 120 wide makes the area 198 wide. A gap changed through setGap counts from the next layout.
    float labelX = float(static_cast<int>(s * box.width) + _gap);
    // The area has no picture of its own, so it must keep the size given here instead of adapting
    // to its content.
    _hitArea->ignoreContentAdaptWithSize(false);
    _hitArea->setContentSize(
        cocos2d::Size(labelX + float(static_cast<int>(_label->getContentSize().width)), s * box.height));
    // The area's origin is its lower left corner, half its height under the box's middle line.
    _label->setPosition(cocos2d::Vec2(labelX, s * box.height / 2));
}

void CMyCheckBox::toggle()
{
    // The state changes before the callback, which can thus read the new value from the box it
    // receives.
    _box->setSelected(!_box->isSelected());
    if (_onToggled)
        _onToggled(_box);
}

void CMyCheckBox::setEnabled(bool enabled)
{
    Widget::setEnabled(enabled);
    // The children may not exist yet, hence the checks. The area has to be switched as well, since
    // it is what receives the press.
    if (_hitArea != nullptr)
        _hitArea->setEnabled(enabled);
    if (_box != nullptr)
        _box->setEnabled(enabled);
}

void CMyCheckBox::setSelected(bool selected)
{
    _box->setSelected(selected);
}

bool CMyCheckBox::isSelected() const
{
    return _box->isSelected();
}

void CMyCheckBox::setText(const char* text)
{
    _label->setString(text != nullptr ? text : "");
    layoutBox();
}

void CMyCheckBox::setTextId(int textId)
{
    _textId = textId;
    _label->setString(textOf(textId));
    layoutBox();
}

void CMyCheckBox::setTextStyle(int style)
{
    applyTextStyle(_label, style);
}

void CMyCheckBox::setLabelWidth(int width)
{
    _label->setMaxLineWidth(float(width));
}

void CMyCheckBox::setBoxVisible(bool visible)
{
    // Hides only the picture: the area keeps its size, so a press still toggles the state.
    _box->setVisible(visible);
}
