/*
 * Lays styled text runs side by side as labels under one text node and moves that node to align
 * the line in the widget's box. Setting text, markup or segments drops the old runs, adds one
 * label per new run and then realigns. The accumulated bounds link these steps: adding a run reads
 * their width as its start and widens them, and alignment uses the total. Resizing the box or
 * changing the alignment only moves the node, so the labels stay untouched.
 */
#include "gui/widgets/MyRichText.h"

#include "2d/CCLabel.h"
#include "gui/framework/LayoutHelpers.h"

using namespace cocos2d;

// With a 200 by 40 box and an 80 by 20 text, centre and middle give (60, 20), while right and top
// give (120, 30). Text wider than the box gets a negative x unless it is left-aligned: 140 in 100
// gives -20 when centred, an equal overhang on both sides. Any other horizontal value acts as
// left, and any other vertical value leaves y at 0.
Vec2 richTextOrigin(int horizontal, int vertical, const Size& box, const Size& text)
{
    float x = 0.f;
    if (horizontal == 1)
        x = (box.width - text.width) / 2.f;
    else if (horizontal == 2)
        x = box.width - text.width;
    float y = 0.f;
    if (vertical == 0)
        y = box.height - text.height / 2.f;
    else if (vertical == 1)
        y = box.height / 2.f;
    else if (vertical == 2)
        y = text.height / 2.f;
    return Vec2(x, y);
}

MyRichText* MyRichText::create()
{
    auto* widget = new (std::nothrow) MyRichText();
    if (widget != nullptr && widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

bool MyRichText::init()
{
    if (!Widget::init())
        return false;
    // The box keeps the size its owner gives it; the text is placed inside it.
    ignoreContentAdaptWithSize(false);
    // A protected child stays out of the widget's ordinary child list, so removing or cloning the
    // ordinary children does not touch the text node.
    _textNode = Node::create();
    addProtectedChild(_textNode, 1);
    return true;
}

ui::Widget* MyRichText::createCloneInstance()
{
    return MyRichText::create();
}

void MyRichText::copySpecialProperties(ui::Widget* model)
{
    auto* other = dynamic_cast<MyRichText*>(model);
    if (other == nullptr)
        return;
    defaultFontSize = other->defaultFontSize;
    defaultColour = other->defaultColour;
    defaultShadow = other->defaultShadow;
    defaultShadowColour = other->defaultShadowColour;
    defaultOutline = other->defaultOutline;
    defaultOutlineColour = other->defaultOutlineColour;
    _hAlign = other->_hAlign;
    _vAlign = other->_vAlign;
    // A clone starts without text.
    removeRuns();
}

RichRunStyle MyRichText::defaultStyle() const
{
    RichRunStyle style;
    style.colour = defaultColour;
    style.fontSize = defaultFontSize;
    style.shadow = defaultShadow != 0;
    style.shadowColour = defaultShadowColour;
    style.outline = defaultOutline != 0;
    style.outlineColour = defaultOutlineColour;
    return style;
}

// The text node owns the labels and _runs holds plain pointers to them, so both are emptied
// together; pointers taken earlier from getRunLabels() must not be used afterwards. Zeroed bounds
// make the next run start at x 0.
void MyRichText::removeRuns()
{
    if (_textNode != nullptr)
        _textNode->removeAllChildren();
    _runs.clear();
    _bounds = Rect::ZERO;
}

void MyRichText::clear()
{
    removeRuns();
}

void MyRichText::setMarkup(const char* markup)
{
    if (markup == nullptr || *markup == '\0')
        return;
    clear();
    std::vector<RichMarkupItem> items;
    if (!parseRichMarkup(markup, defaultStyle(), items)) {
        clear();
        addRun(markup, defaultStyle());
    } else {
        for (const RichMarkupItem& item : items) {
            // Line breaks are skipped, so the runs on either side of one join on the same line.
            if (!item.lineBreak)
                addRun(item.run.text.c_str(), item.run);
        }
    }
    realign();
}

void MyRichText::setText(const char* text)
{
    clear();
    if (text != nullptr)
        addRun(text, defaultStyle());
    realign();
}

void MyRichText::setSegments(const std::vector<RichTextSegment>* segments)
{
    if (segments == nullptr)
        return;
    removeRuns();
    // A flagged first segment supplies the whole content, and the segments after it are not read.
    if (!segments->empty() && segments->front().isMarkup) {
        setMarkup(segments->front().text.c_str());
        return;
    }
    for (const RichTextSegment& segment : *segments) {
        RichRunStyle style;
        style.colour = segment.colour == 0 ? defaultColour : colourFromNumber(segment.colour);
        style.fontSize = defaultFontSize;
        addRun(segment.text.c_str(), style);
    }
    realign();
}

// Does not realign, because the block's final width is known only after the last run; the setters
// realign once at the end.
void MyRichText::addRun(const char* text, const RichRunStyle& style)
{
    if (text == nullptr)
        return;
    Label* label = nullptr;
    for (Label* run : _runs) {
        if (!run->isVisible()) {
            label = run;
            break;
        }
    }
    if (label == nullptr) {
        label = Label::createWithTTF("---", getGameFontPath(), static_cast<float>(defaultFontSize), Size::ZERO,
                                     TextHAlignment::LEFT, TextVAlignment::TOP);
        if (label == nullptr)
            return;
        label->setAnchorPoint(Vec2(0.f, 0.5f));
        _runs.push_back(label);
        _textNode->addChild(label);
    }
    label->setString(text);
    label->setColor(Color3B(style.colour.r, style.colour.g, style.colour.b));
    label->setVisible(true);
    // A line drawn smaller than its design (a list row's, a page's on a small window) keeps to the text scale.
    RichRunStyle drawn = style;
    drawn.fontSize = readableFontSize(this, drawn.fontSize);
    styleRichRunLabel(label, drawn);
    // The width so far is the new run's left edge: runs 30 and 50 wide stand at 0 and 30 and leave
    // a width of 80. The label is measured after styling, so the bounds match what is drawn.
    label->setPosition(Vec2(_bounds.size.width, 0.f));
    const Size size = label->getContentSize();
    _bounds.size.width += size.width;
    if (size.height > _bounds.size.height)
        _bounds.size.height = size.height;
}

void MyRichText::setAlignment(int horizontal, int vertical)
{
    _hAlign = horizontal;
    _vAlign = vertical;
    realign();
}

void MyRichText::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    realign();
}

void MyRichText::realign()
{
    // Switching off content adaptation in init() sets the size, which leads here before the text
    // node exists, hence the null check.
    if (_textNode != nullptr)
        _textNode->setPosition(richTextOrigin(_hAlign, _vAlign, getContentSize(), _bounds.size));
}

int MyRichText::getTextWidth() const
{
    return static_cast<int>(_bounds.size.width);
}

int MyRichText::getTextRight() const
{
    return static_cast<int>(_textNode->getPositionX() + _bounds.size.width);
}
