#pragma once

#include <array>
#include <string>
#include <vector>

class CCity;

// Where the report log's tab rows are kept and shown. The screens install theirs at start-up; without one the
// rows go nowhere, while the lines and the month's pending lists are kept all the same.
class ReportLogTabs {
public:
    virtual ~ReportLogTabs() = default;
    virtual void append(int tab, const char* markup) = 0;
    virtual void scrollToEnd(int tab) = 0;
    virtual void clearRows(int tab) = 0;
};

// A report line as the log's markup: a line given as markup stays as it is, plain text goes in escaped as one
// code line (the log reads markup only, so plain text would not show).
std::string reportLineMarkup(const std::string& text);

// While false, reports and month headers are not written (the troop dispatch turns it off around an automatic
// save, the month-start report of the capital's NPC visitors turns it on again).
inline bool reportLogEnabled = true;

// The report log: seven tabs of rich text rows (0 the summary, 1..6 the report kinds) and the lines of the
// month waiting for the summary. The rules report here while no screen exists; the rows go to the tabs that
// the screens install.
class CReportLog {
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

    static CReportLog* getInstance();

    void addReport(const CCity* city, int kind, const char* text, bool immediate);
    const std::vector<Line>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

    // The month header (text 1739 with the year and the month's name) in every tab.
    void addMonthHeader(int year, int month);
    // End of month: each kind's heading and lines into the summary, the separator into every tab.
    void flushSummary();
    // Empties every tab and every pending list, whatever the report switch says.
    void clearAll();
    const std::vector<std::string>& pending(int kind) const { return m_pending[static_cast<std::size_t>(kind)]; }
    // A line of the month waits, told or for the summary.
    bool hasLines() const;

    // The tabs the rows go to (null: none); installed once, kept for the rest of the run.
    void setTabs(ReportLogTabs* tabs) { m_tabs = tabs; }
    // Read by the mission step that opens the log at a month's start.
    bool autoShow = true;

private:
    CReportLog() = default;
    void append(int tab, const char* markup);
    void scrollToEnd(int tab);

    std::vector<Line> m_lines;
    std::array<std::vector<std::string>, kTabCount> m_pending;
    ReportLogTabs* m_tabs = nullptr;
};
