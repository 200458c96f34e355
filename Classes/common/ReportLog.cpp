/*
 * Records reports and spreads them over the log's tabs. addReport writes a line to its kind's tab
 * at once; an immediate one also goes straight to summary tab 0, while another waits in m_pending
 * until flushSummary copies it there under its kind's heading. m_lines is a separate record that
 * the flush leaves alone.
 */
#include "common/ReportLog.h"

#include <cstdint>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/XmlEscape.h"

namespace {

// A missing text becomes an empty string, so callers never pass null on.
const char* reportText(int id)
{
    const char* words = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
    return words ? words : "";
}

constexpr int kMonthNameBase = 140;
constexpr int kMonthHeaderText = 1739;
constexpr int kMonthSeparatorText = 1740;
// Kinds 1 to 6 take texts 8428 to 8433.
constexpr int kHeadingBase = 8427;
// Trimming waits for twice this number: at 4000 lines the oldest 2000 go, so the cost of shifting
// the rest falls on one call in 2000.
constexpr std::size_t kKeptLines = 2000;

} // namespace

std::string reportLineMarkup(const std::string& text)
{
    // The search is limited to position 0, so only a leading "<" counts as markup: "a<b" is
    // escaped and wrapped.
    return text.rfind('<', 0) == 0 ? text : "<codelist><code>" + escapeXmlText(text) + "</code></codelist>";
}

CReportLog* CReportLog::getInstance()
{
    static CReportLog instance;
    return &instance;
}

void CReportLog::append(int tab, const char* markup)
{
    if (tab < 0 || tab >= kTabCount || m_tabs == nullptr)
        return;
    m_tabs->append(tab, markup);
}

void CReportLog::scrollToEnd(int tab)
{
    if (m_tabs != nullptr)
        m_tabs->scrollToEnd(tab);
}

void CReportLog::addReport(const CCity* city, int kind, const char* text, bool immediate)
{
    if (!reportLogEnabled)
        return;
    // The record of lines is read back only for the latest ones: a long campaign keeps the last few thousand,
    // not every line since its start.
    if (m_lines.size() >= 2 * kKeptLines)
        m_lines.erase(m_lines.begin(), m_lines.begin() + static_cast<std::ptrdiff_t>(kKeptLines));
    // Recorded before the checks below, so a line with an unknown kind or no text is kept here
    // though no tab shows it.
    m_lines.push_back({city, kind, text ? text : "", immediate});
    if (kind < 0 || kind >= kTabCount || text == nullptr)
        return;
    const std::string markup = reportLineMarkup(text);
    if (immediate)
        append(0, markup.c_str());
    else if (kind >= 1)
        m_pending[static_cast<std::size_t>(kind)].push_back(markup);
    append(kind, markup.c_str());
    scrollToEnd(0);
    scrollToEnd(kind);
}

void CReportLog::addMonthHeader(int year, int month)
{
    if (!reportLogEnabled)
        return;
    char header[1024];
    // The language text itself is the format, so it must take the year as an integer first and the
    // month's name as a string second.
    formatText(header, sizeof header, reportText(kMonthHeaderText), year, reportText(kMonthNameBase + month));
    for (int tab = 0; tab < kTabCount; ++tab) {
        append(tab, header);
        scrollToEnd(tab);
    }
}

// Kinds with nothing waiting get no heading, but the separator goes into every tab even after an
// empty month. The pending lists are emptied last, once their lines are copied.
void CReportLog::flushSummary()
{
    for (int kind = 1; kind < kTabCount; ++kind) {
        const std::vector<std::string>& lines = m_pending[static_cast<std::size_t>(kind)];
        if (lines.empty())
            continue;
        append(0, reportText(kHeadingBase + kind));
        for (const std::string& line : lines)
            append(0, line.c_str());
    }
    for (int tab = 0; tab < kTabCount; ++tab) {
        append(tab, reportText(kMonthSeparatorText));
        scrollToEnd(tab);
    }
    for (auto& lines : m_pending)
        lines.clear();
}

// The pending lists are checked too because clear empties only m_lines. After a flush the answer
// stays true while m_lines holds anything.
bool CReportLog::hasLines() const
{
    if (!m_lines.empty())
        return true;
    for (const auto& lines : m_pending)
        if (!lines.empty())
            return true;
    return false;
}

void CReportLog::clearAll()
{
    // Cleared whatever the report switch says: a campaign left while the switch was off must not carry its
    // lines into the next one.
    for (int tab = 0; tab < kTabCount && m_tabs != nullptr; ++tab)
        m_tabs->clearRows(tab);
    for (auto& lines : m_pending)
        lines.clear();
    m_lines.clear();
}
