// The command ids of the desk, the menus and the big map, by hundreds: city affairs, military affairs,
// intrigue, state affairs, information tables, the world map, the system and the big map.
#include "city/CMainUI.h"

#include "city/CBattleOperatFlow.h"
#include "city/CTransportOperatFlow.h"
#include "city/MainScreenLinks.h"
#include "city/MilitaryLinks.h"
#include "gui/pages/PageOpener.h"

#include "common/Delegate.h"
#include "common/FormatText.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <string>

namespace {

// The office whose holder in the player's camp speaks the messages of showCampTalk.
constexpr int kDsOffice = 3;
constexpr std::size_t kMessageSize = 1024;

// The pages that open on their own for the player's camp, with their one number where they take one.
struct PageCommand {
    int id;
    const char* page;
    int number; // -1: no argument
};
// runCommand searches this table before anything else, so an id listed here never reaches its
// switch. The search stops at the first match, so an id belongs here once.
constexpr PageCommand kPageCommands[] = {
    {0, "CGovernmentAffairsUI::open", -1}, {2, "CTechnologyUI::open", -1},   {3, "CAcademyUI::open", -1},
    {100, "CEmployGeneralUI::open", -1},   {101, "CSearchUI::open", -1},     {103, "CTreasureRewardUI::open", 0},
    {104, "CAppointmentUI::open", 0},      {105, "CHandleUI::open", -1},     {201, "CConscriptionUI::open", -1},
    {202, "CIntegrationUI::open", -1},     {203, "CTrainUI::open", -1},      {204, "CIntelligenceUI::open", -1},
    {400, "CAlienateUI::open", -1},        {401, "CRumourUI::open", -1},     {402, "CCajoleUI::open", -1},
    {502, "CInheritUI::open", -1},         {503, "CLoanUI::open", -1},       {504, "CGeneralContactUI::open", -1},
    {505, "CCallNpcUI::open", -1},         {802, "CAchievementUI::open", -1}};

// Returns true as soon as the id is in the table, which tells runCommand that the command is dealt
// with.
bool openStandalonePage(int id)
{
    for (const PageCommand& c : kPageCommands)
        if (c.id == id) {
            // The test is for a negative number because 0 is a real argument: 103 opens its page
            // with {0}, while 100 opens its page with an empty list.
            pages::openPage(c.page, c.number < 0 ? std::vector<int>{} : std::vector<int>{c.number});
            return true;
        }
    return false;
}

std::string messageText(int textId)
{
    char text[kMessageSize];
    // The language text is an argument of "%s" and not the format itself, so a percent sign in it
    // stays plain text.
    formatText(text, sizeof text, "%s", CMainUI::languageText(textId));
    return text;
}

// The world screen's selection cleared before a flow, its filter button off after.
template <class Flow> void startOperationFlow()
{
    // Flow needs nothing but a static start(). The selection has to be cleared before that call,
    // or the flow would begin with cities left over from an earlier pick.
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.clearSelection();
    Flow::start();
    picks.disableFilterButton();
}

} // namespace

// Gives null both without a camp and for a camp that has lost its capital. Callers rely on this
// and use getCapital() on the result without testing it again.
CCamp* CMainUI::playerCampWithCapital()
{
    CCamp* camp = playerCamp();
    return camp && camp->getCapital() ? camp : nullptr;
}

void CMainUI::showCampTalk(int textId)
{
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (!talk)
        return;
    talk->setSpeakerByOffice(playerCamp(), kDsOffice);
    talk->setText(messageText(textId).c_str());
    talk->show(nullptr, true);
}

// The counterpart of showCampTalk with a fixed speaker id instead of an officer, so it needs no
// camp.
void CMainUI::showNarratorTalk(int textId)
{
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (!talk)
        return;
    talk->setSpeakerById(std::to_string(CCommonTalkUI::kDefaultSpeaker).c_str(), 0);
    talk->setText(messageText(textId).c_str());
    talk->show(nullptr, true);
}

// Asks a yes or no question and passes the answer on to a method of the desk. The camp's leader is
// set as the query's general; without a camp there is none, and the last argument changes from 0
// to 1.
void CMainUI::askCommandQuestion(int textId, void (CMainUI::*onAnswer)(int))
{
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    if (!query)
        return;
    CCamp* camp = playerCamp();
    const std::string text = messageText(textId);
    if (camp)
        query->setQueryGeneral(camp->getLeader(), text.c_str(), 0);
    else
        query->setQueryGeneral(nullptr, text.c_str(), 1);
    query->setText(text.c_str());
    query->showQuery();
    // The callback holds the bare desk pointer and the member pointer, so the desk has to live for
    // as long as the query can still answer.
    query->setResultCallback([this, onAnswer](int answer) { (this->*onAnswer)(answer); });
}

// Sends a command id on in three steps: the table of standalone pages, then the block of
// information tables, then the switch for commands that need the desk's own state or checks.
void CMainUI::runCommand(int id)
{
    CMainUI* desk = getInstance();
    // The desk is tested first, so without one not even a standalone page opens.
    if (!desk || openStandalonePage(id))
        return;
    if (id >= 600 && id <= 612) {
        desk->openInformationTable(id);
        return;
    }
    switch (id) {
    case 1:
        startOperationFlow<CTransportOperatFlow>();
        break;
    case 200:
        startOperationFlow<CBattleOperatFlow>();
        break;
    // These two go straight to the city pick; 500 and 501 end in the same pick but pass their own
    // checks first.
    case 102:
    case 804:
        desk->startCityPick(id);
        break;
    case 500:
        desk->moveCapital();
        break;
    case 501:
        desk->choosePolicyCity();
        break;
    case 507:
        desk->openSubCamps();
        break;
    case 700:
        desk->browseWorldMap(0);
        break;
    // Saving and loading share one list. The mode is set before the list is shown: 801 turns load
    // mode on, and 800 turns it off again after an earlier load.
    case 800:
    case 801:
        if (CArchiveFileUI* saves = CArchiveFileUI::getInstance()) {
            saves->isLoadMode = id == 801;
            saves->showSaveList();
        }
        break;
    case 803:
    case 805:
        desk->openInformationTable(id);
        break;
    case 806:
        if (CSetSystemUI* settings = CSetSystemUI::getInstance())
            settings->showSettings(kSettingsMask);
        break;
    case 807:
        desk->askCommandQuestion(8191, &CMainUI::returnToTitle);
        break;
    case 808:
        // While a battle work is in play the camp can't be handed over: the player gets message
        // 25147 and no question. Otherwise question 25146 is asked and onHandOverAnswer acts on
        // the reply.
        if (campaignInPlay().battleWork)
            desk->showCampTalk(25147);
        else
            desk->askCommandQuestion(25146, &CMainUI::onHandOverAnswer);
        break;
    case 810:
        desk->askQuitGame();
        break;
    case 900:
        mainscreen::bigMap().openMapUI();
        break;
    default:
        // 506, 809 and every id outside the table: nothing.
        break;
    }
}

// Goes through the leader's obstacles in a fixed order and reports just the first: a leader who is
// away gets 8874 even if the camp also has a single city, which alone would give 8209.
void CMainUI::moveCapital()
{
    CCamp* camp = playerCampWithCapital();
    if (!camp)
        return;
    if (CGeneral* leader = camp->getLeader()) {
        if (leader->isAwayOnWork())
            return showCampTalk(8874);
        if (leader->isBusy())
            return showCampTalk(8875);
        if (camp->getCityCount() == 1)
            return showCampTalk(8209);
    }
    startCityPick(500);
}

void CMainUI::choosePolicyCity()
{
    CCamp* camp = playerCampWithCapital();
    if (!camp)
        return;
    // The capital is left out of the policy pick, so one city would leave nothing to choose; with
    // two cities there is one candidate.
    if (camp->getCityCount() <= 1)
        return showNarratorTalk(8208);
    startCityPick(501);
}

void CMainUI::openSubCamps()
{
    CCamp* camp = playerCampWithCapital();
    if (!camp)
        return;
    if (camp->getCityCount() > 1)
        pages::openPage("CSubCampUI::open");
    else
        showCampTalk(25027);
}

// The query is closed whatever the answer is, and only answer 1 goes on to give up the camp.
void CMainUI::onHandOverAnswer(int answer)
{
    if (CQueryMissionUI* query = CQueryMissionUI::getInstance())
        query->closeQuery();
    if (answer != 1)
        return;
    // The settings screen is closed before the camp is released, and existingInstance() may give
    // null when there is none to close.
    if (CSetSystemUI* settings = CSetSystemUI::existingInstance())
        settings->onClose(nullptr);
    CTurnBased::getInstance()->releasePlayerCamp();
}
