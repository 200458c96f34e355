#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "gui/widgets/RichMarkup.h"

// One run of a log row: where it starts in the row and how it looks.
struct RichLogRun {
    float x = 0.f;
    RichRunStyle style; // style.text is the run's text
};

using RichLogLine = std::vector<RichLogRun>;

// The rows of a rich text log: appended text and markup broken into rows by the font's widths, the oldest row
// dropped once there are more than the maximum. Holds no nodes, so a log can fill while no screen shows it.
class RichLogLines {
public:
    RichLogLines();

    void appendText(const char* text);
    // False, with nothing appended, for an empty text or one that is not markup.
    bool appendMarkup(const char* markup);
    void clear();

    // A log that fills for months while nobody looks at it (the report log without a window) breaks its
    // markup into rows only when the rows are read: the same rows as breaking each at once, with the
    // geometry the log has when they are read. Markup is still read when it arrives, so what is dropped as
    // not markup is the same.
    void setLaidOutWhenRead(bool later);

    const std::deque<RichLogLine>& lines() const
    {
        layOutWaiting();
        return _lines;
    }
    int lineCount() const { return static_cast<int>(lines().size()); }

    // The estimated width of one UTF-16 unit at a font size.
    static float unitWidth(char16_t unit, int fontSize);
    // The width rows are broken by: the game font's own advance where its face holds the character, the
    // estimate otherwise (wide characters, or no readable face).
    static float glyphWidth(char16_t unit, int fontSize);

    RichRunStyle defaults;
    // The plain colour of the page the rows are drawn on, where it is known: a run whose colour reads on it
    // with less contrast than body text needs takes the defaults' colour, the page's own ink (markup from
    // outside may name a text style made for the dark pages). Unset keeps every run's colour.
    std::optional<cocos2d::Color3B> pageColour;
    int maxLines = 100;
    float leftMargin = 3.f;
    float wrapWidth = 100.f;

private:
    void newLine();
    void layOut(const std::vector<RichMarkupItem>& items);
    void layOutWaiting() const;
    void breakRun(const std::string& text, const RichRunStyle& style, float& x);
    void emit(const std::u16string& line, const RichRunStyle& style, float x);
    enum class WordCarry { kBetweenWords, kCarried, kFillsRow };
    // Moves the start of the word that a run going on with the unit next leaves on the row to a new row, with
    // its runs' looks, and sets x after it. Nothing moves when the row ends between words or the word fills
    // the row from its start.
    WordCarry carryWordStart(char16_t next, float& x);

    // Rows are laid out on reading, so a const reader may still have to break the waiting markup.
    mutable std::deque<RichLogLine> _lines;
    mutable bool _fresh = false;
    bool _laidOutWhenRead = false;
    // Markup read but not yet broken into rows, oldest first.
    mutable std::deque<std::vector<RichMarkupItem>> _waiting;
};
