#include "gui/reports/ReportLogPages.h"

#include "common/SoundManager.h"
#include "gui/duel/TournamentOffer.h"
#include "gui/pages/PageOpener.h"
#include "gui/reports/CReportLogScreen.h"
#include "gui/widgets/MyRichScrollView2.h"

ReportLogPages* ReportLogPages::getInstance()
{
    static ReportLogPages instance;
    return &instance;
}

ReportLogPages::ReportLogPages()
{
    for (RichLogLines& tab : m_tabs) {
        tab.maxLines = CReportLog::kMaxLinesPerTab;
        tab.defaults.fontSize = CReportLog::kFontSize;
        tab.wrapWidth = CReportLogScreen::kPageWidth - MyRichScrollView2::kScrollBarColumn;
        // A campaign without a window reports every month into tabs nobody reads.
        tab.setLaidOutWhenRead(true);
    }
    CReportLog::getInstance()->setTabs(this);
}

void ReportLogPages::append(int tab, const char* markup)
{
    if (m_screen != nullptr)
        m_screen->log(tab)->appendMarkup(markup);
    else
        m_tabs[static_cast<std::size_t>(tab)].appendMarkup(markup);
}

void ReportLogPages::scrollToEnd(int tab)
{
    if (m_screen != nullptr)
        m_screen->log(tab)->scrollToEnd();
}

void ReportLogPages::clearRows(int tab)
{
    if (m_screen != nullptr)
        m_screen->log(tab)->clearRows();
    else
        m_tabs[static_cast<std::size_t>(tab)].clear();
}

void ReportLogPages::show(int closeMode)
{
    if (m_screen == nullptr) {
        m_screen = CReportLogScreen::create(this);
        if (m_screen == nullptr)
            return;
        // The rows kept while no screen existed end with the latest month, where every append leaves a shown
        // log: the new screen opens there too, not at the campaign's first month.
        for (int tab = 0; tab < CReportLog::kTabCount; ++tab)
            m_screen->log(tab)->scrollToEnd();
    }
    m_closeMode = closeMode;
    m_screen->showOnTop();
}

void ReportLogPages::close()
{
    SoundManager::getInstance()->playUISound(1);
    if (m_screen != nullptr)
        m_screen->hideScreen();
    const int mode = m_closeMode;
    m_closeMode = -1;
    // The turn notice of mode 1 belongs to a screen that is still to come.
    if (mode == 0)
        offerTournament();
    else if (mode == 2)
        pages::openPage("CMainUI::askOpenHorseShow");
}

void ReportLogPages::selectTab(int tab)
{
    if (m_screen != nullptr)
        m_screen->selectTab(tab);
}
