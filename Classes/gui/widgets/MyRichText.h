#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/RichMarkup.h"
#include "math/CCGeometry.h"
#include "ui/UIWidget.h"

namespace cocos2d {
class Label;
}

// One entry of a segment list: plain text in a colour (0: the default colour), or, when flagged, markup.
struct RichTextSegment {
    std::string text;
    std::uint32_t colour = 0;
    bool isMarkup = false;
};

// Where a text block of the given size sits in a box: horizontal 0 left, 1 centre, 2 right; vertical 0 top,
// 1 middle, 2 bottom (y is the block's vertical centre, since run labels are anchored at half their height).
cocos2d::Vec2 richTextOrigin(int horizontal, int vertical, const cocos2d::Size& box, const cocos2d::Size& text);

// One line of styled runs placed side by side and aligned as a block in the widget's box. It never wraps:
// a line longer than the box runs past its edge.
class MyRichText : public cocos2d::ui::Widget {
public:
    static MyRichText* create();

    // An empty or null text keeps what is shown; text that is not markup is shown whole as one plain run.
    void setMarkup(const char* markup);
    void setText(const char* text);
    void setSegments(const std::vector<RichTextSegment>* segments);
    void clear();
    // Horizontal 0 left, 1 centre, 2 right; vertical 0 top, 1 middle, 2 bottom.
    void setAlignment(int horizontal, int vertical);
    int getTextWidth() const;
    // The x of the text's right end in widget space.
    int getTextRight() const;
    void addRun(const char* text, const RichRunStyle& style);
    void setContentSize(const cocos2d::Size& size) override;

    const std::vector<cocos2d::Label*>& getRunLabels() const { return _runs; }
    cocos2d::Node* getTextNode() const { return _textNode; }
    const cocos2d::Rect& getTextBounds() const { return _bounds; }

    // Defaults for the next content change.
    int defaultFontSize = 20;
    cocos2d::Color4B defaultColour{255, 255, 255, 255};
    int defaultShadow = 0;
    cocos2d::Color4B defaultShadowColour{0, 0, 0, 255};
    int defaultOutline = 0;
    cocos2d::Color4B defaultOutlineColour{255, 0, 0, 255};

protected:
    MyRichText() = default;
    ~MyRichText() override = default;
    bool init() override;
    cocos2d::ui::Widget* createCloneInstance() override;
    void copySpecialProperties(cocos2d::ui::Widget* model) override;

private:
    RichRunStyle defaultStyle() const;
    void removeRuns();
    void realign();

    int _hAlign = 0;
    int _vAlign = 0;
    cocos2d::Node* _textNode = nullptr;
    std::vector<cocos2d::Label*> _runs;
    cocos2d::Rect _bounds;
};
