#pragma once

#include <vector>

#include "gui/widgets/RichLogLines.h"
#include "ui/UIScrollView.h"

namespace cocos2d {
class Label;
}

// A scrolling, append-only log of rich text rows. Only the rows in view have labels; the rows themselves live
// in a RichLogLines, its own or one bound from outside (the report log keeps its tabs' rows while no screen
// exists).
class MyRichScrollView2 : public cocos2d::ui::ScrollView {
public:
    // Width of the column kept free for the scroll bar: text wraps before it.
    static constexpr float kScrollBarColumn = 16.f;

    static MyRichScrollView2* create(const cocos2d::Size& size);
    // The size of a view kept that far from each edge of the box it is centred in: a view on a framed strip
    // or a sunken well keeps off its edge, where the first letters would stand on the border.
    static cocos2d::Size insetSize(const cocos2d::Size& box, float sideways, float upright);
    // The air a text keeps from the edges of a sunken well.
    static constexpr float kWellInset = 12.f;
    // The panels' text view: of the size, centred in its parent by percent, up to 500 rows 10 apart in dark ink
    // at the font size; null when it cannot be made.
    static MyRichScrollView2* createPanelText(const cocos2d::Size& size, int fontSize);

    void setFontSize(int n);
    void setMaxLines(int n);
    void appendText(const char* text);
    void appendMarkup(const char* markup);
    void clearRows();
    void scrollToEnd();
    void setItemSpacing(int spacing);
    // Rows that fill less than the view stand in its middle instead of along its top (a caption in a strip).
    void setCentresShortRows(bool centre) { _centreShortRows = centre; }
    // Shows (and appends to) the rows of another owner, who keeps them alive; null returns to the own rows.
    void bindLines(RichLogLines* lines);
    // Lays out the labels of the rows in view.
    void updateRows();

    RichLogLines& lines() { return *_lines; }
    const RichLogLines& lines() const { return *_lines; }
    RichRunStyle& defaults() { return _lines->defaults; }
    float getRowPitch() const { return _rowHeight + static_cast<float>(_spacing); }
    // The labels of the rows now in view (visible ones), in row order.
    std::vector<cocos2d::Label*> visibleRowLabels() const;

protected:
    MyRichScrollView2() = default;
    ~MyRichScrollView2() override = default;
    bool initWithSize(const cocos2d::Size& size);

private:
    cocos2d::Label* obtainCell();
    void applyGeometry(RichLogLines& lines) const;
    void centreShortRows(float viewHeight);

    RichLogLines _own;
    RichLogLines* _lines = &_own;
    float _rowHeight = 24.f;
    int _spacing = 8;
    bool _centreShortRows = false;
    cocos2d::Node* _rowsNode = nullptr;
    std::vector<cocos2d::Label*> _cells;
};
