/*
 * Turns codelist markup into a flat list of styled runs and line breaks, and puts a run's style on
 * a label. parseRichMarkup first tries readPlainRun, which takes a single run without attributes
 * straight from the text, and leaves anything else to the XML reader. There each run starts from a
 * fresh copy of the defaults, so no style carries over from one run to the next.
 */
#include "gui/widgets/RichMarkup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "2d/CCLabel.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "gui/framework/StyleCodes.h"

namespace {

void applyCodeAttributes(const CXMLNode& code, RichRunStyle& style)
{
    // The text style goes first so that an explicit color or size on the same element overrides
    // what it sets.
    if (const char* ts = code.attribute("ts")) {
        cocos2d::Color4B colour;
        int size = 0;
        // A style number outside the tables leaves colour and size as they were.
        if (getTextStyleColorSize(textToInt(ts), &colour, &size)) {
            // The style's own alpha is dropped, so a run coloured by ts alone is opaque.
            style.colour = cocos2d::Color4B(colour.r, colour.g, colour.b, 255);
            style.fontSize = size;
        }
    }
    // Here the alpha comes from the number's top byte: 0xFF0000FF gives opaque red (255, 0, 0,
    // 255).
    if (const char* v = code.attribute("color"))
        style.colour = colourFromNumber(parseColourNumber(v));
    if (const char* v = code.attribute("size"))
        style.fontSize = textToInt(v);
    if (const char* v = code.attribute("shadow"))
        style.shadow = textToInt(v) != 0;
    if (const char* v = code.attribute("shadowcolor"))
        style.shadowColour = colourFromNumber(parseColourNumber(v));
    // underline and underlinecolor are read by the format but change nothing on screen.
    if (const char* v = code.attribute("outline"))
        style.outline = textToInt(v) != 0;
    if (const char* v = code.attribute("outlinecolor"))
        style.outlineColour = colourFromNumber(parseColourNumber(v));
}

// The shape a plain line takes as markup: one run in the defaults. When its text holds nothing the XML reader
// would change or read (markup, entities, carriage returns), the run is the text as it stands, so the reader
// is not needed for it.
bool readPlainRun(std::string_view text, const RichRunStyle& defaults, std::vector<RichMarkupItem>& out)
{
    constexpr std::string_view open = "<codelist><code>";
    constexpr std::string_view close = "</code></codelist>";
    // The two tags take 16 and 18 bytes, so a text under 34 bytes is turned away first; otherwise
    // they could overlap and the length worked out below would wrap around. At exactly 34 bytes
    // the run's text is empty.
    if (text.size() < open.size() + close.size() || text.substr(0, open.size()) != open ||
        text.substr(text.size() - close.size()) != close)
        return false;
    const std::string_view words = text.substr(open.size(), text.size() - open.size() - close.size());
    if (words.find_first_of("<&\r") != std::string_view::npos)
        return false;
    RichMarkupItem item;
    item.run = defaults;
    item.run.text.assign(words);
    out.push_back(std::move(item));
    return true;
}

} // namespace

std::string escapeMarkupText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersands that the entities bring in are not escaped again.
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

std::uint32_t parseColourNumber(const char* text)
{
    if (text == nullptr)
        return 0;
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 0));
}

cocos2d::Color4B colourFromNumber(std::uint32_t value)
{
    return cocos2d::Color4B(static_cast<GLubyte>(value & 0xFF), static_cast<GLubyte>((value >> 8) & 0xFF),
                            static_cast<GLubyte>((value >> 16) & 0xFF), static_cast<GLubyte>((value >> 24) & 0xFF));
}

bool parseRichMarkup(const char* text, const RichRunStyle& defaults, std::vector<RichMarkupItem>& out)
{
    // Cleared before any return, so a failed read leaves no runs of an earlier call behind.
    out.clear();
    // Must come before readPlainRun, whose string_view parameter cannot be built from null.
    if (text == nullptr)
        return false;
    if (readPlainRun(text, defaults, out))
        return true;
    CXMLDocment doc(text, 0);
    if (!doc.loaded())
        return false;
    CXMLNode root = doc.rootElement();
    // The limit counts the runs and breaks kept; children of other names are skipped without
    // counting.
    for (CXMLNode child = root.firstChildAny(); child && out.size() < kMaxRichMarkupItems;
         child = child.nextSibling()) {
        const char* name = child.name();
        if (std::strcmp(name, "code") == 0) {
            RichMarkupItem item;
            item.run = defaults;
            applyCodeAttributes(child, item.run);
            const char* runText = child.text();
            // A code element without text still gives a run, with an empty string.
            item.run.text = runText != nullptr ? runText : "";
            out.push_back(std::move(item));
        } else if (std::strcmp(name, "p") == 0) {
            RichMarkupItem item;
            item.lineBreak = true;
            out.push_back(std::move(item));
        }
    }
    return true;
}

double colourContrast(const cocos2d::Color3B& a, const cocos2d::Color3B& b)
{
    // Each channel is made linear before weighting, and the weights add up to 1. White therefore
    // has luminance 1 and black 0, which gives (1 + 0.05) / (0 + 0.05) = 21; the 0.05 also keeps
    // the division by black finite.
    auto luminance = [](const cocos2d::Color3B& c) {
        auto channel = [](double v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void styleRichRunLabel(cocos2d::Label* label, const RichRunStyle& style)
{
    cocos2d::TTFConfig config = label->getTTFConfig();
    config.fontSize = static_cast<float>(style.fontSize);
    label->setTTFConfig(config);
    // Effects are switched off explicitly, as a label styled before would otherwise keep its
    // earlier shadow or outline.
    if (style.shadow)
        label->enableShadow(style.shadowColour, cocos2d::Size(1.f, 1.f), 0);
    else
        label->disableEffect(cocos2d::LabelEffect::SHADOW);
    if (style.outline)
        label->enableOutline(style.outlineColour, 1);
    else
        label->disableEffect(cocos2d::LabelEffect::OUTLINE);
}
