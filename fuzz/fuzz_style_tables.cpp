// Feeds arbitrary text to the style-table reader (as each of the six tables) and to the style-code reader, then
// applies the codes to a text, a button and a picture over the tables just read. Everything must be refused or
// read within the tables, never crash.
#include "gui/framework/StyleCodes.h"
#include "gui/framework/StyleTables.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    StyleTables& tables = StyleTables::get();
    tables.clear();
    const StyleTableKind kinds[] = {StyleTableKind::kFonts,         StyleTableKind::kColours,
                                    StyleTableKind::kFontSizes,     StyleTableKind::kTextStyles,
                                    StyleTableKind::kPictureStyles, StyleTableKind::kButtonStyles};
    for (StyleTableKind kind : kinds)
        tables.parse(kind, text, "fuzz");

    std::vector<StyleCode> codes;
    std::size_t line = text.find('\n');
    std::string first = text.substr(0, line);
    parseStyleCodes(first, codes);

    static cocos2d::ui::Text* label = [] {
        auto* t = cocos2d::ui::Text::create();
        t->retain();
        return t;
    }();
    static cocos2d::ui::Button* button = [] {
        auto* b = cocos2d::ui::Button::create();
        b->retain();
        return b;
    }();
    applyStyleCodes(label, first);
    applyStyleCodes(button, first);
    applyWidgetStyle(button);
    setWidgetHover(button, true);
    cocos2d::Color4B colour;
    int fontSize = 0;
    for (const StyleCode& c : codes)
        getTextStyleColorSize(c.value, &colour, &fontSize);
    tables.clear();
    return 0;
}
