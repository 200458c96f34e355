/*
 * Collects report lines by tab and shows them on a screen made at the first show. Until then
 * append writes into the line buffers, afterwards into the screen's logs. addReport writes a line
 * to the tab of its kind and either to tab 0 at once or to a waiting list, which flushSummary
 * later empties into tab 0 under headings. Closing only hides the screen, so later lines still
 * reach it.
 */
#include "gui/reports/CCityTaskReport.h"

#include "common/FormatText.h"
#include "common/SoundManager.h"
#include "common/XmlEscape.h"
#include "gui/reports/CCityTaskReportScreen.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/PageMarkup.h"

using pagetext::text;

namespace {

constexpr int kMonthNameBase = 140;
constexpr int kMonthHeaderText = 1739;
constexpr int kMonthSeparatorText = 1740;
constexpr int kHeadingBase = 8427;
// Trimming waits for twice this number: at 4000 lines the oldest 2000 go in one erase, and the new
// line makes 2001. Erasing from the front moves all the rest, so it is not done for each line.
constexpr std::size_t kKeptLines = 2000;

} // namespace

std::string reportLineMarkup(const std::string& text)
{
    // Text that starts with an opening angle bracket counts as finished markup and passes
    // unchanged. A space before the bracket is enough to have it escaped and wrapped as plain
    // text.
    return text.rfind('<', 0) == 0 ? text : "<codelist><code>" + escapeXmlText(text) + "</code></codelist>";
}

CCityTaskReport* CCityTaskReport::getInstance()
{
    static CCityTaskReport instance;
    return &instance;
}

CCityTaskReport::CCityTaskReport()
{
    for (RichLogLines& tab : m_tabs) {
        tab.maxLines = kMaxLinesPerTab;
        tab.defaults.fontSize = kFontSize;
        // Lines wrap at the page width less the scroll bar's column, the width left for text on
        // the screen.
        tab.wrapWidth = CCityTaskReportScreen::kPageWidth - MyRichScrollView2::kScrollBarColumn;
    }
}

void CCityTaskReport::append(int tab, const char* markup)
{
    if (tab < 0 || tab >= kTabCount)
        return;
    if (m_screen != nullptr)
        m_screen->log(tab)->appendMarkup(markup);
    else
        m_tabs[static_cast<std::size_t>(tab)].appendMarkup(markup);
}

void CCityTaskReport::scrollToEnd(int tab)
{
    // The tab is not checked here as it is in append, so callers must pass 0 to kTabCount - 1.
    if (m_screen != nullptr)
        m_screen->log(tab)->scrollToEnd();
}

void CCityTaskReport::addReport(const CCity* city, int kind, const char* text, bool immediate)
{
    if (!reportLogEnabled)
        return;
    // The record of lines is read back only for the latest ones: a long campaign keeps the last few thousand,
    // not every line since its start.
    if (m_lines.size() >= 2 * kKeptLines)
        m_lines.erase(m_lines.begin(), m_lines.begin() + static_cast<std::ptrdiff_t>(kKeptLines));
    m_lines.push_back({city, kind, text ? text : "", immediate});
    // The record above keeps the line even when no tab can show it; a null text is recorded as an
    // empty one.
    if (kind < 0 || kind >= kTabCount || text == nullptr)
        return;
    const std::string markup = reportLineMarkup(text);
    // An immediate line of kind 2 reaches tabs 0 and 2 now; otherwise it reaches tab 2 now and tab
    // 0 at flushSummary. A line of kind 0 is never held back, because its own tab is already tab
    // 0.
    if (immediate)
        append(0, markup.c_str());
    else if (kind >= 1)
        m_pending[static_cast<std::size_t>(kind)].push_back(markup);
    append(kind, markup.c_str());
    scrollToEnd(0);
    scrollToEnd(kind);
}

void CCityTaskReport::addMonthHeader(int year, int month)
{
    if (!reportLogEnabled)
        return;
    char header[1024];
    // The month is added to the base unchecked, so month 3 reads text 143.
    formatText(header, sizeof header, text(kMonthHeaderText), year, text(kMonthNameBase + month));
    for (int tab = 0; tab < kTabCount; ++tab) {
        append(tab, header);
        scrollToEnd(tab);
    }
}

void CCityTaskReport::flushSummary()
{
    for (int kind = 1; kind < kTabCount; ++kind) {
        const std::vector<std::string>& lines = m_pending[static_cast<std::size_t>(kind)];
        // A kind without waiting lines gets no heading; kind 2 with lines gets text 8429 above
        // them.
        if (lines.empty())
            continue;
        append(0, text(kHeadingBase + kind));
        for (const std::string& line : lines)
            append(0, line.c_str());
    }
    for (int tab = 0; tab < kTabCount; ++tab) {
        append(tab, text(kMonthSeparatorText));
        scrollToEnd(tab);
    }
    // Without this the same lines would come again in the next summary.
    for (auto& lines : m_pending)
        lines.clear();
}

void CCityTaskReport::clearAll()
{
    // Cleared whatever the report switch says: a campaign left while the switch was off must not carry its
    // lines into the next one.
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (m_screen != nullptr)
            m_screen->log(tab)->clearRows();
        else
            m_tabs[static_cast<std::size_t>(tab)].clear();
    }
    for (auto& lines : m_pending)
        lines.clear();
    m_lines.clear();
}

void CCityTaskReport::show(int closeMode)
{
    // A failed creation leaves the pointer null: lines keep going to the buffers, and the next
    // show tries again.
    if (m_screen == nullptr) {
        m_screen = CCityTaskReportScreen::create(this);
        if (m_screen == nullptr)
            return;
    }
    m_closeMode = closeMode;
    m_screen->showOnTop();
}

void CCityTaskReport::close()
{
    SoundManager::getInstance()->playUISound(1);
    if (m_screen != nullptr)
        m_screen->hideScreen();
    // The follow-ups of the close modes (tournament entrance, turn notice, horse show) belong to screens that
    // are still to come.
    m_closeMode = -1;
}

void CCityTaskReport::selectTab(int tab)
{
    // Without a screen the choice is dropped, not remembered, so show has to come first.
    if (m_screen != nullptr)
        m_screen->selectTab(tab);
}
