#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/CCVector.h"
#include "ui/UIWidget.h"

namespace cocos2d {
class Label;
namespace ui {

// One piece of a rich text: a text run, a picture, a node of the caller's or a line break.
class RichElement : public Ref {
public:
    enum class Type { TEXT, IMAGE, CUSTOM, NEWLINE };

    bool init(int tag, const Color3B& color, GLubyte opacity);
    bool equalType(Type type) const { return _type == type; }
    Type getType() const { return _type; }
    int getTag() const { return _tag; }
    void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    GLubyte getOpacity() const { return _opacity; }

protected:
    explicit RichElement(Type type) : _type(type) {}

    Type _type;
    int _tag = 0;
    Color3B _color = Color3B::WHITE;
    GLubyte _opacity = 255;
    friend class RichText;
};

class RichElementText : public RichElement {
public:
    // Of the engine's style flags the outline and the shadow are drawn; the others are accepted and ignored.
    enum { ITALICS_FLAG = 1 << 0, BOLD_FLAG = 1 << 1, UNDERLINE_FLAG = 1 << 2, STRIKETHROUGH_FLAG = 1 << 3,
           URL_FLAG = 1 << 4, OUTLINE_FLAG = 1 << 5, SHADOW_FLAG = 1 << 6, GLOW_FLAG = 1 << 7 };

    // A font name naming an existing file is a TTF font, anything else a system font.
    static RichElementText* create(int tag, const Color3B& color, GLubyte opacity, const std::string& text,
                                   const std::string& fontName, float fontSize, uint32_t flags = 0,
                                   const std::string& url = "", const Color3B& outlineColor = Color3B::WHITE,
                                   int outlineSize = -1, const Color3B& shadowColor = Color3B::BLACK,
                                   const Size& shadowOffset = Size(2.f, -2.f), int shadowBlurRadius = 0);
    bool init(int tag, const Color3B& color, GLubyte opacity, const std::string& text, const std::string& fontName,
              float fontSize, uint32_t flags, const std::string& url, const Color3B& outlineColor, int outlineSize,
              const Color3B& shadowColor, const Size& shadowOffset, int shadowBlurRadius);

protected:
    RichElementText() : RichElement(Type::TEXT) {}

    std::string _text;
    std::string _fontName;
    float _fontSize = 0.f;
    uint32_t _flags = 0;
    std::string _url;
    Color3B _outlineColor;
    int _outlineSize = -1;
    Color3B _shadowColor;
    Size _shadowOffset;
    int _shadowBlurRadius = 0;
    friend class RichText;
};

class RichElementImage : public RichElement {
public:
    static RichElementImage* create(int tag, const Color3B& color, GLubyte opacity, const std::string& filePath,
                                    const std::string& url = "");
    bool init(int tag, const Color3B& color, GLubyte opacity, const std::string& filePath, const std::string& url);
    // A width or height above 0 scales the picture to it.
    void setWidth(int width) { _width = width; }
    void setHeight(int height) { _height = height; }
    void setUrl(const std::string& url) { _url = url; }

protected:
    RichElementImage() : RichElement(Type::IMAGE) {}

    std::string _filePath;
    int _width = -1;
    int _height = -1;
    std::string _url;
    friend class RichText;
};

class RichElementCustomNode : public RichElement {
public:
    static RichElementCustomNode* create(int tag, const Color3B& color, GLubyte opacity, Node* customNode);
    bool init(int tag, const Color3B& color, GLubyte opacity, Node* customNode);
    ~RichElementCustomNode() override;

protected:
    RichElementCustomNode() : RichElement(Type::CUSTOM) {}

    Node* _customNode = nullptr;
    friend class RichText;
};

class RichElementNewLine : public RichElement {
public:
    static RichElementNewLine* create(int tag, const Color3B& color, GLubyte opacity);

protected:
    RichElementNewLine() : RichElement(Type::NEWLINE) {}
};

// Elements laid out left to right in lines, bottom-aligned within each line. While the widget adapts to its
// content (the default) only line breaks end a line and the widget takes the size of the text; with a fixed
// size, lines wrap at its width (between words, or between any two characters) and a text run that does not
// fit is split. A line always takes at least one character or element, so a narrow width cannot stall the
// layout. The layout is redone lazily, before the next draw, or at once by formatText.
class RichText : public Widget {
public:
    enum WrapMode { WRAP_PER_WORD, WRAP_PER_CHAR };

    static RichText* create();
    ~RichText() override;
    bool init() override;

    // An index outside 0 .. the element count is logged and ignored.
    void insertElement(RichElement* element, int index);
    void pushBackElement(RichElement* element);
    void removeElement(int index);
    void removeElement(RichElement* element);
    const Vector<RichElement*>& getElements() const { return _richElements; }

    // Extra space between two lines.
    void setVerticalSpace(float space);
    float getVerticalSpace() const { return _verticalSpace; }
    void setWrapMode(WrapMode wrapMode);
    WrapMode getWrapMode() const { return _wrapMode; }

    void formatText();
    // The laid-out lines, top first: the node drawn for each element or each piece of a split text run.
    const std::vector<std::vector<Node*>>& getLines() const { return _lines; }

    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override { return _textSize; }
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    RichText() = default;
    void onSizeChanged() override;
    void addNewLine();
    void pushToContainer(Node* renderer);
    void handleTextRenderer(const RichElementText& element);
    void handleCustomRenderer(Node* renderer);
    Label* makeLabel(const RichElementText& element, const std::string& text) const;
    size_t fittingLength(Label* probe, const std::u32string& chars, float room) const;
    void placeLines();

    Vector<RichElement*> _richElements;
    std::vector<std::vector<Node*>> _lines;
    bool _formatTextDirty = true;
    float _formattedWidth = -1.f;
    float _verticalSpace = 0.f;
    float _leftSpaceWidth = 0.f;
    WrapMode _wrapMode = WRAP_PER_WORD;
    Size _textSize;
};

} // namespace ui
} // namespace cocos2d
