#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/ccTypes.h"

// The looks that screen files name by number: fonts, colours, font sizes, text styles, picture styles and
// button styles, one table each, addressed by row position from 0.

struct TextStyleRow {
    int font = 0;
    int size = 0;
    int colour = 0;
};

struct PictureStyleRow {
    // Non-zero: the picture exists per language ("<name>_<language code>").
    int languageFlag = 0;
    std::string picture;
    // Kept as read; nothing uses it.
    int extra = 0;
};

struct ButtonStyleRow {
    int languageFlag = 0;
    // Button: normal, hovered, pressed, disabled, unused. Check box: background, cross, selected or hovered
    // background, disabled background, disabled cross.
    std::string pictures[5];
    // Title text styles; which one applies depends on the widget's state.
    int titleStyles[5] = {0, 0, 0, 0, 0};
};

enum class StyleTableKind { kFonts, kColours, kFontSizes, kTextStyles, kPictureStyles, kButtonStyles };

class StyleTables {
public:
    // Longest picture name or font path a table may hold.
    static constexpr std::size_t kMaxTextColumn = 511;
    // Rows read from one table; the rest of a longer file is refused.
    static constexpr std::size_t kMaxRows = 4096;
    // Larger table files are not read at all.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // The one set of the run.
    static StyleTables& get();

    void clear();
    // Empties the tables and reads the six files under res/ (fonts first, button styles last). A missing file
    // gives an empty table.
    void load();
    // Appends the rows of one table text. Reading stops at the first empty line (the end of the table) or at
    // the first line that does not read whole (logged with the file name and line number; the rows before it
    // stay). Returns the number of rows appended.
    std::size_t parse(StyleTableKind kind, const std::string& text, const char* fileName);

    std::vector<std::string> fonts;
    std::vector<cocos2d::Color3B> colours;
    std::vector<int> fontSizes;
    std::vector<TextStyleRow> textStyles;
    std::vector<PictureStyleRow> pictureStyles;
    std::vector<ButtonStyleRow> buttonStyles;
};

// StyleTables::get().load(): called once by the start-up caching section.
void loadStyleTables();

// The table file of a kind, e.g. "res/fontconfig.txt".
const char* styleTableFile(StyleTableKind kind);
