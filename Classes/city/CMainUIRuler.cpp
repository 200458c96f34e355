/*
 * Puts a ruler's questions to the player and turns the answers into country title orders.
 * RulerScreens registers itself with rulerquestions and forwards each request to the main screen,
 * which asks yes or no. Founding and proclaiming then lead to the title table, while taking over
 * from a figurehead skips it; all three end in the illustration. An onClosed function travels
 * along the whole chain, and the waiting turn depends on the last step calling it. The title table
 * falls back to the camp manager when it cannot be shown.
 */
#include "city/MainScreenRuler.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "game/CFightWork.h"
#include "game/CTurnBased.h"
#include "game/orders/Court.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "common/ElementColumns.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/GeneralCellTextOffice.h"
#include "story/GameEventInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <utility>
#include <vector>

namespace {

constexpr int kTakeFromFigureheadText = 9962;
constexpr int kFoundCountryText = 9968;
constexpr int kProclaimText = 9969;
constexpr int kAnnounceText = 8757;
constexpr int kTitleLayout = 99;
constexpr int kRulerOfficeEvent = 7;
// Offices below kSupremeOffice are recorded as their distance from this id, so 335 is stored as 0
// and 336 as 1.
constexpr int kFirstRulerOffice = 335;
constexpr int kSupremeOffice = 337;

// Stamps the event with the campaign's current year and month, so callers pass only the camp, the
// kind and its three values.
void recordEvent(CCamp* camp, int kind, int p0, int p1, int p2)
{
    const TCampaignInPlay& calendar = campaignInPlay();
    GameEventInfoManager::getInstance()->addEvent(camp, kind, calendar.year, calendar.month, p0, p1, p2);
}

} // namespace

CMainUI::RulerScreens::RulerScreens(CMainUI& screen) : m_screen(screen)
{
    // rulerquestions receives a plain pointer to this object, so it must be withdrawn before the
    // object dies; the destructor sees to that.
    rulerquestions::setScreens(this);
    m_installed = true;
}

CMainUI::RulerScreens::~RulerScreens()
{
    uninstall();
}

void CMainUI::RulerScreens::uninstall()
{
    // Withdraws only its own registration: if another RulerScreens has been set since, that one
    // stays. Clearing m_installed makes a second call harmless, as when the game state is cleared
    // first and the destructor follows.
    if (m_installed && &rulerquestions::currentScreens() == this)
        rulerquestions::setScreens(nullptr);
    m_installed = false;
}

void CMainUI::RulerScreens::ask(rulerquestions::Question question, CCamp*, std::function<void()> onClosed)
{
    switch (question) {
    case rulerquestions::Question::FoundCountry:
        m_screen.askFoundCountry(std::move(onClosed));
        return;
    case rulerquestions::Question::TakeSupremeOffice:
        m_screen.askTakeSupremeOffice(std::move(onClosed));
        return;
    case rulerquestions::Question::ProclaimSupremeOffice:
        m_screen.askProclaimSupremeOffice(std::move(onClosed));
        return;
    case rulerquestions::Question::None:
        // Leaves the switch instead of returning, so that having no question still reports back
        // through onClosed below.
        break;
    }
    if (onClosed)
        onClosed();
}

void CMainUI::RulerScreens::chooseCountryTitleForOffice(CCamp*, std::function<void()> onClosed)
{
    m_screen.chooseCountryTitleForOffice(std::move(onClosed));
}

void CMainUI::RulerScreens::announceRulerOffice(CCamp* camp, std::function<void()> onClosed)
{
    ::announceRulerOffice(camp, std::move(onClosed));
}

void CMainUI::RulerScreens::chooseCountryTitle(CWork* work, std::function<void()> onClosed)
{
    m_screen.chooseCountryTitle(work, std::move(onClosed));
}

// Shows the question and delivers the answer later through onAnswer. Without a box or a player
// camp it answers 0 at once, which the callers here treat as a no.
void CMainUI::askRulerQuestion(int textId, std::function<void(int)> onAnswer)
{
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    CCamp* camp = playerCamp();
    if (!box || !camp) {
        onAnswer(0);
        return;
    }
    box->setQueryMarkup(camp->getIm(), CMainUI::languageText(textId), 0);
    box->showQuery();
    box->setResultCallback([box, onAnswer = std::move(onAnswer)](int answer) {
        // The box closes before the answer is handed on, because the answer may open the title
        // table or the illustration.
        box->closeQuery();
        onAnswer(answer);
    });
}

// A no, or any answer but yes, changes nothing and lets the turn go on.
void CMainUI::askTakeSupremeOffice(std::function<void()> onClosed)
{
    // The callback is mutable so that a yes can move onClosed onwards; it therefore serves a
    // single answer.
    askRulerQuestion(kTakeFromFigureheadText, [this, onClosed = std::move(onClosed)](int answer) mutable {
        if (answer != 1) {
            onClosed();
            return;
        }
        // No title is picked on this path, so the order keeps the default title of TTitleOrder.
        orders::TTitleOrder order;
        order.camp = playerCamp();
        order.way = orders::ThroneWay::kFromFigurehead;
        orders::takeCountryTitle(order);
        showSupremeOfficeIllustration(std::move(onClosed));
    });
}

// A yes gives no order yet: the title is chosen first. onClosed must hold a function, since a no
// calls it directly.
void CMainUI::askProclaimSupremeOffice(std::function<void()> onClosed)
{
    askRulerQuestion(kProclaimText, [this, onClosed = std::move(onClosed)](int answer) mutable {
        answer == 1 ? chooseTitleForProclamation(std::move(onClosed)) : onClosed();
    });
}

void CMainUI::askFoundCountry(std::function<void()> onClosed)
{
    askRulerQuestion(kFoundCountryText, [this, onClosed = std::move(onClosed)](int answer) mutable {
        answer == 1 ? chooseTitleForFounding(std::move(onClosed)) : onClosed();
    });
}

void CMainUI::chooseTitleForProclamation(std::function<void()> onClosed)
{
    openCountryTitleTable([this, onClosed = std::move(onClosed)](int title) mutable {
        orders::takeCountryTitle({playerCamp(), title, orders::ThroneWay::kByProclamation});
        showSupremeOfficeIllustration(std::move(onClosed));
    });
}

void CMainUI::chooseTitleForFounding(std::function<void()> onClosed)
{
    openCountryTitleTable([this, onClosed = std::move(onClosed)](int title) mutable {
        orders::takeCountryTitle({playerCamp(), title, orders::ThroneWay::kByFounding});
        showSupremeOfficeIllustration(std::move(onClosed));
    });
}

// Used when a conquest entitles the player to a title. The owner may be null or carry no fight
// data; the order is given all the same.
void CMainUI::chooseCountryTitle(CWork* owner, std::function<void()> onClosed)
{
    openCountryTitleTable([owner, onClosed = std::move(onClosed)](int title) {
        // Releases the fight that was held up for this choice.
        if (TFightData* fight = owner ? CFightWork::data(*owner) : nullptr)
            fight->waitingForQuery = 0;
        orders::takeCountryTitle({playerCamp(), title, orders::ThroneWay::kByConquest});
        // No illustration follows here to set this flag on closing, so it is set directly.
        CTurnBased::getInstance()->continueFlag = 1;
        if (onClosed)
            onClosed();
    });
}

void CMainUI::chooseCountryTitleForOffice(std::function<void()> onClosed)
{
    // The announcement that follows lets the turn go on.
    openCountryTitleTable([onClosed = std::move(onClosed)](int title) {
        orders::takeCountryTitle({playerCamp(), title, orders::ThroneWay::kTitle});
        if (onClosed)
            onClosed();
    });
}

// Returns true when the table was opened and onChosen will come later, false when onChosen has
// already run inside this call, with title 0 if there is no player camp.
bool CMainUI::openCountryTitleTable(std::function<void(int titleId)> onChosen)
{
    CCamp* camp = playerCamp();
    CGameElementList* table = CGameElementList::getCountryList();
    if (!camp || !table) {
        // Without the table the camp manager chooses, so the turn never waits on a table it cannot show.
        if (camp)
            CCampManager::getInstance()->pickCountryId(camp);
        onChosen(camp ? camp->contryid : 0);
        return false;
    }
    // The table works with pointers to these records. They live in a member to outlast this call,
    // and in a deque because push_back leaves the addresses of earlier entries valid.
    std::deque<TCountryTitleRecord>& titles = m_rulerScreens->titles;
    titles.clear();
    std::vector<std::pair<int, bool>> ids;
    CCampManager::getInstance()->listCountryIds(ids, camp);
    std::vector<void*> elements;
    std::vector<void*> marked;
    for (const auto& [id, free] : ids) {
        titles.push_back(TCountryTitleRecord{id, free ? 0 : 1});
        elements.push_back(&titles.back());
        if (!free)
            marked.push_back(&titles.back());
    }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [onChosen = std::move(onChosen)](CGameElementList* list, int, int* keep) {
            *keep = 1;
            auto* entry =
                list->getSelectedCount() > 0 ? static_cast<TCountryTitleRecord*>(list->getSelected(0)) : nullptr;
            if (!entry)
                return;
            *keep = 0;
            onChosen(entry->titleId);
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kTitleLayout, groups);
    table->openList(elements, groups, 1, nullptr, &marked, 0, true, false, 0);
    // The turn waits for onChosen, so the player may not leave without a title.
    table->setCancelable(false);
    return true;
}

void announceRulerOffice(CCamp* camp, std::function<void()> onClosed)
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    const COfficial* office = leader ? leader->getOfficial() : nullptr;
    if (!box || !office) {
        if (onClosed)
            onClosed();
        return;
    }
    box->setSpeakerByOffice(camp, 0);
    // A leader's office needs a country id before the order and the title text below use it, so
    // one is picked if the camp has none.
    if (camp->getCountryId() <= 0 && office->isLeaderOffice())
        CCampManager::getInstance()->pickCountryId(camp);
    char title[128] = "";
    if (office->isLeaderOffice()) {
        // The leader's office names the camp's country anew.
        orders::takeCountryTitle({camp, camp->getCountryId(), orders::ThroneWay::kTitle});
        formatOfficeTitle(camp->getCountryId(), office, title, sizeof title);
        if (office->ID < kSupremeOffice)
            recordEvent(camp, kRulerOfficeEvent, leader->getId(), office->ID - kFirstRulerOffice, camp->getCountryId());
    } else {
        office->getName(title, sizeof title);
    }
    char words[1024];
    formatText(words, sizeof words, CMainUI::languageText(kAnnounceText), title);
    box->setMarkup(words);
    // Without a callback, closing the talk box tells the turn itself, so it does not stay waiting.
    if (!onClosed)
        onClosed = [] { CTurnBased::getInstance()->onTalkClosed(); };
    box->show(new galehold::CFunctionDelegate<>(std::move(onClosed)), true);
}
