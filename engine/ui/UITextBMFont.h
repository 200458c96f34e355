#pragma once

#include "ui/UIWidget.h"

namespace cocos2d {
class LabelBMFont;
namespace ui {

// A text widget drawn with a bitmap font (.fnt, text form). Text set before a font is kept and shown once a
// font file loads; a font file that fails to load is logged and leaves the widget as it was.
class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& filename);
    bool init() override;

    void setFntFile(const std::string& fileName);
    const std::string& getFntFile() const;
    void setString(const std::string& value);
    const std::string& getString() const { return _stringValue; }
    // In characters.
    ssize_t getStringLength() const;

    LabelBMFont* getLabel() const { return _labelBMFontRenderer; }
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    TextBMFont() = default;
    void initRenderer() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void onSizeChanged() override;
    void refit();

    LabelBMFont* _labelBMFontRenderer = nullptr;
    std::string _stringValue;
};

} // namespace ui
} // namespace cocos2d
