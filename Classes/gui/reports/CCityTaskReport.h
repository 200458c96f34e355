#pragma once

#include <array>
#include <string>
#include <vector>

#include "gui/widgets/RichLogLines.h"

class CCity;
class CCityTaskReportScreen;

// A report line as the log's markup: a line given as markup stays as it is, plain text goes in escaped as one
// code line (the log reads markup only, so plain text would not show).
std::string reportLineMarkup(const std::string& text);

// While false, reports and month headers are not written (the troop dispatch turns it off around an automatic
// save, the month-start report of the capital's NPC visitors turns it on again).
inline bool reportLogEnabled = true;

// The report log: seven tabs of rich text rows (0 the summary, 1..6 the report kinds) and the lines of the
// month waiting for the summary. The rows live here, so the rules can report while no screen exists; the
// screen that shows them is built on the first show.
class CCityTaskReport {
public:
    static constexpr int kTabCount = 7;
    static constexpr int kMaxLinesPerTab = 500;
    static constexpr int kFontSize = 28;

    struct Line {
        const CCity* city; // may be null
        int kind;          // 1..6
        std::string text;
        bool immediate;
    };

    static CCityTaskReport* getInstance();

    void addReport(const CCity* city, int kind, const char* text, bool immediate);
    const std::vector<Line>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

    // The month header (text 1739 with the year and the month's name) in every tab.
    void addMonthHeader(int year, int month);
    // End of month: each kind's heading and lines into the summary, the separator into every tab.
    void flushSummary();
    // Empties every tab and every pending list, whatever the report switch says.
    void clearAll();
    bool hasSummaryLines() const { return m_tabs[0].lineCount() > 0; }
    const RichLogLines& tab(int index) const { return m_tabs[static_cast<std::size_t>(index)]; }
    RichLogLines& tab(int index) { return m_tabs[static_cast<std::size_t>(index)]; }
    const std::vector<std::string>& pending(int kind) const { return m_pending[static_cast<std::size_t>(kind)]; }

    // Shows the screen; the close mode says what follows its closing (0 tournament, 1 turn notice, 2 horse
    // show; any other nothing).
    void show(int closeMode);
    void close();
    void selectTab(int tab);
    int closeMode() const { return m_closeMode; }
    // The screen, once shown; null before.
    CCityTaskReportScreen* screen() const { return m_screen; }
    // Read by the mission step that opens the log at a month's start.
    bool autoShow = true;

private:
    CCityTaskReport();
    void append(int tab, const char* markup);
    void scrollToEnd(int tab);

    std::vector<Line> m_lines;
    std::array<RichLogLines, kTabCount> m_tabs;
    std::array<std::vector<std::string>, kTabCount> m_pending;
    int m_closeMode = -1;
    CCityTaskReportScreen* m_screen = nullptr;
};
