#pragma once

#include <memory>
#include <string>
#include <vector>

#include "2d/CCNode.h"
#include "base/ccTypes.h"
#include "renderer/CCQuadCommand.h"

namespace cocos2d {

class BMFontConfiguration;
class GLProgramState;
class Texture2D;

// Text drawn from a bitmap font's glyph pictures: left to right with the font's advances and kerning, a new
// line at "\n". Characters the font lacks are skipped. The content size is the widest line by the number of
// lines times the font's line height.
class LabelBMFont : public Node {
public:
    static LabelBMFont* create();
    static LabelBMFont* create(const std::string& str, const std::string& fntFile);
    ~LabelBMFont() override;
    bool init() override;

    // False (logged; the previous font stays) when the file cannot be read, is malformed or misses a page
    // picture.
    bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return _fntFile; }
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Characters of the text, drawn or not.
    int getStringLength() const { return int(_codes.size()); }
    // Glyphs drawn after the last layout.
    int getGlyphCount() const;

    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(GLubyte parentOpacity) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LabelBMFont() = default;
    void layout();
    void colourQuads();

    struct Page {
        Texture2D* texture = nullptr;
        std::vector<V3F_C4B_T2F_Quad> quads;
        QuadCommand command;
    };

    std::string _fntFile;
    std::string _text;
    std::u32string _codes;
    std::shared_ptr<const BMFontConfiguration> _config;
    std::vector<std::unique_ptr<Page>> _pages;
    GLProgramState* _programState = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace cocos2d
