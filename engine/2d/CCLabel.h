#pragma once

#include <string>
#include <vector>

#include "2d/CCFont.h"
#include "2d/CCNode.h"
#include "base/ccTypes.h"
#include "renderer/CCQuadCommand.h"

namespace cocos2d {

class FontAtlas;
class GLProgramState;

enum class LabelEffect { NORMAL, OUTLINE, SHADOW, GLOW, ITALICS, BOLD, UNDERLINE, STRIKETHROUGH, ALL };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize;
    GlyphCollection glyphs;
    const char* customGlyphs;
    bool distanceFieldEnabled;
    int outlineSize;

    TTFConfig(const std::string& filePath = "", float size = 12,
              GlyphCollection glyphCollection = GlyphCollection::DYNAMIC, const char* customGlyphCollection = nullptr,
              bool useDistanceField = false, int outline = 0)
        : fontFilePath(filePath), fontSize(size), glyphs(glyphCollection), customGlyphs(customGlyphCollection),
          distanceFieldEnabled(useDistanceField), outlineSize(outline)
    {
    }
};

// Text in a TrueType font: UTF-8, line breaks at "\n" and, within a width, between words (or anywhere, when
// asked, and between any two CJK characters); horizontal and vertical alignment inside its dimensions; an
// outline and a shadow. A font that cannot be loaded is logged and replaced by the system font.
class Label : public Node {
public:
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };

    // The font used for system-font labels and as the stand-in for fonts that fail to load.
    static const char* systemFontPath();

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);

    bool initWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                     const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                     TextVAlignment vAlignment = TextVAlignment::TOP);
    bool setTTFConfig(const TTFConfig& ttfConfig);
    const TTFConfig& getTTFConfig() const { return _fontConfig; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return _systemFont; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return _fontConfig.fontSize; }

    void setString(const std::string& text);
    const std::string& getString() const { return _utf8Text; }
    int getStringNumLines();
    int getStringLength() const { return int(_utf32Text.size()); }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    void disableEffect();
    void disableEffect(LabelEffect effect);
    // The rim drawn round the letters (0 pixels: none) and the shadow under them, as enabled.
    int getOutlineSize() const { return _outlineSize; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Color4B& getShadowColor() const { return _shadowColor; }

    void setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return _maxLineWidth; }
    void setWidth(float width) { setDimensions(width, _labelDimensions.height); }
    float getWidth() const { return _labelDimensions.width; }
    void setHeight(float height) { setDimensions(_labelDimensions.width, height); }
    float getHeight() const { return _labelDimensions.height; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _labelDimensions; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }
    void setLineHeight(float height);
    float getLineHeight() const;
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return _additionalKerning; }

    FontAtlas* getFontAtlas() const { return _fontAtlas; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

    const Size& getContentSize() const override;
    // Lays the text out again when something changed.
    void updateContent();
    // Letters drawn (not counting outline and shadow copies) after the last layout.
    int getVisibleLetterCount() const { return _visibleLetters; }
    // The box, in node space, that the letters of the last layout cover, those a clamp leaves out included:
    // where the text runs beyond its dimensions it lies partly outside (0, 0, width, height). Empty when
    // nothing would be drawn.
    Rect getLetterBounds();

    // Lays the text out before the transform is taken, so the anchor sees the new content size.
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Label();
    ~Label() override;

    void updateColor() override;
    bool loadFont(const std::string& fontFilePath, float fontSize);
    void setAtlas(FontAtlas*& slot, FontAtlas* atlas);
    void layoutLetters(float scale);
    void buildQuads();

    struct Letter {
        char32_t code;
        float x, y; // bottom-left in node space, before alignment offsets are final
        bool visible;
    };
    struct Batch {
        FontAtlas* atlas;
        int page;
        int layer; // 0 shadow, 1 outline, 2 fill
        std::vector<V3F_C4B_T2F_Quad> quads;
        QuadCommand command;
    };

    TTFConfig _fontConfig;
    std::string _systemFont;
    FontAtlas* _fontAtlas = nullptr;
    FontAtlas* _outlineAtlas = nullptr;
    std::string _utf8Text;
    std::u32string _utf32Text;
    Color4B _textColor = Color4B::WHITE;
    Color4B _outlineColor = Color4B::BLACK;
    Color4B _shadowColor = Color4B::BLACK;
    Size _shadowOffset;
    bool _shadowEnabled = false;
    int _outlineSize = 0;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    bool _lineBreakWithoutSpaces = false;
    float _maxLineWidth = 0;
    Size _labelDimensions;
    Overflow _overflow = Overflow::NONE;
    float _lineHeight = 0; // 0: the font's
    float _additionalKerning = 0;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    GLProgramState* _programState = nullptr;

    mutable bool _contentDirty = true;
    int _numberOfLines = 0;
    int _visibleLetters = 0;
    std::vector<Letter> _letters;
    std::vector<Batch*> _batches;
    float _layoutScale = 1;
    // Window pixels per node unit the quads were last built for (0: not known yet).
    float _pixelsPerUnitX = 0;
    float _pixelsPerUnitY = 0;
};

} // namespace cocos2d
