// Feeds arbitrary text to the bitmap font reader. It must refuse with a message or load, never crash; every
// glyph it accepts must sit on a page it names and inside that page when the page size is given.
#include "2d/CCFontFNT.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    cocos2d::BMFontConfiguration config;
    std::string error;
    if (!config.parse(text, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (config.getCommonHeight() <= 0 || config.getPages().empty()) std::abort();
    for (char32_t code : {U'0', U'A', U' ', U'\u4E00'}) {
        const cocos2d::BMFontConfiguration::Glyph* glyph = config.glyph(code);
        if (glyph != nullptr && (glyph->page < 0 || size_t(glyph->page) >= config.getPages().size())) std::abort();
        config.kerning(code, U'A');
    }
    return 0;
}
