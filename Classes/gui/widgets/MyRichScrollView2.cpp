#include "gui/widgets/MyRichScrollView2.h"

#include <algorithm>
#include <cmath>

#include "2d/CCLabel.h"
#include "gui/framework/LayoutHelpers.h"

using namespace cocos2d;

MyRichScrollView2* MyRichScrollView2::create(const Size& size)
{
    auto* view = new (std::nothrow) MyRichScrollView2();
    if (view != nullptr && view->initWithSize(size)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

Size MyRichScrollView2::insetSize(const Size& box, float sideways, float upright)
{
    return Size(std::max(0.f, box.width - 2 * sideways), std::max(0.f, box.height - 2 * upright));
}

MyRichScrollView2* MyRichScrollView2::createPanelText(const Size& size, int fontSize)
{
    MyRichScrollView2* view = create(size);
    if (view == nullptr)
        return nullptr;
    view->setFontSize(fontSize);
    view->setMaxLines(500);
    view->setItemSpacing(10);
    view->setAnchorPoint(Vec2(0.5f, 0.5f));
    view->setPositionType(ui::Widget::PositionType::PERCENT);
    view->setPositionPercent(Vec2(0.5f, 0.5f));
    view->defaults().colour = Color4B(49, 49, 46, 255);
    return view;
}

bool MyRichScrollView2::initWithSize(const Size& size)
{
    if (!ScrollView::init())
        return false;
    setDirection(Direction::VERTICAL);
    setContentSize(size);
    setInnerContainerSize(size);
    _rowsNode = Node::create();
    getInnerContainer()->addChild(_rowsNode);
    applyGeometry(_own);
    addEventListener([this](Ref*, EventType type) {
        if (type == EventType::CONTAINER_MOVED)
            updateRows();
    });
    return true;
}

void MyRichScrollView2::applyGeometry(RichLogLines& lines) const
{
    lines.leftMargin = 3.f;
    lines.wrapWidth = std::max(0.f, getContentSize().width - kScrollBarColumn);
}

void MyRichScrollView2::setFontSize(int n)
{
    _lines->defaults.fontSize = n;
    _rowHeight = static_cast<float>(n);
}

void MyRichScrollView2::setMaxLines(int n)
{
    _lines->maxLines = n;
}

void MyRichScrollView2::setItemSpacing(int spacing)
{
    _spacing = spacing;
}

void MyRichScrollView2::bindLines(RichLogLines* lines)
{
    _lines = lines != nullptr ? lines : &_own;
    updateRows();
}

void MyRichScrollView2::appendText(const char* text)
{
    _lines->appendText(text);
    updateRows();
}

void MyRichScrollView2::appendMarkup(const char* markup)
{
    // Text that is not markup is dropped without a refresh.
    if (_lines->appendMarkup(markup))
        updateRows();
}

void MyRichScrollView2::clearRows()
{
    _lines->clear();
    updateRows();
}

void MyRichScrollView2::scrollToEnd()
{
    updateRows();
    jumpToBottom();
    updateRows();
}

Label* MyRichScrollView2::obtainCell()
{
    for (Label* cell : _cells) {
        if (!cell->isVisible())
            return cell;
    }
    Label* cell = Label::createWithTTF("", getGameFontPath(), static_cast<float>(_lines->defaults.fontSize),
                                       Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    if (cell == nullptr)
        return nullptr;
    // The label hangs from its row's top: raised above it, the first row lost its top to the view's edge and
    // the row above the view showed a sliver of its foot.
    cell->setAnchorPoint(Vec2(0.f, 1.f));
    _rowsNode->addChild(cell);
    _cells.push_back(cell);
    return cell;
}

void MyRichScrollView2::updateRows()
{
    if (_rowsNode == nullptr)
        return;
    const float pitch = getRowPitch();
    const int count = _lines->lineCount();
    const Size view = getContentSize();
    const float contentHeight = std::max(view.height, static_cast<float>(count) * pitch);
    // Resizing moves the container, which lays the rows out once already; the cells are hidden after it.
    if (std::fabs(getInnerContainerSize().height - contentHeight) > 0.5f)
        setInnerContainerSize(Size(view.width, contentHeight));
    for (Label* cell : _cells)
        cell->setVisible(false);
    _rowsNode->setPosition(Vec2(0.f, contentHeight));
    if (count == 0 || pitch <= 0.f)
        return;
    // Inner-container heights seen through the view, measured down from the top of the rows.
    const float shownTop = contentHeight - (-getInnerContainerPosition().y + view.height);
    const float shownBottom = contentHeight + getInnerContainerPosition().y;
    const int first = std::clamp(static_cast<int>(std::floor(shownTop / pitch)) - 1, 0, count);
    const int end = std::clamp(static_cast<int>(std::ceil(shownBottom / pitch)) + 1, 0, count);
    for (int row = first; row < end; ++row) {
        const RichLogLine& line = _lines->lines()[static_cast<std::size_t>(row)];
        for (const RichLogRun& run : line) {
            Label* cell = obtainCell();
            if (cell == nullptr)
                return;
            cell->setTag(row);
            // A word wrapped down keeps the blank before it (a reader joins the rows as written), but the row's
            // letters start at the margin: the blank is set before it, not drawn as an indent.
            float x = run.x;
            if (&run == &line.front())
                for (std::size_t k = 0; k < run.style.text.size() && run.style.text[k] == ' '; ++k)
                    x -= RichLogLines::glyphWidth(u' ', run.style.fontSize);
            cell->setPosition(Vec2(x, -static_cast<float>(row) * pitch));
            cell->setString(run.style.text);
            cell->setTextColor(run.style.colour);
            cell->setVisible(true);
            styleRichRunLabel(cell, run.style);
        }
    }
    if (_centreShortRows)
        centreShortRows(view.height);
}

void MyRichScrollView2::centreShortRows(float viewHeight)
{
    // What the labels cover, whatever their fonts: a run of a larger size reaches beyond its row.
    float top = 0.f, bottom = 0.f;
    bool any = false;
    for (const Label* cell : _cells) {
        if (!cell->isVisible())
            continue;
        // The size first: a label lays its text out when asked for it.
        const Size size = cell->getContentSize();
        const Vec2 anchor = cell->getAnchorPoint();
        const float low = cell->getPositionY() - anchor.y * size.height * cell->getScaleY();
        const Rect box(0.f, low, size.width, size.height * cell->getScaleY());
        top = any ? std::max(top, box.getMaxY()) : box.getMaxY();
        bottom = any ? std::min(bottom, box.getMinY()) : box.getMinY();
        any = true;
    }
    if (!any || top - bottom >= viewHeight || getInnerContainerSize().height > viewHeight + 0.5f)
        return;
    _rowsNode->setPosition(Vec2(0.f, viewHeight / 2 - (top + bottom) / 2));
}

std::vector<Label*> MyRichScrollView2::visibleRowLabels() const
{
    std::vector<Label*> shown;
    for (Label* cell : _cells) {
        if (cell->isVisible())
            shown.push_back(cell);
    }
    std::stable_sort(shown.begin(), shown.end(), [](Label* a, Label* b) { return a->getTag() < b->getTag(); });
    return shown;
}
