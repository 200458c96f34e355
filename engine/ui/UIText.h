#pragma once

#include "ui/UIWidget.h"

namespace cocos2d {
class Label;
enum class TextHAlignment;
enum class TextVAlignment;
namespace ui {

// A text widget on a label: a system font, or a TTF file when the font name ends in ".ttf".
class Text : public Widget {
public:
    enum class Type { SYSTEM, TTF };

    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const;
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return _fontName; }
    Type getType() const { return _type; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const;
    void setTextAreaSize(const Size& size);
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    void enableOutline(const Color4B& color, int size = 1);
    Label* getLabel() const { return _label; }

    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    Text() = default;
    void initRenderer() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void refit();

    Label* _label = nullptr;
    std::string _fontName;
    float _fontSize = 10.f;
    Type _type = Type::SYSTEM;
};

} // namespace ui
} // namespace cocos2d
