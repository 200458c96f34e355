/*
 * Turns a list of elements into rows of child nodes. Edits only set _formatTextDirty; visit then
 * calls formatText, which discards the old nodes, makes new ones for text and pictures, and sorts
 * them into _lines while _leftSpaceWidth tracks the room left in the last line. placeLines
 * measures the finished lines and positions their nodes from the top down. With a fixed size text
 * runs are split by measuring trial labels; otherwise each run stays one label.
 */
#include "ui/UIRichText.h"

#include <algorithm>
#include <cmath>

#include "2d/CCLabel.h"
#include "2d/CCSprite.h"
#include "base/CCConsole.h"
#include "base/ccUTF8.h"
#include "platform/CCFileUtils.h"

namespace cocos2d::ui {

namespace {

// Shared by the create methods: gives back an autoreleased element, or null when allocation or
// init fails, as it does for a custom element without a node. The delete is harmless on null.
template <typename T, typename... Args> T* made(T* element, Args&&... args)
{
    if (element != nullptr && element->init(std::forward<Args>(args)...)) {
        element->autorelease();
        return element;
    }
    delete element;
    return nullptr;
}

// The size a node takes in its line, its own scale included.
Size shownSize(const Node* node)
{
    const Size& s = node->getContentSize();
    return Size(s.width * std::abs(node->getScaleX()), s.height * std::abs(node->getScaleY()));
}

// Runs are cut as UTF-32 and converted back here, so a cut cannot fall inside the bytes of one
// character.
std::string utf8(const std::u32string& chars)
{
    std::string out;
    StringUtils::UTF32ToUTF8(chars, out);
    return out;
}

} // namespace

bool RichElement::init(int tag, const Color3B& color, GLubyte opacity)
{
    _tag = tag;
    _color = color;
    _opacity = opacity;
    return true;
}

RichElementText* RichElementText::create(int tag, const Color3B& color, GLubyte opacity, const std::string& text,
                                         const std::string& fontName, float fontSize, uint32_t flags,
                                         const std::string& url, const Color3B& outlineColor, int outlineSize,
                                         const Color3B& shadowColor, const Size& shadowOffset, int shadowBlurRadius)
{
    return made(new (std::nothrow) RichElementText(), tag, color, opacity, text, fontName, fontSize, flags, url,
                outlineColor, outlineSize, shadowColor, shadowOffset, shadowBlurRadius);
}

bool RichElementText::init(int tag, const Color3B& color, GLubyte opacity, const std::string& text,
                           const std::string& fontName, float fontSize, uint32_t flags, const std::string& url,
                           const Color3B& outlineColor, int outlineSize, const Color3B& shadowColor,
                           const Size& shadowOffset, int shadowBlurRadius)
{
    if (!RichElement::init(tag, color, opacity)) return false;
    _text = text;
    _fontName = fontName;
    _fontSize = fontSize;
    _flags = flags;
    _url = url;
    _outlineColor = outlineColor;
    _outlineSize = outlineSize;
    _shadowColor = shadowColor;
    _shadowOffset = shadowOffset;
    _shadowBlurRadius = shadowBlurRadius;
    return true;
}

RichElementImage* RichElementImage::create(int tag, const Color3B& color, GLubyte opacity, const std::string& filePath,
                                           const std::string& url)
{
    return made(new (std::nothrow) RichElementImage(), tag, color, opacity, filePath, url);
}

bool RichElementImage::init(int tag, const Color3B& color, GLubyte opacity, const std::string& filePath,
                            const std::string& url)
{
    if (!RichElement::init(tag, color, opacity)) return false;
    _filePath = filePath;
    _url = url;
    return true;
}

RichElementCustomNode* RichElementCustomNode::create(int tag, const Color3B& color, GLubyte opacity, Node* customNode)
{
    return made(new (std::nothrow) RichElementCustomNode(), tag, color, opacity, customNode);
}

bool RichElementCustomNode::init(int tag, const Color3B& color, GLubyte opacity, Node* customNode)
{
    // Refusing null here lets formatText use the node without checking it.
    if (!RichElement::init(tag, color, opacity) || customNode == nullptr) return false;
    // Retained before the old node is released, so passing the node already held cannot destroy
    // it.
    customNode->retain();
    CC_SAFE_RELEASE(_customNode);
    _customNode = customNode;
    return true;
}

RichElementCustomNode::~RichElementCustomNode()
{
    CC_SAFE_RELEASE(_customNode);
}

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color, GLubyte opacity)
{
    return made(new (std::nothrow) RichElementNewLine(), tag, color, opacity);
}

RichText* RichText::create()
{
    auto* text = new (std::nothrow) RichText();
    if (text != nullptr && text->init()) {
        text->autorelease();
        return text;
    }
    delete text;
    return nullptr;
}

RichText::~RichText() = default;

bool RichText::init()
{
    return Widget::init();
}

void RichText::insertElement(RichElement* element, int index)
{
    if (element == nullptr) return;
    // An index equal to the count is allowed and appends: with 3 elements, 3 is accepted and 4 is
    // not.
    if (index < 0 || index > _richElements.size()) {
        log("RichText: no place %d among %d elements", index, int(_richElements.size()));
        return;
    }
    _richElements.insert(index, element);
    _formatTextDirty = true;
}

void RichText::pushBackElement(RichElement* element)
{
    if (element == nullptr) return;
    _richElements.pushBack(element);
    _formatTextDirty = true;
}

void RichText::removeElement(int index)
{
    // Here the count itself is out of range, unlike in insertElement.
    if (index < 0 || index >= _richElements.size()) {
        log("RichText: no element %d among %d", index, int(_richElements.size()));
        return;
    }
    _richElements.erase(_richElements.begin() + index);
    _formatTextDirty = true;
}

void RichText::removeElement(RichElement* element)
{
    _richElements.eraseObject(element);
    _formatTextDirty = true;
}

void RichText::setVerticalSpace(float space)
{
    _verticalSpace = space;
    _formatTextDirty = true;
}

void RichText::setWrapMode(WrapMode wrapMode)
{
    _wrapMode = wrapMode;
    _formatTextDirty = true;
}

void RichText::ignoreContentAdaptWithSize(bool ignore)
{
    // Compared before the base call, while _ignoreSize still holds the old mode. The mode decides
    // both whether lines wrap and where the top line starts, so a switch needs a new layout.
    if (ignore != _ignoreSize) _formatTextDirty = true;
    Widget::ignoreContentAdaptWithSize(ignore);
}

void RichText::onSizeChanged()
{
    Widget::onSizeChanged();
    // A new wrap width needs a new layout; the layout's own resizing does not.
    if (!_ignoreSize && _customSize.width != _formattedWidth) _formatTextDirty = true;
}

void RichText::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    // Laying out here means any number of edits between two draws costs one layout.
    if (_formatTextDirty) formatText();
    Widget::visit(renderer, parentTransform, parentFlags);
}

Label* RichText::makeLabel(const RichElementText& element, const std::string& text) const
{
    Label* label = FileUtils::getInstance()->isFileExist(element._fontName)
                       ? Label::createWithTTF(text, element._fontName, element._fontSize)
                       : Label::createWithSystemFont(text, element._fontName, element._fontSize);
    // Callers cope with null: pushToContainer skips it, and handleTextRenderer gives up the rest
    // of the run.
    if (label == nullptr) return nullptr;
    if ((element._flags & RichElementText::OUTLINE_FLAG) != 0)
        label->enableOutline(Color4B(element._outlineColor), element._outlineSize);
    if ((element._flags & RichElementText::SHADOW_FLAG) != 0)
        label->enableShadow(Color4B(element._shadowColor), element._shadowOffset, element._shadowBlurRadius);
    label->setColor(element._color);
    label->setOpacity(element._opacity);
    return label;
}

// Also opens the first line of a layout; pushToContainer and the handlers use _lines.back(), so it
// must run before them.
void RichText::addNewLine()
{
    _leftSpaceWidth = _customSize.width;
    _lines.emplace_back();
}

void RichText::pushToContainer(Node* renderer)
{
    if (renderer == nullptr) return;
    addProtectedChild(renderer, 1);
    // _lines holds plain pointers; the child list keeps the nodes alive, so both have to be
    // emptied together.
    _lines.back().push_back(renderer);
}

// Returns how many leading characters fit into room, 0 if not even one does. The probe is left
// holding the last prefix tried, which need not be the one returned.
size_t RichText::fittingLength(Label* probe, const std::u32string& chars, float room) const
{
    // Widths grow with the length, so the longest prefix that fits is found by halving.
    size_t low = 0, high = chars.size();
    while (low < high) {
        // Rounded up so that low = mid always advances; rounded down, low 0 and high 1 would
        // repeat forever. If 3 of 5 characters fit, 3 is tried and fits, 4 fails, and 3 is
        // returned.
        size_t mid = (low + high + 1) / 2;
        probe->setString(utf8(chars.substr(0, mid)));
        if (probe->getContentSize().width <= room) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

// Each pass puts the longest allowed prefix of the run on the current line and opens another line
// while text remains. Text that is not valid UTF-8 is logged and skipped as a whole.
void RichText::handleTextRenderer(const RichElementText& element)
{
    std::u32string rest;
    if (!StringUtils::UTF8ToUTF32(element._text, rest)) {
        log("RichText: text is not UTF-8; left out");
        return;
    }
    while (!rest.empty()) {
        Label* piece = makeLabel(element, utf8(rest));
        if (piece == nullptr) return;
        // Most runs fit whole; only the others are measured piece by piece.
        size_t fit = piece->getContentSize().width <= _leftSpaceWidth ? rest.size()
                                                                       : fittingLength(piece, rest, _leftSpaceWidth);
        bool freshLine = _lines.back().empty();
        if (fit < rest.size() && _wrapMode == WRAP_PER_WORD) {
            // Break after the last blank that fits; a word longer than a whole line is broken where it must.
            size_t blank = rest.find_last_of(U' ', fit);
            if (blank != std::u32string::npos) {
                // The search includes the character at index fit, so a blank just past the edge
                // still ends the line. For "ab cd" with fit 2 or 4 the blank at 2 gives 3: "ab "
                // stays and "cd" starts the next line.
                fit = blank + 1;
            } else if (!freshLine) {
                // The word may fit on an empty line, so nothing is placed here and the next pass
                // tries again with the full width.
                fit = 0;
            }
        }
        // Forces progress: without it a width narrower than one character would add empty lines
        // without end.
        if (fit == 0 && freshLine) fit = 1;
        if (fit > 0) {
            if (fit < rest.size()) piece->setString(utf8(rest.substr(0, fit)));
            pushToContainer(piece);
            // Can drop below zero after a forced character; whatever follows then finds no room
            // and moves to a new line.
            _leftSpaceWidth -= piece->getContentSize().width;
            rest.erase(0, fit);
        }
        // A run that ends here leaves its line open, so the next element continues beside it.
        if (!rest.empty()) addNewLine();
    }
}

void RichText::handleCustomRenderer(Node* renderer)
{
    if (renderer == nullptr) return;
    float width = shownSize(renderer).width;
    // A node too wide for an empty line stays on it, since another line would offer no more room.
    if (!_ignoreSize && width > _leftSpaceWidth && !_lines.back().empty()) addNewLine();
    pushToContainer(renderer);
    _leftSpaceWidth -= width;
}

void RichText::formatText()
{
    _formatTextDirty = false;
    // onSizeChanged compares later widths with this one: laid out at 300, a fixed-size widget set
    // to 200 is marked for a new layout.
    _formattedWidth = _customSize.width;
    // Custom nodes outlive this because their elements retain them; the labels and sprites are
    // made afresh below.
    removeAllProtectedChildren();
    _lines.clear();
    addNewLine();
    for (RichElement* element : _richElements) {
        switch (element->_type) {
        case RichElement::Type::TEXT: {
            const auto& text = static_cast<const RichElementText&>(*element);
            if (_ignoreSize) {
                pushToContainer(makeLabel(text, text._text));
            } else {
                handleTextRenderer(text);
            }
            break;
        }
        case RichElement::Type::IMAGE: {
            const auto& image = static_cast<const RichElementImage&>(*element);
            Sprite* sprite = Sprite::create(image._filePath);
            // A picture that cannot be loaded is left out and the layout goes on with the next
            // element.
            if (sprite == nullptr) break;
            const Size& s = sprite->getContentSize();
            // Each axis scales by itself: a 64 wide picture with width 32 gets 0.5 across and
            // keeps its height. An empty picture is not divided by.
            if (image._width > 0 && s.width > 0.f) sprite->setScaleX(float(image._width) / s.width);
            if (image._height > 0 && s.height > 0.f) sprite->setScaleY(float(image._height) / s.height);
            sprite->setColor(element->_color);
            sprite->setOpacity(element->_opacity);
            handleCustomRenderer(sprite);
            break;
        }
        case RichElement::Type::CUSTOM: {
            Node* node = static_cast<const RichElementCustomNode&>(*element)._customNode;
            node->setColor(element->_color);
            node->setOpacity(element->_opacity);
            // A node can have only one parent, so it must leave the caller's tree before it is
            // added here; the element's reference keeps it alive in between.
            node->removeFromParent();
            handleCustomRenderer(node);
            break;
        }
        case RichElement::Type::NEWLINE:
            // Two breaks in a row leave an empty line of height 0, which adds only the vertical
            // space.
            addNewLine();
            break;
        }
    }
    placeLines();
}

// Works in two passes, because the top of the first line depends on the total height when the
// widget adapts to its text.
void RichText::placeLines()
{
    std::vector<float> heights;
    float textWidth = 0.f, textHeight = 0.f;
    for (const auto& line : _lines) {
        float width = 0.f, height = 0.f;
        for (Node* node : line) {
            width += shownSize(node).width;
            height = std::max(height, shownSize(node).height);
        }
        heights.push_back(height);
        textWidth = std::max(textWidth, width);
        textHeight += height;
    }
    // Space goes between lines only: three lines with a space of 4 add 8.
    if (!_lines.empty()) textHeight += _verticalSpace * float(_lines.size() - 1);
    _textSize = Size(textWidth, textHeight);
    float top = _ignoreSize ? textHeight : _customSize.height;
    for (size_t i = 0; i < _lines.size(); ++i) {
        // The y axis points up, so top moves down to the line's lower edge. With heights 20 and 30
        // and a space of 5 the total is 55, and the lines sit at 35 and 0.
        top -= heights[i];
        float x = 0.f;
        for (Node* node : _lines[i]) {
            // With the anchor in the lower left corner, nodes of different heights share the
            // line's bottom edge; this replaces any anchor a custom node had.
            node->setAnchorPoint(Vec2::ZERO);
            node->setPosition(Vec2(x, top));
            x += shownSize(node).width;
        }
        top -= _verticalSpace;
    }
    // A fixed-size widget keeps its size, even if the lines run past its lower edge.
    if (_ignoreSize) ProtectedNode::setContentSize(_textSize);
}

} // namespace cocos2d::ui
