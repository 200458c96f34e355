#pragma once

#include <array>

#include "common/ReportLog.h"
#include "gui/widgets/RichLogLines.h"

class CReportLogScreen;

// The report log's tabs as the screens keep them: the rows of each tab live here, so the log fills while no
// screen exists; the screen that shows them is built on the first show and binds its logs to these rows.
class ReportLogPages : public ReportLogTabs {
public:
    // Made on first use and installed into the report log then.
    static ReportLogPages* getInstance();

    void append(int tab, const char* markup) override;
    void scrollToEnd(int tab) override;
    void clearRows(int tab) override;

    bool hasSummaryLines() const { return m_tabs[0].lineCount() > 0; }
    const RichLogLines& tab(int index) const { return m_tabs[static_cast<std::size_t>(index)]; }
    RichLogLines& tab(int index) { return m_tabs[static_cast<std::size_t>(index)]; }

    // Shows the screen; the close mode says what follows its closing (0 tournament, 1 turn notice, 2 horse
    // show; any other nothing).
    void show(int closeMode);
    void close();
    void selectTab(int tab);
    int closeMode() const { return m_closeMode; }
    // The screen, once shown; null before.
    CReportLogScreen* screen() const { return m_screen; }

private:
    ReportLogPages();

    std::array<RichLogLines, CReportLog::kTabCount> m_tabs;
    int m_closeMode = -1;
    CReportLogScreen* m_screen = nullptr;
};
