/*
 * Turns a UTF-8 string into textured quads drawn from a font atlas. Setters store the new state,
 * and where the layout or the look depends on it they set _contentDirty, while a font change loads
 * its atlases at once. The real work waits for updateContent, which getters, visit and draw call:
 * it wraps and places letters, then builds quads grouped by atlas, texture page and layer. Letters
 * are kept in node space with y pointing up, and _layoutScale must be the scale they were laid out
 * with, since quads and bounds are computed from both.
 */
#include "2d/CCLabel.h"

#include <algorithm>
#include <cmath>

#include "2d/CCFontAtlas.h"
#include "2d/CCFontAtlasCache.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "platform/CCGLView.h"
#include "base/ccUTF8.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"

namespace cocos2d {

namespace {

// Text that is not well-formed UTF-8 is shown with its bad bytes as U+FFFD rather than not at all.
std::u32string decodeLenient(const std::string& text)
{
    // The whole string is tried first, so well-formed text takes one conversion. The slower path
    // below handles one sequence at a time.
    std::u32string out;
    if (StringUtils::UTF8ToUTF32(text, out))
        return out;
    // The failed conversion may have left something in out, so it is emptied before the text is
    // decoded again.
    out.clear();
    for (size_t i = 0; i < text.size();) {
        // A sequence is one lead byte plus the continuation bytes (binary 10xxxxxx) after it, at
        // most four bytes in all. Each sequence that fails becomes a single U+FFFD: the bytes 41
        // FF 42 give "A", U+FFFD, "B". Since end is at least i + 1, the loop moves on even over a
        // stray byte.
        size_t end = i + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80 && end - i < 4)
            ++end;
        std::u32string one;
        if (StringUtils::UTF8ToUTF32(text.substr(i, end - i), one))
            out += one;
        else
            out += char32_t(0xFFFD);
        i = end;
    }
    return out;
}

// When a line overflows, such a character can start the next line, and layoutLetters also records
// a break after it, so a following Latin word can move down whole.
bool breaksAnywhere(char32_t c)
{
    return StringUtils::isCJKUnicode(c);
}

// Scales alpha by the node's opacity first and then the colour by that combined alpha, as the
// default premultiplied blend function expects. Integer division rounds down: (200, 100, 0, 128)
// at opacity 128 gives alpha 64 and the colour (50, 25, 0).
Color4B premultiplied(const Color4B& c, GLubyte opacity)
{
    unsigned a = unsigned(c.a) * opacity / 255;
    return Color4B(GLubyte(c.r * a / 255), GLubyte(c.g * a / 255), GLubyte(c.b * a / 255), GLubyte(a));
}

} // namespace

const char* Label::systemFontPath()
{
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Label* Label::create()
{
    auto* label = new Label();
    label->autorelease();
    return label;
}

// The font name is only remembered for getSystemFontName; the glyphs come from systemFontPath
// whatever name is given. Returns null when the size is not positive or no font loads.
Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    auto* label = new Label();
    label->_systemFont = font;
    if (!label->initWithTTF(text, systemFontPath(), fontSize, dimensions, hAlignment, vAlignment)) {
        // The label has not been autoreleased yet, so deleting it here leaves no dangling entry in
        // the pool.
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    auto* label = new Label();
    if (!label->initWithTTF(text, fontFilePath, fontSize, dimensions, hAlignment, vAlignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// A maxLineWidth of 0 means no wrapping. The font is loaded before anything else is set, so a
// failure returns null before any text is decoded.
Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth)
{
    auto* label = new Label();
    if (!label->setTTFConfig(ttfConfig)) {
        delete label;
        return nullptr;
    }
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = float(maxLineWidth);
    label->setString(text);
    label->autorelease();
    return label;
}

Label::Label()
{
    Node::init();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _programState = GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_LABEL_NORMAL);
    // The program state comes from a shared cache, so the label holds its own reference until the
    // destructor releases it.
    if (_programState)
        _programState->retain();
}

Label::~Label()
{
    for (Batch* batch : _batches)
        delete batch;
    // Setting a slot to null gives back the label's reference to the atlas.
    setAtlas(_fontAtlas, nullptr);
    setAtlas(_outlineAtlas, nullptr);
    if (_programState)
        _programState->release();
}

// Replaces an atlas reference held in one of the label's two slots, keeping the retain and release
// calls in balance. Either side may be null. The new atlas is retained before the old one is
// released, and storing the same atlas again changes no count.
void Label::setAtlas(FontAtlas*& slot, FontAtlas* atlas)
{
    if (atlas == slot)
        return;
    if (atlas)
        atlas->retain();
    if (slot)
        slot->release();
    slot = atlas;
}

// Loads the fill atlas and, when an outline size is set, a second atlas with stroked glyphs.
// Returns false only when neither the requested font nor the system font loads; the atlases in use
// before then stay in place.
bool Label::loadFont(const std::string& fontFilePath, float fontSize)
{
    FontAtlas* atlas = FontAtlasCache::getFontAtlasTTF(fontFilePath, fontSize, 0);
    if (!atlas && fontFilePath != systemFontPath()) {
        log("Label: font \"%s\" did not load; using the system font", fontFilePath.c_str());
        atlas = FontAtlasCache::getFontAtlasTTF(systemFontPath(), fontSize, 0);
    }
    if (!atlas)
        return false;
    setAtlas(_fontAtlas, atlas);
    // The old outline atlas belongs to the previous font or size, so it is dropped even if no new
    // one follows.
    setAtlas(_outlineAtlas, nullptr);
    if (_outlineSize > 0) {
        std::string path = fontFilePath;
        FontAtlas* outline = FontAtlasCache::getFontAtlasTTF(path, fontSize, _outlineSize);
        // A font that failed above fails here too, so fill and outline both end up on the system
        // font. If this also fails the slot stays null and the text is drawn without a rim.
        if (!outline)
            outline = FontAtlasCache::getFontAtlasTTF(systemFontPath(), fontSize, _outlineSize);
        setAtlas(_outlineAtlas, outline);
    }
    _contentDirty = true;
    return true;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    TTFConfig config(fontFilePath, fontSize);
    if (!setTTFConfig(config))
        return false;
    _labelDimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    setString(text);
    return true;
}

bool Label::setTTFConfig(const TTFConfig& ttfConfig)
{
    // Written to refuse zero and negative sizes before the stored configuration is touched.
    if (ttfConfig.fontSize <= 0) {
        log("Label: font size %g is not drawable", double(ttfConfig.fontSize));
        return false;
    }
    _fontConfig = ttfConfig;
    // A configuration without an outline leaves one set earlier by enableOutline in force.
    if (ttfConfig.outlineSize > 0)
        _outlineSize = ttfConfig.outlineSize;
    return loadFont(ttfConfig.fontFilePath, ttfConfig.fontSize);
}

void Label::setSystemFontName(const std::string& font)
{
    _systemFont = font;
}

// Works for a label made from a font file as well: it reloads the configured path at the new size.
// An empty path, as in a label from the plain create, means the system font.
void Label::setSystemFontSize(float fontSize)
{
    if (fontSize <= 0 || fontSize == _fontConfig.fontSize)
        return;
    _fontConfig.fontSize = fontSize;
    loadFont(_fontConfig.fontFilePath.empty() ? systemFontPath() : _fontConfig.fontFilePath, fontSize);
}

void Label::setString(const std::string& text)
{
    // Repeating the same text costs nothing once letters exist. While there are none, as before
    // the first layout or with an empty string, the text is stored and marked again.
    if (text == _utf8Text && !_letters.empty())
        return;
    _utf8Text = text;
    _utf32Text = decodeLenient(text);
    _contentDirty = true;
}

int Label::getStringNumLines()
{
    updateContent();
    return _numberOfLines;
}

void Label::setTextColor(const Color4B& color)
{
    _textColor = color;
    _contentDirty = true;
}

void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int blurRadius)
{
    _shadowEnabled = true;
    _shadowColor = shadowColor;
    _shadowOffset = offset;
    _contentDirty = true;
}

// The default size of -1 changes only the colour and keeps the current rim. A new positive size
// needs its own stroked glyphs, hence the font reload; a label without an outline has size 0, so
// any positive size counts as new.
void Label::enableOutline(const Color4B& outlineColor, int outlineSize)
{
    _outlineColor = outlineColor;
    if (outlineSize > 0 && outlineSize != _outlineSize) {
        _outlineSize = outlineSize;
        loadFont(_fontConfig.fontFilePath.empty() ? systemFontPath() : _fontConfig.fontFilePath, _fontConfig.fontSize);
    }
    _contentDirty = true;
}

void Label::disableEffect()
{
    disableEffect(LabelEffect::ALL);
}

void Label::disableEffect(LabelEffect effect)
{
    if (effect == LabelEffect::SHADOW || effect == LabelEffect::ALL)
        _shadowEnabled = false;
    if (effect == LabelEffect::OUTLINE || effect == LabelEffect::ALL) {
        // With the size at zero, a later loadFont does not bring the outline back, and
        // enableOutline with the same size as before sees a change and reloads.
        _outlineSize = 0;
        setAtlas(_outlineAtlas, nullptr);
    }
    _contentDirty = true;
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    _contentDirty = true;
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    _hAlignment = hAlignment;
    _contentDirty = true;
}

void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    _vAlignment = vAlignment;
    _contentDirty = true;
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace)
{
    _lineBreakWithoutSpaces = breakWithoutSpace;
    _contentDirty = true;
}

// Applies only while the dimensions have no width, because layoutLetters prefers that one. Zero
// means no limit.
void Label::setMaxLineWidth(float maxLineWidth)
{
    _maxLineWidth = std::max(0.0f, maxLineWidth);
    _contentDirty = true;
}

// A zero on either axis leaves that axis unconstrained, so the content size follows the text
// there.
void Label::setDimensions(float width, float height)
{
    _labelDimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    _contentDirty = true;
}

// CLAMP and SHRINK take effect only when both dimensions are positive.
void Label::setOverflow(Overflow overflow)
{
    _overflow = overflow;
    _contentDirty = true;
}

void Label::setLineHeight(float height)
{
    _lineHeight = std::max(0.0f, height);
    _contentDirty = true;
}

// Unscaled: layoutLetters multiplies it by the shrink scale itself. Without an override or an
// atlas the height is 0.
float Label::getLineHeight() const
{
    if (_lineHeight > 0)
        return _lineHeight;
    return _fontAtlas ? _fontAtlas->getLineHeight() : 0;
}

void Label::setAdditionalKerning(float space)
{
    _additionalKerning = space;
    _contentDirty = true;
}

// The size depends on the laid-out text, so asking for it may run a pending layout; the const_cast
// allows that from a const getter.
const Size& Label::getContentSize() const
{
    const_cast<Label*>(this)->updateContent();
    return _contentSize;
}

void Label::updateContent()
{
    if (!_contentDirty)
        return;
    // Cleared before the work starts, so a getContentSize call made during the layout returns at
    // once instead of starting another one.
    _contentDirty = false;
    _layoutScale = 1;
    layoutLetters(1);
    if (_overflow == Overflow::SHRINK && _labelDimensions.width > 0 && _labelDimensions.height > 0) {
        // Shrink in steps until the text fits both ways; the font itself is not re-rendered smaller.
        float textHeight = float(_numberOfLines) * getLineHeight();
        for (int step = 0; step < 40 && textHeight * _layoutScale > _labelDimensions.height; ++step) {
            _layoutScale *= 0.9f;
            layoutLetters(_layoutScale);
            textHeight = float(_numberOfLines) * getLineHeight();
        }
    }
    buildQuads();
}

// Wraps the text, sets the content size and places the letters, all for one scale. It starts from
// empty results, so it can run repeatedly, but it builds no quads: updateContent does that once
// the scale is settled.
void Label::layoutLetters(float scale)
{
    _letters.clear();
    _numberOfLines = 0;
    _visibleLetters = 0;
    if (!_fontAtlas) {
        setContentSize(Size::ZERO);
        return;
    }
    // The definitions must be prepared before any lookup below, because both the widths and the
    // visibility of letters come from them.
    _fontAtlas->prepareLetterDefinitions(_utf32Text);
    if (_outlineAtlas)
        _outlineAtlas->prepareLetterDefinitions(_utf32Text);
    float lineHeight = getLineHeight() * scale;
    float limit = _labelDimensions.width > 0 ? _labelDimensions.width : _maxLineWidth;
    float wrapWidth = limit > 0 ? limit : 0;

    auto advanceOf = [&](char32_t c) {
        FontLetterDefinition def;
        _fontAtlas->getLetterDefinitionForChar(c, def);
        return (float(def.xAdvance) + _additionalKerning) * scale;
    };

    // Lines of letter indices with their widths, wrapped greedily.
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    size_t lineStart = 0;
    float penX = 0;
    // A space records its own index, so it is left off the line; a CJK character records the index
    // after it, so it stays on the line. The matching width is saved in widthAtBreak.
    size_t lastBreak = std::string::npos; // index after which a break may go
    float widthAtBreak = 0;
    for (size_t i = 0; i < _utf32Text.size(); ++i) {
        char32_t c = _utf32Text[i];
        if (c == U'\n') {
            lines.push_back({lineStart, i, penX});
            lineStart = i + 1;
            penX = 0;
            lastBreak = std::string::npos;
            continue;
        }
        float advance = advanceOf(c);
        // The test on lineStart keeps at least one character on each wrapped line, even one wider
        // than the limit. With advances of 10 and a width of 45, "ab cd" overflows at "d" (40 +
        // 10): the first line becomes "ab" with width 20, and the second starts at "c".
        if (wrapWidth > 0 && penX + advance > wrapWidth && i > lineStart) {
            bool anywhere = _lineBreakWithoutSpaces || breaksAnywhere(c);
            if (lastBreak != std::string::npos && !anywhere) {
                lines.push_back({lineStart, lastBreak, widthAtBreak});
                lineStart = lastBreak;
                while (lineStart < i && StringUtils::isUnicodeSpace(_utf32Text[lineStart]))
                    ++lineStart;
                penX = 0;
                // The characters between the break and i move to the new line, so the pen is
                // measured again from them; the advance of c itself is added at the end of the
                // loop body.
                for (size_t k = lineStart; k < i; ++k)
                    penX += advanceOf(_utf32Text[k]);
                lastBreak = std::string::npos;
            } else if (anywhere || _lineBreakWithoutSpaces) {
                lines.push_back({lineStart, i, penX});
                lineStart = i;
                penX = 0;
                lastBreak = std::string::npos;
            }
            // Otherwise one word is wider than the line: it stays whole and runs over.
        }
        if (StringUtils::isUnicodeSpace(c)) {
            lastBreak = i;
            widthAtBreak = penX;
        } else if (breaksAnywhere(c) && i + 1 < _utf32Text.size()) {
            lastBreak = i + 1;
            widthAtBreak = penX + advance;
        }
        penX += advance;
    }
    // The last line has no break after it. It is added even when empty, so an empty string counts
    // as one line and "a\n" as two.
    lines.push_back({lineStart, _utf32Text.size(), penX});
    _numberOfLines = int(lines.size());

    float textWidth = 0;
    for (const Line& line : lines)
        textWidth = std::max(textWidth, line.width);
    float textHeight = lineHeight * float(lines.size());
    float boxWidth = _labelDimensions.width > 0 ? _labelDimensions.width : textWidth;
    float boxHeight = _labelDimensions.height > 0 ? _labelDimensions.height : textHeight;
    if (_overflow == Overflow::RESIZE_HEIGHT)
        boxHeight = textHeight;
    setContentSize(Size(boxWidth, boxHeight));

    // y points up, so top is where the first line begins. For a box 100 high and text 40 high it
    // is 100 for top, 70 for centre and 40 for bottom alignment.
    float top = boxHeight;
    if (_vAlignment == TextVAlignment::CENTER)
        top = boxHeight - (boxHeight - textHeight) / 2;
    else if (_vAlignment == TextVAlignment::BOTTOM)
        top = textHeight;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = 0;
        if (_hAlignment == TextHAlignment::CENTER)
            x = (boxWidth - line.width) / 2;
        else if (_hAlignment == TextHAlignment::RIGHT)
            x = boxWidth - line.width;
        float lineTop = top - float(l) * lineHeight;
        for (size_t i = line.begin; i < line.end; ++i) {
            char32_t c = _utf32Text[i];
            FontLetterDefinition def;
            // Characters without a picture, such as spaces, are kept as invisible letters and
            // still move x. Line breaks and the spaces skipped at a wrap get no entry, so indices
            // into _letters do not match those of _utf32Text.
            bool valid = _fontAtlas->getLetterDefinitionForChar(c, def) && def.width > 0 && def.height > 0;
            Letter letter{c, x, lineTop, valid};
            // Clamping hides a letter whole rather than cutting it. The half unit of slack
            // tolerates small overruns at the right and bottom edges.
            if (valid && _overflow == Overflow::CLAMP && _labelDimensions.width > 0 && _labelDimensions.height > 0) {
                float left = x + def.offsetX * scale, bottom = lineTop - (def.offsetY + def.height) * scale;
                letter.visible = left >= 0 && left + def.width * scale <= boxWidth + 0.5f && bottom >= -0.5f;
            }
            if (letter.visible)
                ++_visibleLetters;
            _letters.push_back(letter);
            x += (float(def.xAdvance) + _additionalKerning) * scale;
        }
    }
}

// Measures the fill glyphs only, without outline, shadow or the widening of thin strokes. The flag
// any lets the first glyph set the box by itself; starting from zeros would pull the origin into
// it.
Rect Label::getLetterBounds()
{
    updateContent();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const Letter& letter : _letters) {
        FontLetterDefinition def;
        if (!_fontAtlas || !_fontAtlas->getLetterDefinitionForChar(letter.code, def) || def.width <= 0 ||
            def.height <= 0)
            continue;
        const float left = letter.x + def.offsetX * _layoutScale;
        const float top = letter.y - def.offsetY * _layoutScale;
        const float right = left + def.width * _layoutScale;
        const float bottom = top - def.height * _layoutScale;
        x0 = any ? std::min(x0, left) : left;
        x1 = any ? std::max(x1, right) : right;
        y0 = any ? std::min(y0, bottom) : bottom;
        y1 = any ? std::max(y1, top) : top;
        any = true;
    }
    return any ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

// Rebuilds the batches from the placed letters and leaves the layout alone, so draw can call it
// when only the window scale has changed.
void Label::buildQuads()
{
    for (Batch* batch : _batches)
        delete batch;
    _batches.clear();
    // Finds or creates the one batch for an atlas, page and layer. Batches are held by pointer, so
    // the returned address, and that of the command inside, stays valid while the vector grows or
    // is sorted.
    auto batchFor = [this](FontAtlas* atlas, int page, int layer) {
        for (Batch* b : _batches)
            if (b->atlas == atlas && b->page == page && b->layer == layer)
                return b;
        auto* b = new Batch{atlas, page, layer, {}, {}};
        _batches.push_back(b);
        return b;
    };
    float scale = _layoutScale;
    auto addQuad = [&](FontAtlas* atlas, const Letter& letter, int layer, const Vec2& shift, const Color4B& color) {
        FontLetterDefinition def;
        if (!atlas->getLetterDefinitionForChar(letter.code, def) || def.width <= 0 || def.height <= 0)
            return;
        Texture2D* texture = atlas->getTexture(def.textureID);
        if (!texture)
            return;
        float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
        float left = letter.x + def.offsetX * scale + shift.x;
        float top = letter.y - def.offsetY * scale + shift.y;
        float right = left + def.width * scale, bottom = top - def.height * scale;
        // A stroke drawn thinner than a pixel (a small hyphen in a window smaller than the design) covers no
        // pixel's centre at some positions and is not drawn at all, so "---" vanished on one row and showed on
        // the next. It keeps at least one pixel each way, about its own middle, with its whole picture.
        if (_pixelsPerUnitY > 0 && (top - bottom) * _pixelsPerUnitY < 1.f) {
            const float middle = (top + bottom) / 2, half = 0.5f / _pixelsPerUnitY;
            top = middle + half;
            bottom = middle - half;
        }
        if (_pixelsPerUnitX > 0 && (right - left) * _pixelsPerUnitX < 1.f) {
            const float middle = (left + right) / 2, half = 0.5f / _pixelsPerUnitX;
            left = middle - half;
            right = middle + half;
        }
        // U and V are pixel positions in the page and are divided by its size: U 64 with width 16
        // in a 512-pixel page gives 0.125 to 0.15625. v0 belongs to the top edge.
        float u0 = def.U / tw, v0 = def.V / th, u1 = (def.U + def.width) / tw, v1 = (def.V + def.height) / th;
        V3F_C4B_T2F_Quad q;
        q.tl = {Vec3(left, top, 0), color, Tex2F(u0, v0)};
        q.bl = {Vec3(left, bottom, 0), color, Tex2F(u0, v1)};
        q.tr = {Vec3(right, top, 0), color, Tex2F(u1, v0)};
        q.br = {Vec3(right, bottom, 0), color, Tex2F(u1, v1)};
        batchFor(atlas, def.textureID, layer)->quads.push_back(q);
    };
    Color3B tint = _displayedColor;
    // The node's displayed colour multiplies each channel before the alpha is applied, so shadow,
    // outline and fill are all tinted and fade together.
    auto tinted = [&](const Color4B& c) {
        return premultiplied(
            Color4B(GLubyte(c.r * tint.r / 255), GLubyte(c.g * tint.g / 255), GLubyte(c.b * tint.b / 255), c.a),
            _displayedOpacity);
    };
    for (const Letter& letter : _letters) {
        if (!letter.visible)
            continue;
        // With an outline the shadow uses the stroked glyphs, so it matches the letter including
        // its rim.
        if (_shadowEnabled)
            addQuad(_outlineAtlas ? _outlineAtlas : _fontAtlas, letter, 0,
                    Vec2(_shadowOffset.width, _shadowOffset.height), tinted(_shadowColor));
        if (_outlineAtlas)
            addQuad(_outlineAtlas, letter, 1, Vec2::ZERO, tinted(_outlineColor));
        addQuad(_fontAtlas, letter, 2, Vec2::ZERO, tinted(_textColor));
    }
    // Layers are ordered across the whole label, not per letter, so the shadow or rim of one
    // letter cannot cover the fill of its neighbour. The stable sort keeps batches of one layer in
    // the order they were created.
    std::stable_sort(_batches.begin(), _batches.end(),
                     [](const Batch* a, const Batch* b) { return a->layer < b->layer; });
}

// Tint and opacity are baked into the vertex colours, so a change needs new quads.
void Label::updateColor()
{
    _contentDirty = true;
}

void Label::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    // A hidden label skips its pending layout until it is shown or a getter asks for it.
    if (!_visible)
        return;
    updateContent();
    Node::visit(renderer, parentTransform, parentFlags);
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    updateContent();
    // The quads keep their thinnest strokes a pixel wide at the scale they are drawn at in the window.
    float windowX = 1, windowY = 1;
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        windowX = view->getScaleX();
        windowY = view->getScaleY();
    }
    // The length of a transformed unit vector is the scale along that axis, whatever the rotation.
    // At scale 0.5 turned by 90 degrees, m[0] is 0 and m[1] is 0.5, giving 0.5; a window scale of
    // 1.5 makes that 0.75 pixels per unit.
    const float perUnitX = std::hypot(transform.m[0], transform.m[1]) * windowX;
    const float perUnitY = std::hypot(transform.m[4], transform.m[5]) * windowY;
    // The tolerance keeps rounding noise in the transform from rebuilding the quads on each frame.
    // The rebuild has to come before the loop below, because it replaces the batches.
    if (std::abs(perUnitX - _pixelsPerUnitX) > 1e-4f || std::abs(perUnitY - _pixelsPerUnitY) > 1e-4f) {
        _pixelsPerUnitX = perUnitX;
        _pixelsPerUnitY = perUnitY;
        buildQuads();
    }
    for (Batch* batch : _batches) {
        Texture2D* texture = batch->atlas->getTexture(batch->page);
        if (!texture || batch->quads.empty())
            continue;
        // The command gets a pointer into the batch's own quads, so the batch has to outlive its
        // use by the renderer.
        batch->command.init(_globalZOrder, texture->getName(), _programState, _blendFunc, batch->quads.data(),
                            ssize_t(batch->quads.size()), transform, flags);
        renderer->addCommand(&batch->command);
    }
}

} // namespace cocos2d
