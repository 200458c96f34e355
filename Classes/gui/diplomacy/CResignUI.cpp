/*
 * Lets the player's ruler hand the camp to an officer at home in the capital. The list is filled
 * from the capital's officers, a click stores the successor, and the eight preview lines are
 * rewritten from the stored successor and the current ruler. Confirming asks a question first; a
 * yes applies the succession, writes the report, refills the list for the new ruler and only then
 * shows the illustration. Each refill drops the stored successor, so a choice does not outlive the
 * list it was made in.
 */
#include "gui/diplomacy/CResignUI.h"

#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/ReportLog.h"
#include "common/TextConvert.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/GeneralEvaluation.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampSuccession.h"

using namespace cocos2d;

namespace {

constexpr int kResignListHolderTag = 0;
constexpr int kResignDetailTag = 100;
constexpr int kResignPortraitTag = 0;
// Row 17 serves twice: its child 0 is the ruler's name and its child 1 holds the last preview
// line, as the eight lines take rows 10 to 17.
constexpr int kResignRulerRowTag = 17;
constexpr int kResignFirstLineTag = 10;
constexpr int kResignLineHolderTag = 1;
constexpr int kResignRulerNameTag = 0;
constexpr int kResignRulerHeadKind = 4;
constexpr int kResignTableLayout = 91;
constexpr int kResignKinshipColumn = 148;
constexpr int kResignAgeColumn = 20;
constexpr int kResignRowColumns[] = {5, 23, 24};
// The kinship caption has an id of its own: 38451 already names a class of the general's features.
constexpr int kResignKinshipCaption = 71930;
constexpr int kResignRulerText = 6524;
constexpr int kResignResignedText = 71929;
constexpr const char* kResignNone = "---";
constexpr const char* kResignPlainLine = "<codelist><code ts = \"4\">%s</code></codelist>";
constexpr const char* kResignChangeLine = "<codelist><code ts = \"4\">%s %s </code><code ts = \"4\">%s</code></codelist>";
// The loss and gain lines differ only in the style code of the new value, 21 for a bad change and
// 18 for a good one. They stand for worse and better, not for down and up, so the caller decides
// which one fits.
constexpr const char* kResignLossLine = "<codelist><code ts = \"4\">%d %s </code><code ts = \"21\">%d</code></codelist>";
constexpr const char* kResignGainLine = "<codelist><code ts = \"4\">%d %s </code><code ts = \"18\">%d</code></codelist>";
constexpr const char* kResignBadPercent = "<codelist><code ts = \"21\">%d%%</code></codelist>";
constexpr const char* kResignGoodPercent = "<codelist><code ts = \"18\">%d%%</code></codelist>";

CCamp* resignCamp()
{
    // Asked anew on every call instead of being kept in the page, so that after a succession the
    // three helpers answer with the camp's present state.
    return CCampManager::getInstance()->getPlayerCamp();
}

CCity* resignCapital()
{
    CCamp* camp = resignCamp();
    return camp ? camp->getCapital() : nullptr;
}

CGeneral* resignRuler()
{
    CCamp* camp = resignCamp();
    return camp ? camp->getLeader() : nullptr;
}

std::string arrow()
{
    // The result is a string, so the characters are copied out before this buffer goes away.
    char buffer[8] = "";
    return copyArrowSymbol(buffer, sizeof buffer);
}

} // namespace

// Fails as soon as a needed node or widget is missing. The portrait, the lines and the list are
// set up before the closing refreshDetail, which writes to the portrait and the lines without
// checking them.
bool CResignUI::buildPage()
{
    Node* root = pageRoot();
    Node* listHolder = pageNodeAt(root, {kResignListHolderTag});
    Node* portrait = pageNodeAt(root, {kResignDetailTag, kResignPortraitTag});
    m_rulerName = pageWidgetAt<ui::Text>(root, {kResignDetailTag, kResignRulerRowTag, kResignRulerNameTag});
    if (listHolder == nullptr || portrait == nullptr || m_rulerName == nullptr)
        return false;
    m_rulerHead = CGeneralHead::createHead(kResignRulerHeadKind);
    if (m_rulerHead == nullptr)
        return false;
    m_rulerHead->setTag(0);
    m_rulerHead->setNameStyle(0, Color4B(243, 225, 182, 255));
    portrait->addChild(m_rulerHead);
    for (int i = 0; i < 8; ++i) {
        m_lines[static_cast<std::size_t>(i)] =
            addPageRichText(pageNodeAt(root, {kResignDetailTag, kResignFirstLineTag + i, kResignLineHolderTag}), 2, 1, 24,
                            Color4B(243, 225, 182, 255), Vec2(0, 0));
        if (m_lines[static_cast<std::size_t>(i)] == nullptr)
            return false;
    }
    m_list = createPageGeneralList(1, 0, this, listHolder, {23, 24, 12});
    if (m_list == nullptr)
        return false;
    m_list->setDefaultSortDirection(0);
    // Both delegates capture this page, so they may only be called while the page exists.
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { onFilterChanged(); }));
    m_list->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* g) { onSuccessorChosen(static_cast<CGeneral*>(g)); }));
    m_list->tableLayoutKind = kResignTableLayout;
    listHolder->addChild(m_list);
    refreshDetail();
    return true;
}

void CResignUI::refreshPage()
{
    refreshCandidates();
}

std::vector<CGeneral*> CResignUI::collectCandidates(int filterIndex, int filterValue) const
{
    std::vector<CGeneral*> out;
    CGeneral* ruler = resignRuler();
    CCity* capital = resignCapital();
    // Without a capital nobody is at the ruler's side to take over.
    if (ruler == nullptr || capital == nullptr)
        return out;
    // The ruler and officers away on work are left out. Officers keep the order of the capital's
    // list.
    for (CGeneral* officer : capital->getOfficerList()) {
        if (officer == nullptr || officer == ruler || officer->isAwayOnWork())
            continue;
        // Filter index 0 lets everyone through, whatever the value; with another index the
        // officer's kinship code to the ruler must equal filterValue.
        if (filterIndex == 0 || getKinshipCode(ruler, officer) == filterValue)
            out.push_back(officer);
    }
    return out;
}

// Rebuilds the list for the current ruler and filter, then forgets the chosen successor. The page
// refresh, a filter change and a completed succession all come through here.
void CResignUI::refreshCandidates()
{
    CGeneral* ruler = resignRuler();
    CGameElementList::referenceGeneral = ruler;
    // The filter is read before the refill. Kinship codes are stored with the options as 64-bit
    // values, hence the cast back to int before they are compared.
    const int filter = m_list->getFilterIndex();
    const auto value = static_cast<int>(m_list->getFilterValue());
    std::vector<void*> listed;
    for (CGeneral* officer : collectCandidates(filter, value)) {
        m_list->addFilterOption(pagetext::cellText(officer, kResignKinshipColumn),
                                static_cast<std::uint64_t>(getKinshipCode(ruler, officer)));
        listed.push_back(officer);
    }
    m_list->rowTextProvider = [this](void* g, int kind, std::vector<RichTextSegment>& out) {
        writeCandidateRow(g, kind, out);
    };
    m_list->setShowItemIcons(true);
    CGameListVertical2::fillGameList(m_list, &listed, 1, nullptr, nullptr, false);
    // Cleared before refreshDetail, so that the preview falls back to placeholders and the confirm
    // button is updated with no successor set.
    m_successor = nullptr;
    refreshDetail();
}

void CResignUI::onFilterChanged()
{
    refreshCandidates();
}

void CResignUI::onSuccessorChosen(CGeneral* general)
{
    m_successor = general;
    refreshDetail();
}

// Writes one text segment for a row according to kind: 0 gives the kinship, 1 three captioned
// columns. Kind 4 adds a segment with empty markup, while other kinds add nothing.
void CResignUI::writeCandidateRow(void* element, int kind, std::vector<RichTextSegment>& out) const
{
    if (element == nullptr)
        return;
    std::string markup;
    if (kind == 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s: </code><code ts=\"5\">%s</code></codelist>",
                                        pagetext::text(kResignKinshipCaption), pagetext::cellText(element, kResignKinshipColumn));
    else if (kind == 1)
        markup = pagetext::formatMarkup(
            "<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s    </code><code ts=\"1\">%s </code><code "
            "ts=\"2\">%s    </code><code ts=\"1\">%s </code><code ts=\"2\">%s    </code></codelist>",
            pagetext::columnCaption(kResignRowColumns[0]), pagetext::cellText(element, kResignRowColumns[0]),
            pagetext::columnCaption(kResignRowColumns[1]), pagetext::cellText(element, kResignRowColumns[1]),
            pagetext::columnCaption(kResignRowColumns[2]), pagetext::cellText(element, kResignRowColumns[2]));
    else if (kind != 4)
        return;
    out.push_back(RichTextSegment{markup, 0, true});
}

// Keeps the markup next to the widget so that lineMarkup can return it unchanged. The line must be
// 0 to 7, as the index is not checked.
void CResignUI::setLine(int line, const std::string& markup)
{
    m_lineMarkup[static_cast<std::size_t>(line)] = markup;
    setPageMarkup(m_lines[static_cast<std::size_t>(line)], markup);
}

void CResignUI::refreshDetail()
{
    // Comes first so that the button is updated on the early return below as well.
    updateConfirmButton();
    CGeneral* ruler = resignRuler();
    m_rulerHead->setGeneral(ruler, 0);
    setPageText(m_rulerName, pagetext::fullName(ruler));
    setLine(0, pagetext::formatMarkup(kResignPlainLine, pagetext::fullName(ruler)));
    setLine(1, pagetext::formatMarkup(kResignPlainLine, ruler ? pagetext::cellText(ruler, kResignAgeColumn) : kResignNone));
    if (m_successor == nullptr || ruler == nullptr) {
        for (int i = 2; i < 8; ++i)
            setLine(i, pagetext::formatMarkup(kResignPlainLine, kResignNone));
        return;
    }
    const std::string to = arrow();
    setLine(2, pagetext::formatMarkup(kResignChangeLine, pagetext::fullName(ruler), to, pagetext::fullName(m_successor)));
    // Works out the fame the successor would have without applying anything; the old figures below
    // come from the ruler. Prestige going from 100 to 80 takes the loss line, from 100 to 100 or
    // more the gain line.
    const succession::Fame fame = succession::resignationFame(ruler, m_successor);
    const int prestige = ruler->getTotalPrestige();
    setLine(3, pagetext::formatMarkup(fame.prestige < prestige ? kResignLossLine : kResignGainLine, prestige, to, fame.prestige));
    // Here the test is turned round: a drop from 10 to 5 takes the gain line, a rise from 10 to 15
    // the loss line.
    const int notoriety = ruler->getTotalNotoriety();
    // More notoriety is the bad side.
    setLine(4, pagetext::formatMarkup(fame.notoriety < notoriety ? kResignGainLine : kResignLossLine, notoriety, to,
                                      fame.notoriety));
    // The cast drops any fraction before the sign is tested, so the style always agrees with the
    // whole number shown. Zero counts as good.
    const int support = static_cast<int>(getOfficerSupport(m_successor));
    setLine(5, pagetext::formatMarkup(support < 0 ? kResignBadPercent : kResignGoodPercent, support));
    const int acceptance = static_cast<int>(getSuccessionClaim(m_successor));
    setLine(6, pagetext::formatMarkup(acceptance < 0 ? kResignBadPercent : kResignGoodPercent, acceptance));
    setLine(7, pagetext::formatMarkup(kResignChangeLine, pagetext::text(kResignRulerText), to, pagetext::text(kResignResignedText)));
}

// The same three conditions that performSuccession tests again before it changes anything.
bool CResignUI::confirmAllowed() const
{
    return m_successor != nullptr && resignRuler() != nullptr && resignCapital() != nullptr;
}

// Only asks the question; nothing about the camp changes until the answer arrives in the callback.
// Without a query box the request is dropped.
void CResignUI::onConfirm()
{
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    const std::string question = pagetext::formatTextMarkup(kQuestionText, pagetext::fullName(m_successor));
    box->setQueryMarkup(nullptr, question.c_str(), 1);
    box->showQuery();
    box->setResultCallback([this, box](int answer) {
        // The box is closed before the answer is handled, because a yes may go on to show the
        // illustration.
        box->closeQuery();
        onConfirmAnswer(answer);
    });
}

void CResignUI::onConfirmAnswer(int answer)
{
    // Only answer 1 counts as yes; after any other answer the successor stays chosen.
    if (answer != 1)
        return;
    // Applied before the picture: the window's illustration screen asks for its captions page by page later,
    // and a succession must not wait on a picture being drawn.
    const std::string announcement = performSuccession(kAnnouncementSize);
    if (announcement.empty())
        return;
    // The lambda holds its own copy of the text, so it can be asked for the caption after this
    // function has returned.
    showPageIllustration(kIllustration, [announcement](const TIllustrationInfo&) { return announcement; });
}

std::string CResignUI::performSuccession(std::size_t size)
{
    CCamp* camp = resignCamp();
    CCity* capital = camp ? camp->getCapital() : nullptr;
    CGeneral* ruler = camp ? camp->getLeader() : nullptr;
    CGeneral* successor = m_successor;
    // An empty result tells the caller that nothing happened. A size of 0 is refused too, as there
    // would be no room for the text.
    if (capital == nullptr || ruler == nullptr || successor == nullptr || successor == ruler || size == 0)
        return "";
    succession::TSuccession order;
    order.camp = camp;
    // Ruler and heir are both fetched before passLeadership runs, since afterwards the camp's
    // leader is no longer the one who resigned.
    order.previous = ruler;
    order.heir = successor;
    order.resignation = true;
    succession::passLeadership(order);

    const TCampaignInPlay& calendar = campaignInPlay();
    char campName[256] = "";
    // The string serves as a buffer of size characters for formatText and is then cut at the first
    // terminator. With a size of 1024 and a text of 60 characters, the result has length 60.
    std::string text(size, '\0');
    formatText(text.data(), size, pagetext::text(kAnnouncementText), calendar.year, calendar.month, capital->getName(),
               pagetext::fullName(successor), camp->getName(campName, sizeof campName));
    text.resize(std::char_traits<char>::length(text.c_str()));
    CReportLog::getInstance()->addReport(capital, kReportKind, text.c_str(), false);
    // Comes after the text is finished, because the text names the successor. The refill then
    // lists officers against the new ruler.
    m_successor = nullptr;
    refreshCandidates();
    return text;
}

// A line outside 0 to 7 gives an empty string.
std::string CResignUI::lineText(int line) const
{
    return line >= 0 && line < 8 ? richTextWords(m_lines[static_cast<std::size_t>(line)]) : "";
}

std::string CResignUI::rulerName() const
{
    return m_rulerName ? m_rulerName->getString() : "";
}
