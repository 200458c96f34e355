#include "gui/widgets/RichLogLines.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "2d/CCFontFreeType.h"
#include "common/GameFont.h"
#include "common/TextConvert.h"

namespace {

constexpr double kBodyTextContrast = 4.5;

struct WidthClass {
    float factor;
    const char* characters;
};

// Estimated glyph widths of the game font, as parts of the font size.
constexpr WidthClass kWidthClasses[] = {
    {0.289f, ",.:;ijl|"}, {0.312f, "I"},          {0.343f, "!f"},         {0.354f, "()-[]{}"},
    {0.389f, "/\\"},      {0.4f, "rt"},           {0.491f, "s"},          {0.5f, "*?cz"},
    {0.509f, "\""},       {0.532f, "x"},          {0.546f, "JYvy"},       {0.555f, "L_"},
    {0.565f, "#$+0123456789<=>F^e~"},             {0.578f, "agk"},        {0.6f, "EVX"},
    {0.611f, "ASTZ`hnou"}, {0.632f, "bdpq"},      {0.657f, "CPR"},        {0.665f, "BK"},
    {0.711f, "&DG"},      {0.743f, "HNU"},        {0.757f, "OQ"},         {0.835f, "Mw"},
    {0.889f, "W"},        {0.945f, "%m"},         {0.968f, "@"},
};

float narrowFactor(char16_t unit)
{
    if (unit == 8 || unit == '\n' || unit == '\r')
        return 0.f;
    if (unit == '\t' || unit == 127)
        return 1.f;
    if (unit <= 32)
        return 0.224f;
    for (const WidthClass& c : kWidthClasses) {
        if (std::strchr(c.characters, static_cast<char>(unit)) != nullptr)
            return c.factor;
    }
    return 0.5f; // "'" is the only printable character the table leaves out
}

// The advances of the game font's first 256 characters at one size, or none (0) where the face lacks the glyph.
using MeasuredWidths = std::array<float, 256>;

// Measured once per face and size: the estimates stand for a narrower face than the one the game ships, and a
// row broken by them alone runs past the right edge of its box. Null when the face cannot be read (the
// estimates serve then).
const MeasuredWidths* measuredWidths(int fontSize)
{
    static std::mutex guard;
    static std::map<std::pair<std::string, int>, std::pair<bool, MeasuredWidths>> measured;
    if (fontSize <= 0 || fontSize > 1000)
        return nullptr;
    const std::lock_guard<std::mutex> lock(guard);
    const auto key = std::make_pair(getGameFontPath(), fontSize);
    auto found = measured.find(key);
    if (found == measured.end()) {
        std::pair<bool, MeasuredWidths> entry{false, {}};
        if (cocos2d::FontFreeType* face = cocos2d::FontFreeType::create(
                key.first, static_cast<float>(fontSize), cocos2d::GlyphCollection::DYNAMIC, nullptr)) {
            face->retain();
            for (std::uint32_t unit = 32; unit < 256; ++unit) {
                if (unit == 127 || !face->hasGlyph(unit))
                    continue;
                long width = 0, height = 0;
                cocos2d::Rect box;
                int advance = 0;
                face->getGlyphBitmap(unit, width, height, box, advance);
                entry.second[unit] = static_cast<float>(advance);
            }
            face->release();
            entry.first = true;
        }
        found = measured.emplace(key, entry).first;
    }
    return found->second.first ? &found->second.second : nullptr;
}

// A log that fills while nobody looks at it (the report log) is written the same month header and separator
// into each of its tabs and the same headings every month: a few recent readings are kept, each with the
// markup and the defaults it was read with, so that a text asked again is not read again. A text naming a
// text style ("ts") is never kept: its look comes from the style tables, which a change of language reloads.
struct KeptReading {
    std::string markup;
    RichRunStyle defaults;
    bool ok = false;
    std::vector<RichMarkupItem> items;
};

bool sameStyle(const RichRunStyle& a, const RichRunStyle& b)
{
    return a.text == b.text && a.colour == b.colour && a.shadow == b.shadow && a.shadowColour == b.shadowColour &&
           a.outline == b.outline && a.outlineColour == b.outlineColour && a.fontSize == b.fontSize;
}

bool readKept(const char* markup, const RichRunStyle& defaults, std::vector<RichMarkupItem>& items)
{
    constexpr std::size_t kKeptBytes = 1024;
    static std::array<KeptReading, 8> kept;
    static std::size_t next = 0;
    const std::size_t bytes = std::strlen(markup);
    for (const KeptReading& reading : kept)
        if (reading.markup.size() == bytes && reading.markup == markup && sameStyle(reading.defaults, defaults)) {
            items = reading.items;
            return reading.ok;
        }
    const bool ok = parseRichMarkup(markup, defaults, items);
    if (bytes <= kKeptBytes && std::strstr(markup, "ts=") == nullptr) {
        KeptReading& reading = kept[next++ % kept.size()];
        reading.markup.assign(markup, bytes);
        reading.defaults = defaults;
        reading.ok = ok;
        reading.items = items;
    }
    return ok;
}

// A mark that closes a word stays with it when the row breaks: no row begins with the full stop of the row
// before. The colon, semicolon and question mark lie outside the word starts anyway.
bool closesWord(char16_t unit)
{
    return unit == '.' || unit == ',' || unit == '!';
}

bool startsWord(char16_t unit)
{
    return unit >= 32 && unit <= 47 && unit != '-' && !closesWord(unit);
}

// Whether a word starts at the unit after the one before it (0 for none): at a blank or an opening mark, and
// between two wide characters or a wide and a narrow one, unless the unit closes the word before.
bool wordStartsAt(char16_t before, char16_t unit)
{
    return startsWord(unit) || (before != 0 && !closesWord(unit) && (unit >= 256 || before >= 256));
}

// Where the last word of a run's text starts, or npos when the whole text goes on with a word begun before it.
std::size_t lastWordStart(const std::u16string& units)
{
    std::size_t start = std::u16string::npos;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (wordStartsAt(i > 0 ? units[i - 1] : 0, units[i]))
            start = i;
    return start;
}

float textWidth(const std::u16string& units, int fontSize)
{
    float width = 0.f;
    for (char16_t unit : units)
        width += RichLogLines::glyphWidth(unit, fontSize);
    return width;
}

} // namespace

RichLogLines::RichLogLines()
{
    defaults.fontSize = 24;
}

float RichLogLines::unitWidth(char16_t unit, int fontSize)
{
    const float factor = unit >= 128 ? 1.f : narrowFactor(unit);
    return static_cast<float>(fontSize) * factor;
}

float RichLogLines::glyphWidth(char16_t unit, int fontSize)
{
    if (unit >= 32 && unit < 256) {
        if (const MeasuredWidths* widths = measuredWidths(fontSize)) {
            const float advance = (*widths)[unit];
            if (advance > 0.f)
                return advance;
        }
    }
    return unitWidth(unit, fontSize);
}

void RichLogLines::newLine()
{
    _fresh = true;
    _lines.emplace_back();
    if (static_cast<int>(_lines.size()) > maxLines)
        _lines.pop_front();
}

void RichLogLines::clear()
{
    _lines.clear();
    _waiting.clear();
    _fresh = false;
}

void RichLogLines::setLaidOutWhenRead(bool later)
{
    layOutWaiting();
    _laidOutWhenRead = later;
}

void RichLogLines::layOutWaiting() const
{
    // The rows are a cache of the markup read so far: laying them out changes nothing a reader can tell.
    auto* self = const_cast<RichLogLines*>(this);
    while (!_waiting.empty()) {
        self->layOut(_waiting.front());
        _waiting.pop_front();
    }
}

void RichLogLines::appendText(const char* text)
{
    layOutWaiting();
    float x = leftMargin;
    newLine();
    if (text != nullptr)
        breakRun(text, defaults, x);
}

bool RichLogLines::appendMarkup(const char* markup)
{
    if (markup == nullptr || *markup == '\0')
        return false;
    std::vector<RichMarkupItem> items;
    if (!(_laidOutWhenRead ? readKept(markup, defaults, items) : parseRichMarkup(markup, defaults, items)))
        return false;
    if (pageColour)
        for (RichMarkupItem& item : items)
            if (colourContrast(cocos2d::Color3B(item.run.colour), *pageColour) < kBodyTextContrast)
                item.run.colour = defaults.colour;
    if (!_laidOutWhenRead) {
        layOut(items);
        return true;
    }
    _waiting.push_back(std::move(items));
    // Every markup starts a row of its own, so the newest maxLines of them fill the log: older ones, and the
    // rows already laid out, would be pushed out by them.
    const std::size_t kept = maxLines > 0 ? static_cast<std::size_t>(maxLines) : 0;
    while (_waiting.size() > kept) {
        _waiting.pop_front();
        _lines.clear();
    }
    return true;
}

void RichLogLines::layOut(const std::vector<RichMarkupItem>& items)
{
    float x = leftMargin;
    newLine();
    for (const RichMarkupItem& item : items) {
        if (item.lineBreak) {
            newLine();
            x = leftMargin;
        } else {
            breakRun(item.run.text, item.run, x);
        }
    }
}

RichLogLines::WordCarry RichLogLines::carryWordStart(char16_t next, float& x)
{
    if (_lines.empty())
        return WordCarry::kBetweenWords;
    RichLogLine& row = _lines.back();
    // Walked back from the row's end over the runs the word goes on through: runs k on go down whole, and the
    // run before them from split on when the word starts inside it.
    std::size_t k = row.size();
    std::size_t split = std::u16string::npos;
    while (k > 0) {
        const std::u16string units = utf8ToUtf16(row[k - 1].style.text);
        if (!units.empty() && wordStartsAt(units.back(), next))
            break;
        const std::size_t start = lastWordStart(units);
        if (start != std::u16string::npos && start > 0) {
            split = start;
            break;
        }
        --k;
        if (start == 0)
            break;
        if (!units.empty())
            next = units.front();
    }
    if (split == std::u16string::npos && k == row.size())
        return WordCarry::kBetweenWords;
    if (split == std::u16string::npos && k == 0)
        return WordCarry::kFillsRow;
    RichLogLine carried;
    if (split != std::u16string::npos) {
        RichLogRun& cut = row[k - 1];
        const std::u16string units = utf8ToUtf16(cut.style.text);
        carried.push_back(cut);
        carried.back().style.text = utf16ToUtf8(units.substr(split));
        cut.style.text = utf16ToUtf8(units.substr(0, split));
    }
    carried.insert(carried.end(), row.begin() + static_cast<std::ptrdiff_t>(k), row.end());
    row.erase(row.begin() + static_cast<std::ptrdiff_t>(k), row.end());
    newLine();
    x = leftMargin;
    for (RichLogRun& run : carried) {
        run.x = x;
        x += textWidth(utf8ToUtf16(run.style.text), run.style.fontSize);
        _lines.back().push_back(std::move(run));
    }
    _fresh = false;
    return WordCarry::kCarried;
}

void RichLogLines::emit(const std::u16string& line, const RichRunStyle& style, float x)
{
    RichLogRun run;
    run.x = x;
    run.style = style;
    run.style.text = utf16ToUtf8(line);
    if (_lines.empty())
        _lines.emplace_back();
    _lines.back().push_back(std::move(run));
}

// Breaks at word starts for narrow text and between any two wide characters; a word longer than a whole row
// is never cut, and a line feed always breaks. A full stop, comma or exclamation mark goes down with the word
// it closes, wide or narrow, also when the mark begins a run of its own (a name in its colour, then its full
// stop): the word's start on the row goes down with it.
void RichLogLines::breakRun(const std::string& text, const RichRunStyle& style, float& x)
{
    const std::u16string units = utf8ToUtf16(text);
    const std::size_t n = units.size();
    float available = wrapWidth - x;
    std::u16string line;
    std::u16string word;
    std::size_t wordStart = 0;
    float s = 0.f;
    // The row's first word is this run's, its start brought down from the row before.
    bool opensRow = false;

    auto restart = [&]() {
        line.clear();
        word.clear();
        s = 0.f;
        available = wrapWidth;
        opensRow = false;
    };
    auto emitBreak = [&]() {
        // A run whose first word went down whole leaves nothing on the row.
        if (!line.empty())
            emit(line, style, x);
        x = leftMargin;
        newLine();
        restart();
    };
    auto emitEnd = [&]() {
        emit(line, style, x);
        x += s;
        _fresh = false;
        restart();
    };

    std::size_t i = 0;
    while (i < n) {
        const char16_t c = units[i];
        const bool last = i + 1 == n;
        if (c == '\r') {
            if (last)
                emitEnd();
            ++i;
            continue;
        }
        s += glyphWidth(c, style.fontSize);
        if (wordStartsAt(word.empty() ? 0 : word.back(), c))
            word.clear();
        if (c != '\n') {
            if (word.empty())
                wordStart = i;
            line += c;
            word += c;
        }
        if (s >= available && !_fresh && !opensRow && !word.empty() && word.size() == line.size()) {
            // The word began on the row in a run before this one: its start goes down with it, or, when it
            // fills the row from the row's start, it stays and overflows as a word alone on its row does.
            const WordCarry carry = carryWordStart(word.front(), x);
            if (carry == WordCarry::kCarried)
                available = wrapWidth - x;
            opensRow = carry != WordCarry::kBetweenWords;
        }
        if (s < available && !last && c != '\n') {
            ++i;
            continue;
        }
        const std::size_t v = word.size();
        const bool alone = v == line.size() && (_fresh || opensRow);
        if (s >= available && v > 0 && !(alone && c == '\n')) {
            if (alone) {
                // One word alone on its row: it overflows rather than being cut. At the run's end the row
                // stays open: what follows breaks at its own first word start, or overflows with the word.
                if (last)
                    emitEnd();
                ++i;
                continue;
            }
            line.resize(line.size() - v);
            const std::size_t resume = wordStart;
            emitBreak();
            i = resume;
            continue;
        }
        if (c == '\n')
            emitBreak();
        else
            emitEnd();
        ++i;
    }
}
