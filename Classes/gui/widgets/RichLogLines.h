#pragma once

#include <deque>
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

    const std::deque<RichLogLine>& lines() const { return _lines; }
    int lineCount() const { return static_cast<int>(_lines.size()); }

    // The estimated width of one UTF-16 unit at a font size.
    static float unitWidth(char16_t unit, int fontSize);
    // The width rows are broken by: the game font's own advance where its face holds the character, the
    // estimate otherwise (wide characters, or no readable face).
    static float glyphWidth(char16_t unit, int fontSize);

    RichRunStyle defaults;
    int maxLines = 100;
    float leftMargin = 3.f;
    float wrapWidth = 100.f;

private:
    void newLine();
    void breakRun(const std::string& text, const RichRunStyle& style, float& x);
    void emit(const std::u16string& line, const RichRunStyle& style, float x);

    std::deque<RichLogLine> _lines;
    bool _fresh = false;
};
