#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ccTypes.h"

namespace cocos2d {
class Label;
}

// The codelist markup: a root element whose `code` children are styled text runs and whose `p` children are
// line breaks. MyRichText shows one line of it, the rich logs break it into rows.

// The look of one text run.
struct RichRunStyle {
    std::string text;
    cocos2d::Color4B colour{255, 255, 255, 255};
    bool shadow = false;
    cocos2d::Color4B shadowColour{0, 0, 0, 255};
    bool outline = false;
    cocos2d::Color4B outlineColour{255, 0, 0, 255};
    int fontSize = 20;
};

// One child of the root that the readers act on: a run, or a line break.
struct RichMarkupItem {
    bool lineBreak = false;
    RichRunStyle run;
};

// A colour number as strtoul reads it with base 0 (0x hexadecimal, leading 0 octal, else decimal; 0 without
// digits), kept to 32 bits.
std::uint32_t parseColourNumber(const char* text);
// Bytes from the lowest: red, green, blue, alpha.
cocos2d::Color4B colourFromNumber(std::uint32_t value);

// Reads the markup into its runs and breaks, each run starting from the defaults with the `code` attributes
// applied in order (ts, color, size, shadow, shadowcolor, underline, underlinecolor, outline, outlinecolor).
// False, with nothing read, when the text is not well-formed XML. Elements beyond kMaxRichMarkupItems are
// dropped: no screen ever shows that many, and a hostile text must not cost without bound.
inline constexpr std::size_t kMaxRichMarkupItems = 4096;
bool parseRichMarkup(const char* text, const RichRunStyle& defaults, std::vector<RichMarkupItem>& out);

// The text with "<", ">" and "&" written as their entities, so that it stays one run's text when it is put
// into markup (names from saves and stages are outside input).
std::string escapeMarkupText(const std::string& text);

// The contrast of two colours, 1 (alike) to 21 (black on white), from their relative luminance.
double colourContrast(const cocos2d::Color3B& a, const cocos2d::Color3B& b);

// Font size, shadow (offset 1, 1, no blur) and outline (size 1) of the style on the label; its colour is the
// caller's, since the one-line widget and the logs colour their labels differently.
void styleRichRunLabel(cocos2d::Label* label, const RichRunStyle& style);
