/*
 * Turns a label into a text field by connecting it to the input method and the on-screen keyboard.
 * The typed text is kept apart from the label's string, which shows either that text or the
 * placeholder. Input arrives through insertText and deleteBackward, which edit the stored text,
 * redraw it and report 1 or -1 to the change callback. Each change of the shown string also moves
 * the blinking cursor to its end.
 */
#include "gui/widgets/CMyInputText.h"

#include "2d/CCActionInterval.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "gui/framework/StyleCodes.h"
#include "math/CCAffineTransform.h"
#include "platform/CCGLView.h"
#include "renderer/CCTexture2D.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kCursorWidth = 4;
constexpr int kCursorHeight = 50;
constexpr int kFieldTextStyle = 11;

cocos2d::Sprite* makeCursor()
{
    // Four bytes of 255 per pixel make an opaque white bar: 4 * 50 * 4 = 800 bytes.
    std::vector<unsigned char> white(static_cast<std::size_t>(kCursorWidth) * kCursorHeight * 4, 255);
    auto* texture = new cocos2d::Texture2D();
    texture->initWithData(white.data(), static_cast<ssize_t>(white.size()), cocos2d::Texture2D::PixelFormat::RGBA8888,
                          kCursorWidth, kCursorHeight, cocos2d::Size(kCursorWidth, kCursorHeight));
    cocos2d::Sprite* cursor = cocos2d::Sprite::createWithTexture(texture);
    // The sprite retains the texture, so this gives up only the reference that came from new.
    texture->release();
    return cursor;
}

void setKeyboard(bool open)
{
    if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView())
        view->setIMEKeyboardState(open);
}

} // namespace

CMyInputText* CMyInputText::create(const std::string& placeholder, const std::string& fontFile, float fontSize)
{
    auto* field = new CMyInputText();
    if (!field->initWithPlaceHolder(placeholder, fontFile, fontSize)) {
        delete field;
        return nullptr;
    }
    // Not autoreleased here: the caller receives the reference that came from new and has to
    // release it.
    return field;
}

bool CMyInputText::initWithPlaceHolder(const std::string& placeholder, const std::string& fontFile, float fontSize)
{
    m_placeholder = placeholder;
    if (!initWithTTF("", fontFile, fontSize))
        return false;
    setHorizontalAlignment(cocos2d::TextHAlignment::LEFT);
    setVerticalAlignment(cocos2d::TextVAlignment::CENTER);
    // The cursor does not exist yet at this point, which is why placeCursor checks for null.
    showPlaceholder();
    applyTextStyle(this, kFieldTextStyle);
    m_cursor = makeCursor();
    m_cursor->setAnchorPoint(cocos2d::Vec2::ZERO);
    m_cursor->setVisible(false);
    // One blink takes half a second and runs on even while the cursor is hidden.
    m_cursor->runAction(cocos2d::RepeatForever::create(
        cocos2d::Sequence::create(cocos2d::FadeOut::create(0.25f), cocos2d::FadeIn::create(0.25f), nullptr)));
    addChild(m_cursor);
    return true;
}

cocos2d::Rect CMyInputText::getBoundingBox() const
{
    // The width is fixed, so a field with little or no text can still be hit. The result is in the
    // parent's coordinates.
    const cocos2d::Rect own(0, 0, kHitWidth, getContentSize().height);
    return cocos2d::RectApplyTransform(own, getNodeToParentTransform());
}

bool CMyInputText::attachWithIME()
{
    const bool attached = IMEDelegate::attachWithIME();
    // The keyboard follows the input method: it opens only when the field has really become the
    // receiver.
    if (attached)
        setKeyboard(true);
    return attached;
}

bool CMyInputText::detachWithIME()
{
    const bool detached = IMEDelegate::detachWithIME();
    if (detached)
        setKeyboard(false);
    return detached;
}

// Asked by the input method during attaching, which makes it the place to show the cursor;
// canDetachWithIME hides it again.
bool CMyInputText::canAttachWithIME()
{
    if (m_cursor != nullptr)
        m_cursor->setVisible(true);
    return true;
}

bool CMyInputText::canDetachWithIME()
{
    if (m_cursor != nullptr)
        m_cursor->setVisible(false);
    return true;
}

void CMyInputText::open()
{
    attachWithIME();
    // Replaces the placeholder with the typed text, so an empty field shows just the cursor while
    // it is open.
    showInput();
}

void CMyInputText::close()
{
    detachWithIME();
    if (m_inputText.empty())
        showPlaceholder();
}

void CMyInputText::clear()
{
    m_inputText.clear();
    showPlaceholder();
}

void CMyInputText::setPlaceholder(const std::string& text)
{
    m_placeholder = text;
    clear();
}

void CMyInputText::setMaxLength(int bytes)
{
    m_maxLength = bytes;
    // Starting empty means that no earlier text can exceed the new limit. The limit counts bytes:
    // 10 leaves room for three characters of three bytes.
    clear();
}

// The length limit is not applied and the change callback is not called here.
void CMyInputText::setText(const std::string& text)
{
    m_inputText = text;
    showInput();
}

void CMyInputText::notifyChange()
{
    if (changeCallback)
        changeCallback(1);
}

// With a limit of 12 and 10 bytes stored, 2 more bytes fit and 3 are refused without a callback. A
// negative limit counts as 0.
void CMyInputText::insertText(const char* text, size_t len)
{
    // Text that would pass the limit is dropped whole: a name is never cut in the middle of what was typed.
    if (text == nullptr || m_inputText.size() + len > static_cast<std::size_t>(std::max(m_maxLength, 0)))
        return;
    m_inputText.append(text, len);
    showInput();
    if (changeCallback)
        changeCallback(1);
}

void CMyInputText::deleteBackward()
{
    if (m_inputText.empty())
        return;
    std::size_t end = m_inputText.size();
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so that a whole character goes at once:
    // for "a" and a three-byte character, end falls from 4 to 2 and erasing from 1 leaves "a".
    while (end > 0 && (static_cast<unsigned char>(m_inputText[end - 1]) & 0xC0) == 0x80)
        --end;
    // `end` now stands after the lead byte; a text of continuation bytes only is removed whole.
    m_inputText.erase(end > 0 ? end - 1 : 0);
    showInput();
    if (changeCallback)
        changeCallback(-1);
}

void CMyInputText::showInput()
{
    setString(m_inputText);
    // Must follow setString, because the cursor's place is taken from the width of the new text.
    placeCursor();
}

void CMyInputText::showPlaceholder()
{
    setString(m_placeholder);
    placeCursor();
}

void CMyInputText::placeCursor()
{
    if (m_cursor != nullptr)
        m_cursor->setPosition(cocos2d::Vec2(getContentSize().width + 1, 0));
}
