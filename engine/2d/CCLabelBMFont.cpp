/*
 * Turns text into textured quads, one list per page picture of the font, and queues one draw
 * command for each page that has quads. setFntFile and setString each store their part and call
 * layout, which rebuilds the quads and the content size from both, so they can be called in either
 * order. layout makes the quads white and then calls colourQuads, which also runs alone when the
 * displayed colour or opacity changes. The label keeps its own reference to each page texture and
 * to the program state.
 */
#include "2d/CCLabelBMFont.h"

#include <algorithm>

#include "2d/CCFontFNT.h"
#include "base/CCConsole.h"
#include "base/ccUTF8.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

namespace cocos2d {

LabelBMFont* LabelBMFont::create()
{
    auto* label = new (std::nothrow) LabelBMFont();
    if (label != nullptr && label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

LabelBMFont* LabelBMFont::create(const std::string& str, const std::string& fntFile)
{
    LabelBMFont* label = create();
    if (label == nullptr) return nullptr;
    // A font that fails to load still gives a label: it has zero size and keeps its text, which is
    // laid out once a later setFntFile succeeds.
    label->setFntFile(fntFile);
    label->setString(str);
    return label;
}

LabelBMFont::~LabelBMFont()
{
    for (auto& page : _pages) CC_SAFE_RELEASE(page->texture);
    CC_SAFE_RELEASE(_programState);
}

bool LabelBMFont::init()
{
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _programState =
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    CC_SAFE_RETAIN(_programState);
    return true;
}

bool LabelBMFont::setFntFile(const std::string& fntFile)
{
    auto config = BMFontConfiguration::cached(fntFile);
    if (config == nullptr) return false;
    // The new pages are gathered here and swapped in only after the last texture has loaded, so a
    // failure halfway leaves the old font and its quads as they were.
    std::vector<std::unique_ptr<Page>> pages;
    for (const std::string& path : config->getPages()) {
        auto page = std::make_unique<Page>();
        page->texture = TextureCache::getInstance()->addImage(path);
        if (page->texture == nullptr) {
            log("bitmap font \"%s\": no page picture \"%s\"", fntFile.c_str(), path.c_str());
            // Page does not release its texture when destroyed, so the references taken so far are
            // given back by hand.
            for (auto& made : pages) made->texture->release();
            return false;
        }
        page->texture->retain();
        pages.push_back(std::move(page));
    }
    for (auto& page : _pages) CC_SAFE_RELEASE(page->texture);
    _pages = std::move(pages);
    _config = std::move(config);
    _fntFile = fntFile;
    if (!_pages.empty()) {
        // One blend function serves the whole label and comes from the first page, so the pages of
        // a font need to agree on premultiplied alpha.
        bool premultiplied = _pages.front()->texture->hasPremultipliedAlpha();
        _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
    layout();
    return true;
}

void LabelBMFont::setString(const std::string& text)
{
    std::u32string codes;
    if (!StringUtils::UTF8ToUTF32(text, codes)) {
        log("LabelBMFont: text is not UTF-8; shown empty");
        codes.clear();
    }
    // The text is kept even when it could not be decoded: getString then returns it while
    // getStringLength gives 0.
    _text = text;
    _codes = std::move(codes);
    layout();
}

int LabelBMFont::getGlyphCount() const
{
    size_t count = 0;
    for (const auto& page : _pages) count += page->quads.size();
    return int(count);
}

void LabelBMFont::layout()
{
    for (auto& page : _pages) page->quads.clear();
    if (_config == nullptr) {
        Node::setContentSize(Size::ZERO);
        return;
    }
    const float lineHeight = float(_config->getCommonHeight());
    // Empty text still counts as one line, so the label is then one line high and 0 wide.
    const int lines = 1 + int(std::count(_codes.begin(), _codes.end(), U'\n'));
    const float height = lineHeight * float(lines);
    // y grows upwards, so the first line hangs from the full height: two lines of height 32 make
    // 64, with line tops at 64 and 32.
    float pen = 0.f, width = 0.f, lineTop = height;
    char32_t previous = 0;
    for (char32_t code : _codes) {
        if (code == U'\n') {
            pen = 0.f;
            lineTop -= lineHeight;
            previous = 0;
            continue;
        }
        const BMFontConfiguration::Glyph* g = _config->glyph(code);
        // A missing character leaves previous alone, so kerning then pairs the characters on
        // either side of it.
        if (g == nullptr) continue;
        pen += _config->kerning(previous, code);
        previous = code;
        Page& page = *_pages[size_t(g->page)];
        float tw = float(page.texture->getPixelsWide()), th = float(page.texture->getPixelsHigh());
        // A glyph without area, such as a blank, gets no quad but still moves the pen below.
        if (g->rect.size.width > 0.f && g->rect.size.height > 0.f && tw > 0.f && th > 0.f) {
            // With lineTop 64, yOffset 4 and a glyph 20 high, the quad runs from y2 = 60 down to
            // y1 = 40.
            float x1 = pen + g->xOffset, y2 = lineTop - g->yOffset;
            float x2 = x1 + g->rect.size.width, y1 = y2 - g->rect.size.height;
            // Texture coordinates are fractions of the page: a glyph at x 64, 32 wide, on a 256
            // wide page spans 0.25 to 0.375.
            float left = g->rect.getMinX() / tw, right = g->rect.getMaxX() / tw;
            float top = g->rect.getMinY() / th, bottom = g->rect.getMaxY() / th;
            V3F_C4B_T2F_Quad quad{};
            quad.bl = {Vec3(x1, y1, 0.f), Color4B::WHITE, Tex2F(left, bottom)};
            quad.br = {Vec3(x2, y1, 0.f), Color4B::WHITE, Tex2F(right, bottom)};
            quad.tl = {Vec3(x1, y2, 0.f), Color4B::WHITE, Tex2F(left, top)};
            quad.tr = {Vec3(x2, y2, 0.f), Color4B::WHITE, Tex2F(right, top)};
            page.quads.push_back(quad);
        }
        pen += g->xAdvance;
        width = std::max(width, pen);
    }
    Node::setContentSize(Size(width, height));
    colourQuads();
}

void LabelBMFont::colourQuads()
{
    Color4B colour(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
    // Premultiplied blending expects the colour already scaled by its alpha: red 200 at opacity
    // 128 becomes 200 * 128 / 255 = 100.
    if (_blendFunc == BlendFunc::ALPHA_PREMULTIPLIED) {
        colour.r = GLubyte(colour.r * _displayedOpacity / 255);
        colour.g = GLubyte(colour.g * _displayedOpacity / 255);
        colour.b = GLubyte(colour.b * _displayedOpacity / 255);
    }
    for (auto& page : _pages)
        for (V3F_C4B_T2F_Quad& q : page->quads) q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = colour;
}

void LabelBMFont::updateDisplayedColor(const Color3B& parentColor)
{
    // The base call comes first because it works out _displayedColor, which colourQuads then
    // reads.
    Node::updateDisplayedColor(parentColor);
    colourQuads();
}

void LabelBMFont::updateDisplayedOpacity(GLubyte parentOpacity)
{
    Node::updateDisplayedOpacity(parentOpacity);
    colourQuads();
}

void LabelBMFont::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (_programState == nullptr) return;
    for (auto& page : _pages) {
        if (page->quads.empty()) continue;
        page->command.init(_globalZOrder, page->texture->getName(), _programState, _blendFunc, page->quads.data(),
                           ssize_t(page->quads.size()), transform, flags);
        // The renderer is given the command's address, so the command lives in the heap-held Page,
        // which stays put when the vector is moved.
        renderer->addCommand(&page->command);
    }
}

} // namespace cocos2d
