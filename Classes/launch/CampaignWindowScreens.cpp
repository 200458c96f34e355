#include "launch/CampaignWindowScreens.h"

#include "city/CMainUI.h"
#include "city/CitySceneServices.h"
#include "city/CMilitaryUI.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/InputDialogScreen.h"
#include "general/CWork.h"
#include "game/DayEvents.h"
#include "general/works/CWorkDiplomacyData.h"
#include "general/works/DiplomacyResult.h"
#include "game/CFightWorkServices.h"
#include "game/TurnServices.h"
#include "game/works/AwayServices.h"
#include "general/CGeneral.h"
#include "gui/editors/CEditorSelecticonUI.h"
#include "gui/flow/CLiteAccountUI.h"
#include "gui/dialogs/CAffairsQueryUI.h"
#include "gui/duel/CSoloReadyUI.h"
#include "gui/duel/QuickDuel.h"
#include "gui/duel/TournamentOffer.h"
#include "gui/reports/ReportLogPages.h"
#include "common/ReportLog.h"
#include "game/CTurnBased.h"
#include "gui/officers/CAppointmentUI.h"
#include "gui/buildings/CWareHouseUI.h"
#include "gui/flow/CSteamWorkShopUI.h"
#include "gui/flow/CAchievementUI.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/diplomacy/CAlienateUI.h"
#include "gui/diplomacy/CCajoleUI.h"
#include "gui/diplomacy/CDiplomacyUI.h"
#include "gui/diplomacy/CDestoryCityUI.h"
#include "gui/online/CNetDisconnectUI.h"
#include "gui/online/CNetPlayerProfileUI.h"
#include "map/BattleOnlineOps.h"
#include "gui/state/CItemdetailinfoUI.h"
#include "gui/state/CIntelligenceUI.h"
#include "gui/state/CIntrusionUI.h"
#include "gui/state/CMoveCapitalUI.h"
#include "gui/state/CPolicyUI.h"
#include "gui/state/CSubCampUI.h"
#include "gui/officers/CCaptiveHandleUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/officers/CEmployGeneralUI.h"
#include "gui/flow/CGameVictoryUI.h"
#include "gui/generals/GeneralDetailsOpeners.h"
#include "gui/state/CGovernmentAffairsUI.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/diplomacy/CIncitesatrapUI.h"
#include "gui/diplomacy/CResignUI.h"
#include "gui/diplomacy/CTributaryuiUI.h"
#include "gui/officers/CGeneralDispatchUI.h"
#include "gui/diplomacy/CResistanceUnionUI.h"
#include "gui/diplomacy/CRumourUI.h"
#include "gui/officers/CGeneralContactUI.h"
#include "gui/officers/CGeneralMoveUI.h"
#include "gui/officers/CHandleUI.h"
#include "gui/buildings/CAcademyUI.h"
#include "gui/cards/CLeafCardUI.h"
#include "gui/cards/HuaPaiUI.h"
#include "gui/buildings/CAcademyUI1.h"
#include "gui/buildings/CHorseRanchUI.h"
#include "gui/buildings/CLoanUI.h"
#include "gui/buildings/CBanquetUI.h"
#include "gui/military/CIntegrationUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/dialogs/CQueryMissionUI3.h"
#include "gui/dialogs/MissionWindowScreens.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/buildings/CBuildingScenes.h"
#include "gui/military/CConscriptionUI.h"
#include "gui/military/CTrainUI.h"
#include "gui/buildings/CSearchUI.h"
#include "gui/buildings/CTreasureRewardUI.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "gui/officers/CInheritUI.h"
#include "gui/officers/CLfg_JiYuanUI.h"
#include "gui/officers/CLfg_RuGeUI.h"
#include "gui/buildings/CTechnologyUI.h"
#include "gui/buildings/CWeaponMakeUI.h"
#include "gui/buildings/CWriteBookUI.h"
#include "gui/military/CTransportUI.h"
#include "gui/missions/CMissionUI.h"
#include "gui/missions/CNPCTaskUI.h"
#include "gui/missions/CNpcVisitUI.h"
#include "gui/missions/CTavernCommunicationUI.h"
#include "gui/officers/CRemoveTaskUI.h"
#include "gui/military/CAutoBattleMenuUI.h"
#include "gui/battle/CBattleRewardUI.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CBattleStatementUI_1.h"
#include "gui/battle/CFightAlertNotifyUI.h"
#include "gui/battle/CFormationUI.h"
#include "gui/visitors/CCallNpcUI.h"
#include "gui/visitors/CCaravanVisitUI.h"
#include "platform/CCCommon.h"
#include "platform/Platform.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/PlayerCapital.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <memory>
#include <utility>

using pagetext::text;

namespace {

constexpr int kDiplomacyAbility = 27;
// The month's follow-ups of the turn (CTurnBased::pickSpecialEvent) that these screens answer.
constexpr int kTournamentFollowUp = 0;
constexpr int kHorseShowFollowUp = 2;

// The talk box with a speaker (or the holder of the camp's office) and a text; without its screen file the
// talk is over at once, so the month never waits on a box that cannot be shown.
void talkInBox(const CGeneral* speaker, const CCamp* camp, int office, const std::string& words, bool markup,
               bool autoClose, std::function<void()> onClose)
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    if (!box) {
        if (onClose)
            onClose();
        return;
    }
    if (camp)
        box->setSpeakerByOffice(camp, office);
    else
        box->setSpeaker(speaker);
    markup ? box->setMarkup(words.c_str()) : box->setText(words.c_str());
    box->show(new galehold::CFunctionDelegate<>(std::move(onClose)), autoClose);
}

// The yes/no box; the answer is 1 for OK and 0 for cancel, and the box closes with it.
void askInBox(const CGeneral* speaker, const std::string& words, bool markup, std::function<void(int)> onAnswer)
{
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (!box) {
        if (onAnswer)
            onAnswer(0);
        return;
    }
    markup ? box->setQueryMarkup(speaker, words.c_str(), 0) : box->setQueryGeneral(speaker, words.c_str(), 0);
    box->showQuery();
    box->setResultCallback([box, onAnswer = std::move(onAnswer)](int answer) {
        box->closeQuery();
        if (onAnswer)
            onAnswer(answer);
    });
}

std::string campName(const CCamp* camp)
{
    char name[256] = "";
    return camp ? camp->getName(name, sizeof name) : "";
}

// The words of a foreign envoy's proposal of the kinds that need no list to choose from; empty for the
// others (the ransom's captive list and the technology exchange wait for their screens).
std::string proposalText(const CWork* work, const DiplomacyResult& result)
{
    const CCamp* envoyCamp = work->getCamp();
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const std::string name = campName(envoyCamp);
    char line[1024] = "";
    switch (result.kind) {
    case 0: {
        const float p = 0.8f * static_cast<float>(work->getGeneral()->getAbility(kDiplomacyAbility)) / 100 + 0.2f;
        const float q =
            10 - 0.05f * static_cast<float>(CCampRelationManager::getInstance()->getRelationValue(envoyCamp, player));
        const int value = std::max(1, static_cast<int>(p / 5000 * q * static_cast<float>(result.food) +
                                                       p / 1000 * q * static_cast<float>(result.money)));
        return formatText(line, sizeof line, text(8572), name.c_str(), result.money, result.food, value);
    }
    case 2:
        return formatText(line, sizeof line, text(8575), name.c_str(), result.diplomacymonth, result.money,
                          result.food);
    case 3:
        return formatText(line, sizeof line, text(8573), name.c_str(), text(8450));
    case 4:
        return formatText(line, sizeof line, text(8576), name.c_str());
    default:
        return {};
    }
}

// The month's questions and talk in the game's boxes; the screens that are not built yet keep the quiet
// answers they had.
class WindowTurnScreens final : public ITurnScreens {
public:
    explicit WindowTurnScreens(ITurnScreens& quiet) : m_quiet(quiet) {}

    void talk(int textId, CGeneral* speaker, std::function<void()> onClose) override
    {
        talkInBox(speaker, nullptr, 0, text(textId), false, false, std::move(onClose));
    }
    void talkText(const std::string& words, CGeneral* speaker, std::function<void()> onClose) override
    {
        talkInBox(speaker, nullptr, 0, words, false, false, std::move(onClose));
    }
    void showGameEnd(int resultKind) override
    {
        m_quiet.showGameEnd(resultKind);
        if (CGameVictoryUI* screen = CGameVictoryUI::getInstance())
            screen->showResult(resultKind);
    }
    void showRemoveTask(CCity* city) override
    {
        if (CRemoveTaskUI* screen = CRemoveTaskUI::getInstance())
            screen->showForCity(city);
        else
            m_quiet.showRemoveTask(city);
    }
    // The main screen's blocker while the end of the turn is saved; without the screen nothing blocks.
    void showInputBlocker() override
    {
        if (CMainUI* desk = CMainUI::existing())
            desk->setInputBlocked(true);
    }
    void hideInputBlocker() override
    {
        if (CMainUI* desk = CMainUI::existing())
            desk->setInputBlocked(false);
    }
    // The day step waits while the viewer of a fight is shown and not yet finished.
    bool autoBattleVisible() override
    {
        const CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::existing();
        return viewer && viewer->isVisible();
    }
    bool autoBattleFinished() override
    {
        const CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::existing();
        return viewer == nullptr || viewer->isFinished();
    }
    // The alert asks the player; the answer hides it and goes to the march. Without its screen file the
    // quiet answer stands.
    void attackAlert(CCity* city, CWork* work, int mode, int number, std::function<void(int)> onAnswer) override
    {
        CFightAlertNotifyUI* alert = CFightAlertNotifyUI::getInstance();
        if (!alert) {
            m_quiet.attackAlert(city, work, mode, number, std::move(onAnswer));
            return;
        }
        alert->setQueryDelegate(
            new galehold::CFunctionDelegate<int>([alert, onAnswer = std::move(onAnswer)](int code) {
                alert->hideAlert();
                if (onAnswer)
                    onAnswer(code);
            }));
        // A march at the walls is the siege query (kind 1, shown in mode 0); one going past is kind 0, mode 1.
        alert->setFight(city, work, mode == 0 ? 1 : 0);
        alert->setMode(mode == 0 ? 0u : 1u);
        alert->showAlert();
    }
    // The player reads both sides' figures and answers with a command button. The answer closes both
    // statements (and what they opened) before it reaches the fight work, which may end the works they show.
    // Without its screen file the quiet answer stands.
    void battleStatement(CWork* work, CWork* other, int side, int atCity, int outcome, int flag, bool specialCapital,
                         std::function<void(int)> onAnswer) override
    {
        CBattleStatementUI* statement = CBattleStatementUI::getInstance();
        if (!statement) {
            m_quiet.battleStatement(work, other, side, atCity, outcome, flag, specialCapital, std::move(onAnswer));
            return;
        }
        // The capital's fights are the player's own affairs; the other cities' go through their deputy, who
        // orders the buttons his way and draws no reward.
        const CWork* own = playerSideWork(work, other);
        const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        const int manual = own && player && own->getCity() == player->getCapital() ? 1 : 0;
        if (manual)
            if (CBattleRewardUI* reward = CBattleRewardUI::getInstance())
                reward->setFlag(1);
        statement->setQueryDelegate(
            new galehold::CFunctionDelegate<int>([statement, onAnswer = std::move(onAnswer)](int code) {
                if (CBattleStatementUI_1* second = CBattleStatementUI_1::existing())
                    second->closeStatement();
                statement->closeStatement();
                if (onAnswer)
                    onAnswer(code);
            }));
        statement->setupButtons(side, atCity, outcome, manual, 0, manual, specialCapital ? 1 : 0);
        statement->setFightWorks(work, other, atCity);
        statement->showStatement();
    }
    // The player sets out his units and says how the battle is fought; the answer closes the screen. Without
    // its screen file the quiet answer stands.
    void formation(CWork* work, CWork* other, int flag, std::function<void(int)> onAnswer) override
    {
        CFormationUI* screen = CFormationUI::getInstance();
        if (!screen) {
            m_quiet.formation(work, other, flag, std::move(onAnswer));
            return;
        }
        screen->setResultDelegate(
            new galehold::CFunctionDelegate<int>([screen, onAnswer = std::move(onAnswer)](int code) {
                screen->close();
                if (onAnswer)
                    onAnswer(code);
            }));
        screen->open(work, other, flag);
    }
    // The fight query waits for the player's button; without its screen file the quiet answer stands.
    void affairsQuery(std::function<void(int)> onAnswer) override
    {
        CAffairsQueryUI* query = CAffairsQueryUI::getInstance();
        if (!query) {
            m_quiet.affairsQuery(std::move(onAnswer));
            return;
        }
        query->setResultDelegate(
            new galehold::CFunctionDelegate<int>([query, onAnswer = std::move(onAnswer)](int answer) {
                query->close();
                if (onAnswer)
                    onAnswer(answer);
            }));
        query->show();
    }
    void envoyProposal(CWork* work, DiplomacyResult* result, bool ownEnvoy, std::function<void()> onClosed) override
    {
        if (ownEnvoy) {
            // The player's envoy has arrived: his audience runs on the diplomacy screen, which answers once
            // it is closed.
            const auto* visit = work ? work->data<TDiplomacyData>() : nullptr;
            CDiplomacyUI* screen = CDiplomacyUI::getInstance();
            if (!screen || !visit || !result || !work->getGeneral()) {
                m_quiet.envoyProposal(work, result, ownEnvoy, std::move(onClosed));
                return;
            }
            screen->openForResult(work->getGeneral(), visit->targetCamp, result,
                                  [onClosed = std::move(onClosed)](DiplomacyResult*) {
                                      if (onClosed)
                                          onClosed();
                                  });
            return;
        }
        CQueryMissionUI3* box = CQueryMissionUI3::getInstance();
        const std::string words = !ownEnvoy && work && work->getGeneral() && result ? proposalText(work, *result) : "";
        if (!box || words.empty()) {
            m_quiet.envoyProposal(work, result, ownEnvoy, std::move(onClosed));
            return;
        }
        const int envoy = work->getGeneral()->getId();
        box->setSpeakerAndText(&envoy, words.c_str());
        box->show(result);
        // The ransom's captive list and the counter-offers are not built: accept or refuse only.
        box->setExtraChoices(0);
        box->setResultDelegate(
            new galehold::CFunctionDelegate<DiplomacyResult*>([box, onClosed = std::move(onClosed)](DiplomacyResult*) {
                box->hide();
                if (onClosed)
                    onClosed();
            }));
    }

private:
    static CWork* playerSideWork(CWork* work, CWork* other)
    {
        const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        for (CWork* side : {work, other})
            if (player && side && side->getGeneral() && side->getGeneral()->getCamp() == player)
                return side;
        return nullptr;
    }

    ITurnScreens& m_quiet;
};

class WindowProposalScreen final : public dayevents::IProposalScreen {
public:
    void ask(CGeneral* portrait, const std::string& words, std::function<void(int)> onAnswer,
             std::function<void()> onDetails) override
    {
        askInBox(portrait, words, false, std::move(onAnswer));
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        if (box == nullptr || !onDetails)
            return;
        box->setExtraButtonShown(true);
        box->extraChoice = [details = std::move(onDetails)](int) { details(); };
    }
    void showGeneralDetails(CGeneral* general) override { openGeneralDetails(general); }
};

class WindowAwayScreens final : public IAwayScreens {
public:
    void askQuestion(CGeneral* speaker, const std::string& markup, std::function<void(int)> onAnswer) override
    {
        askInBox(speaker, markup, true, std::move(onAnswer));
    }
    void closeQuestion() override
    {
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
    }
    void talk(CGeneral* speaker, CCamp* camp, int office, const std::string& markup, bool autoClose,
              std::function<void()> onClose) override
    {
        talkInBox(speaker, camp, office, markup, true, autoClose, std::move(onClose));
    }
    // Both card games are played on their screens; without its screen file a game is answered at once.
    void startCardGame(bool flower, CGeneral* a, CGeneral* b, int mode, std::function<void(int)> onResult) override
    {
        if (flower) {
            if (HuaPaiUI* screen = HuaPaiUI::getInstance()) {
                screen->startGame(0, a, b);
                screen->m_onResult = std::move(onResult);
                return;
            }
        } else if (CLeafCardUI* screen = CLeafCardUI::getInstance()) {
            screen->startGame(0, a, b);
            screen->m_onResult = std::move(onResult);
            return;
        }
        IAwayScreens::startCardGame(flower, a, b, mode, std::move(onResult));
    }
    void startCardMatch(CGeneral* a, CGeneral* b, std::function<void(int)> onResult,
                        std::function<void(int, int)> onMatchResult) override
    {
        HuaPaiUI* screen = HuaPaiUI::getInstance();
        if (screen == nullptr) {
            IAwayScreens::startCardMatch(a, b, std::move(onResult), std::move(onMatchResult));
            return;
        }
        screen->startMatch(a, b);
        screen->m_onResult = std::move(onResult);
        screen->m_onMatchResult = std::move(onMatchResult);
    }
    void showDuelReady(CGeneral* general, CGeneral* opponent, std::function<void(int)> onResult) override
    {
        openDuelReady(fightDuelRequest(general, opponent), std::move(onResult));
    }
    void showBattleDuelReady(CGeneral* general, bool generalNotCommander, CGeneral* opponent,
                             bool opponentNotCommander, std::function<void(int)> onResult) override
    {
        openDuelReady(battleDuelRequest(general, generalNotCommander, opponent, opponentNotCommander),
                      std::move(onResult));
    }
    // Every month that has lines to read opens the report log while its "Open at the start of each month" holds
    // (and the report switch is on), so what the month end told (an officer who left, a city lost) waits for
    // the player on his desk; its closing then opens a due tournament's entrance or asks the horse-show
    // question. With the log kept shut they come at once.
    void openMonthFollowUp() override
    {
        const int followUp = CTurnBased::getInstance()->pickSpecialEvent();
        const CReportLog* log = CReportLog::getInstance();
        if (log->autoShow && reportLogEnabled && log->hasLines()) {
            ReportLogPages::getInstance()->show(followUp < 0 ? -1 : followUp);
            return;
        }
        if (followUp == kTournamentFollowUp)
            offerTournament();
        else if (CMainUI* desk = CMainUI::getInstance(); desk && followUp == kHorseShowFollowUp)
            desk->askOpenHorseShow();
    }

private:
    void openDuelReady(const DuelReadyRequest& request, std::function<void(int)> onResult)
    {
        CSoloReadyUI* ready = CSoloReadyUI::getInstance();
        if (ready == nullptr) {
            IAwayScreens::showDuelReady(request.player, request.opponent, std::move(onResult));
            return;
        }
        ready->showDuelReady(request);
        ready->setResultCallback(std::move(onResult));
    }
};

// A broken data file or a failed save or load is told in the engine's box, not only in the log.
void windowMessageBox(const char* words, const char* title)
{
    cocos2d::log("%s: %s", title ? title : "", words ? words : "");
    cocos2d::MessageBox(words, title);
}

// The statement's captives button: the captive screen for the player's fight work, back to the statement on close.
void openCaptives(CWork* work, std::function<void()> onClosed)
{
    CCaptiveHandleUI* captives = CCaptiveHandleUI::getInstance();
    if (!captives) {
        if (onClosed)
            onClosed();
        return;
    }
    captives->setFightWork(work);
    captives->onClose = std::move(onClosed);
    captives->show();
}

void frameTalk(int textId)
{
    talkInBox(nullptr, nullptr, 0, text(textId), false, true, nullptr);
}

// The campaign's services are installed before the window opens; a viewer built then would hold colour layers
// and textures made without a drawing context. It is made on first use, and made again after the public
// layer it sits on was torn down with it.
class WindowIllustrationScreen final : public IIllustrationScreen {
public:
    void present(const TIllustrationEntry& illustration) override
    {
        if (CIllustrationsUI* viewer = CIllustrationsUI::getInstance())
            viewer->present(illustration);
        else
            CIllustrationManager::getInstance()->finishIllustration();
    }
    void setFinished(bool finished) override
    {
        if (CIllustrationsUI* viewer = CIllustrationsUI::getInstance())
            viewer->setFinished(finished);
    }
    bool isFinished() const override
    {
        const CIllustrationsUI* viewer = CIllustrationsUI::getInstance();
        return viewer == nullptr || viewer->isFinished();
    }
};

// The viewer of the player's automatic fights, built when a fight is first shown (with the window's drawing
// context) and built again after the public layer went.
class WindowAutoBattle final : public CAutoBattleUI {
public:
    bool isShowing() const override
    {
        const CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::existing();
        return viewer && viewer->isShowing();
    }
    void show(CWork* attacker, CWork* defender, int attackerSoldiers, int defenderSoldiers, int mode,
              kiwa::mebattle::CAutoBattleFiled* field, std::function<void(unsigned)> onAnswer) override
    {
        if (CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::getInstance())
            viewer->show(attacker, defender, attackerSoldiers, defenderSoldiers, mode, field, std::move(onAnswer));
    }
    void close() override
    {
        if (CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::existing())
            viewer->close();
    }
};

// A march that garrisoned one of the player's cities waits until the player leaves that city's policy.
class WindowGarrisonPolicy final : public IGarrisonPolicyScreen {
public:
    void open(CCity* city, std::function<void()> onClosed) override
    {
        CPolicyUI::openForMarch(city, std::move(onClosed));
    }
};

// The mission office asks the mission screen's start check and opens its list.
class WindowSceneServices final : public cityscene::ISceneServices {
public:
    int checkMissionRequirements(TMissionInfo* mission) override { return CMissionUI::checkMissionStart(mission); }
    void showOfferedMissions() override
    {
        if (CMissionUI* screen = CMissionUI::getInstance())
            screen->showScreen();
    }
};

// A task script's trade step: the market's frame on the caravan tab, whose showing runs the page's show
// sequence; the step goes on at once and the page stays for the player.
void openCaravanVisit(CNpcInfo* caravan)
{
    CCity* capital = playerCapital();
    if (capital == nullptr || CCaravanVisitUI::getInstance() == nullptr)
        return;
    openBaseFrame2Menu(CCaravanVisitUI::kMarketRow, capital, 0, CCaravanVisitUI::kMarketTab);
    if (!CCaravanVisitUI::getInstance()->isVisible())
        CCaravanVisitUI::getInstance()->openForMission(caravan);
}

struct Installed {
    std::unique_ptr<WindowTurnScreens> turn;
    WindowGarrisonPolicy garrisonPolicy;
    WindowAutoBattle autoBattle;
    WindowIllustrationScreen illustrations;
    WindowProposalScreen proposals;
    WindowAwayScreens away;
    WindowSceneServices scene;
    QuickDuelScreen quickDuel;
};

std::unique_ptr<Installed> s_installed;

// The details' equipment change buttons: the treasure page alone, on that officer and slot, refreshing the
// details after a gift.
void openTreasureForSlot(CGeneral* general, int slot, std::function<void()> done)
{
    CTreasureRewardUI* page = CTreasureRewardUI::getInstance();
    CCity* city = general ? general->getCity() : nullptr;
    if (page == nullptr || city == nullptr)
        return;
    page->setPreselection(general, slot);
    openMapFrameMenu(CTreasureRewardUI::kDetailsRow, city, 0);
    page->setOnGiven([done = std::move(done)](CGeneral*) {
        if (done)
            done();
    });
}

} // namespace

void installCampaignWindowScreens()
{
    if (s_installed)
        return;
    s_installed = std::make_unique<Installed>();
    turnservices::setScreens(nullptr);
    s_installed->turn = std::make_unique<WindowTurnScreens>(*turnservices::screens());
    turnservices::setScreens(s_installed->turn.get());
    dayevents::setProposalScreen(&s_installed->proposals);
    awayservices::setScreens(&s_installed->away);
    cityscene::setServices(&s_installed->scene);
    setInputDialogRunner(std::make_unique<CInputDialogScreen>());
    setFrameTalkHook(&frameTalk);
    setRoomEndedNotice([](int) {
        if (CNetDisconnectUI* notice = CNetDisconnectUI::getInstance())
            notice->show();
    });
    // The profile's portraits are the editor's portrait group 1.
    CNetPlayerProfileUI::setIconPicker([](int current, std::function<void(int)> picked) {
        if (CEditorSelecticonUI* icons = CEditorSelecticonUI::getInstance()) {
            icons->openIconList(0, current, 1);
            icons->resultCallback = std::move(picked);
        }
    });
    platform::setMessageBoxHandler(&windowMessageBox);
    CIllustrationManager::getInstance()->setScreen(&s_installed->illustrations);
    CAutoBattleUI::install(&s_installed->autoBattle);
    // A duel the player does not watch is played back on the quick duel's screen.
    QuickDuel::setInstance(&s_installed->quickDuel);
    CBattleStatementUI::setCaptivesOpener(&openCaptives);
    CArchiveFileUI::registerPages();
    CAchievementUI::registerPage();
    installGeneralDetailsOpeners();
    CItemdetailinfoUI::installItemListOpener();
    CLiteAccountUI::portraitPicker = [](const std::function<void(int)>& chosen) {
        if (CEditorSelecticonUI* picker = CEditorSelecticonUI::getInstance()) {
            picker->openIconList(0, 0, 1);
            picker->resultCallback = chosen;
        }
    };
    CGovernmentAffairsUI::registerPage();
    CIntegrationUI::registerPage();
    CAppointmentUI::registerPage();
    CWareHouseUI::registerPage();
    // The scenario selection's Share opens the sharing screen.
    CSteamWorkShopUI::install(true);
    CAcademyUI::registerPage();
    CAcademyUI1::registerPage();
    CEmployGeneralUI::registerPage();
    CCajoleUI::registerPage();
    CAlienateUI::registerPage();
    CDestoryCityUI::registerPage();
    CIntrusionUI::registerPage();
    CMoveCapitalUI::registerPage();
    CPolicyUI::registerPage();
    fightworkservices::setPolicyScreen(&s_installed->garrisonPolicy);
    CIntelligenceUI::registerPage();
    CIncitesatrapUI::registerPage();
    CHorseRanchUI::registerPage();
    CLoanUI::registerPage();
    CBanquetUI::registerPage();
    registerBuildingScenes(true);
    CConscriptionUI::registerPage();
    CTrainUI::registerPage();
    CTransportUI::registerPage();
    CTransportUI::installFlowPage(true);
    CResignUI::registerPage();
    CTributaryuiUI::registerPage();
    CGeneralDispatchUI::registerPage();
    CResistanceUnionUI::registerPage();
    CRumourUI::registerPage();
    CTechnologyUI::registerPage();
    CSearchUI::registerPage();
    CInheritUI::registerPage();
    CGeneralMoveUI::registerPage();
    CHandleUI::registerPage();
    CWeaponMakeUI::registerPage();
    CWriteBookUI::registerPage();
    setWeaponMakeOpener(&CWeaponMakeUI::openForNpc);
    CTreasureRewardUI::registerPages(true);
    CLfg_JiYuanUI::registerPage();
    CLfg_RuGeUI::registerPage();
    CGernalDetailsUI::equipmentChangeOpener = &openTreasureForSlot;
    CGeneralContactUI::registerPage();
    CTavernCommunicationUI::registerPage();
    CNpcVisitUI::registerPages(true);
    CSubCampUI::registerPage();
    CCallNpcUI::registerPage();
    CCaravanVisitUI::registerPage();
    setCaravanVisitOpener(&openCaravanVisit);
    setMissionDispatchOpener(
        [](CCity* capital, int mode, int extra) { CMilitaryUI::openForMission(capital, mode, extra); });
    setNpcListRefresher([] {
        if (CNPCTaskUI* screen = CNPCTaskUI::getInstance())
            screen->refreshList();
    });
}

void removeCampaignWindowScreens()
{
    if (!s_installed)
        return;
    setWeaponMakeOpener(nullptr);
    CWriteBookUI::unregisterPage();
    CWeaponMakeUI::unregisterPage();
    CGernalDetailsUI::equipmentChangeOpener = nullptr;
    CLfg_RuGeUI::unregisterPage();
    CLfg_JiYuanUI::unregisterPage();
    CTreasureRewardUI::registerPages(false);
    CGeneralContactUI::unregisterPage();
    setNpcListRefresher(nullptr);
    CSubCampUI::unregisterPage();
    setCaravanVisitOpener(nullptr);
    setMissionDispatchOpener(nullptr);
    CCaravanVisitUI::unregisterPage();
    CCallNpcUI::unregisterPage();
    CNpcVisitUI::registerPages(false);
    CTavernCommunicationUI::unregisterPage();
    CHandleUI::unregisterPage();
    CGeneralMoveUI::unregisterPage();
    CInheritUI::unregisterPage();
    CSearchUI::unregisterPage();
    CTechnologyUI::unregisterPage();
    CRumourUI::unregisterPage();
    CResistanceUnionUI::unregisterPage();
    CGeneralDispatchUI::unregisterPage();
    CTributaryuiUI::unregisterPage();
    CResignUI::unregisterPage();
    CTransportUI::installFlowPage(false);
    CTransportUI::unregisterPage();
    CTrainUI::unregisterPage();
    CConscriptionUI::unregisterPage();
    registerBuildingScenes(false);
    CHorseRanchUI::unregisterPage();
    CLoanUI::unregisterPage();
    CIncitesatrapUI::unregisterPage();
    CIntelligenceUI::unregisterPage();
    fightworkservices::setPolicyScreen(nullptr);
    CPolicyUI::unregisterPage();
    CMoveCapitalUI::unregisterPage();
    CIntrusionUI::unregisterPage();
    CDestoryCityUI::unregisterPage();
    CAlienateUI::unregisterPage();
    CCajoleUI::unregisterPage();
    CEmployGeneralUI::unregisterPage();
    CBanquetUI::unregisterPage();
    CAcademyUI1::unregisterPage();
    CAcademyUI::unregisterPage();
    CAppointmentUI::unregisterPage();
    CWareHouseUI::unregisterPage();
    CSteamWorkShopUI::install(false);
    CIntegrationUI::unregisterPage();
    CGovernmentAffairsUI::unregisterPage();
    CAchievementUI::unregisterPage();
    CArchiveFileUI::unregisterPages();
    removeGeneralDetailsOpeners();
    CItemdetailinfoUI::removeItemListOpener();
    CLiteAccountUI::portraitPicker = nullptr;
    CIllustrationManager::getInstance()->setScreen(nullptr);
    CBattleStatementUI::setCaptivesOpener(nullptr);
    if (CAutoBattleUI::getInstance() == &s_installed->autoBattle)
        CAutoBattleUI::install(nullptr);
    if (QuickDuel::getInstance() == &s_installed->quickDuel)
        QuickDuel::setInstance(nullptr);
    platform::setMessageBoxHandler(nullptr);
    setFrameTalkHook(nullptr);
    setInputDialogRunner(nullptr);
    cityscene::setServices(nullptr);
    awayservices::setScreens(nullptr);
    dayevents::setProposalScreen(nullptr);
    turnservices::setScreens(nullptr);
    s_installed.reset();
}
