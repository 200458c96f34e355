#include "city/CMilitaryUI.h"
#include "city/MilitaryLinks.h"
#include "city/MilitaryUIParts.h"

#include "bigmap/CBigMapUI.h"
#include "common/FormatText.h"
#include "common/IllustrationManager.h"
#include "common/SoundManager.h"
#include "game/CGameSaveTask.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/reports/CCityTaskReport.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <cstdlib>

using namespace cocos2d;
using militaryui::text;

namespace {

// A busy general on work type 20 is not asked about; his work is cancelled all the same.
constexpr int kUnaskedWork = 20;
constexpr int kIntelligenceWork = 10;
constexpr int kDepartureIllustration = 26;
constexpr int kSpecialCapitalSetback = -50;
constexpr int kFirstMissionArmyId = 1000;
constexpr int kBattleTestSection = 8;
constexpr int kDsOffice = 3;
constexpr const char* kBattleSound = "sound/menu/battle.ogg";

// The loyalty every officer keeps after an attack on an ally.
constexpr float kAllyAttackLoyalty = 0.95f;

// The talk's two numbers by the relation to the target's camp: allied, level 0, level 1.
struct Penalty {
    int first;
    int second;
};
constexpr Penalty kAllyPenalty{500, 250};
constexpr Penalty kLevelPenalties[] = {{300, 150}, {200, 100}};

// The general whose intelligence work in his camp's capital a dispatch ends.
const CGeneral* capitalIntelligenceOfficer(const CCamp* camp)
{
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (capital == nullptr)
        return nullptr;
    for (const CGeneral* officer : capital->getOfficerList())
        if (officer && officer->getWork()->getType() == kIntelligenceWork)
            return officer;
    return nullptr;
}

} // namespace

std::string CMilitaryUI::busyGeneralsText() const
{
    std::vector<const CGeneral*> busy;
    for (const CChosenArmy& army : m_composition.armies())
        for (const CGeneral* g : {army.general, army.viceGeneral})
            if (g && g->isBusy() && g->getWork()->getType() != kUnaskedWork)
                busy.push_back(g);
    if (busy.empty())
        return {};
    if (busy.size() == 1)
        return militaryui::fullName(busy.front());
    std::string names = militaryui::fullName(busy[0]) + "," + militaryui::fullName(busy[1]);
    if (busy.size() >= 3) {
        char more[1024];
        formatText(more, sizeof more, "%s%s", names.c_str(), militaryui::textWith(8472, int(busy.size())).c_str());
        names = more;
    }
    return names;
}

void CMilitaryUI::onConfirm(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_mode == kCustomBattle || m_mode == kAnniversaryBattle) {
        startMissionBattle();
        return;
    }
    // What a set-up battle of a mission should start is not settled: its confirm does nothing.
    if (m_mode == kSetupBattle)
        return;
    const std::string busy = busyGeneralsText();
    if (busy.empty()) {
        dispatch(true, false);
        return;
    }
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    char question[1024];
    formatText(question, sizeof question, text(8850), busy.c_str());
    const CCamp* camp = m_source ? m_source->getCityOwner() : nullptr;
    const CGeneral* ds = camp ? camp->getDs() : nullptr;
    box->setSpeakerById(ds ? ds->getId() : 0, 1);
    box->setMarkup(reportLineMarkup(question).c_str());
    box->showQuery();
    delete box->resultDelegate;
    box->resultDelegate = galehold::newDelegate(this, &CMilitaryUI::onBusyGeneralsAnswer);
}

void CMilitaryUI::onBusyGeneralsAnswer(int answer)
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    if (answer == 1)
        dispatch(false, true);
    else
        SoundManager::getInstance()->playUISound(1);
}

void CMilitaryUI::dispatch(bool specialCapitalStep, bool battleSound)
{
    CTroops troops;
    troops.reset();
    const bool supplied = m_moneyButton->isEnabled();
    troops.money = supplied ? m_moneyCarried : 0;
    troops.food = supplied ? (m_foodChosen != 0 ? m_foodChosen : m_defaultFood) : 0;
    troops.leader = m_leader;
    // The equipment is paid when the force leaves, whatever the opener's delegate then makes of it.
    const int cost = getEquipmentCost();
    if (m_source) {
        m_source->addCityMoney(-cost, 0);
        m_source->addMoneyExpenseStat(11, std::abs(cost));
    }
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    for (const CChosenArmy& army : m_composition.armies()) {
        if (troops.getCount() >= CTroops::kMaxArmies)
            break;
        CArmyUnit unit = army.unit;
        unit.setGeneral(army.general);
        unit.setViceGeneral(army.viceGeneral);
        for (CGeneral* g : {army.general, army.viceGeneral}) {
            if (g == nullptr)
                continue;
            if (g->getCamp() && g->getCamp() == player && capitalIntelligenceOfficer(g->getCamp()) == g)
                CCityTaskReport::getInstance()->addReport(g->getCity(), 2, text(8723), false);
            g->cancelWork();
        }
        unit.weaponType = army.weaponType;
        unit.boatType = army.boatType;
        troops.addArmy(unit);
    }
    if (troops.getCount() > 0 && m_leader) {
        if (m_mode == kAnswerAttack)
            m_leader->startAttackTroopsWork(m_alertWork, troops);
        else if (m_mode == kJoinFight)
            m_leader->startReinforceWork(m_alertWork, troops);
    }
    if (m_result)
        m_result->invoke(troops, m_joint[0], m_joint[1]);
    if (m_mode == kAttackCity) {
        showAttackConsequences();
        if (m_leader)
            m_leader->playVoice(m_leader->isCampLeader() ? 7 : 38);
    }
    CCamp* targetCamp = m_target ? m_target->getCityOwner() : nullptr;
    if (m_source && m_target && m_mode == kAttackCity)
        CCampRelationManager::getInstance()->onAttackDeclared(m_source->getCityOwner(), targetCamp, true);
    if (specialCapitalStep && targetCamp && targetCamp->capitalIdIn108To114())
        CCampManager::getInstance()->setSpecialCapitalProgress(targetCamp, kSpecialCapitalSetback);
    if (battleSound)
        SoundManager::getInstance()->playEffect(kBattleSound, false);
    close();
}

void CMilitaryUI::showAttackConsequences()
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CCamp* owner = m_target ? m_target->getCityOwner() : nullptr;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    const bool allied = CCamp::isValid(owner) && relations->getAllianceState(player, owner) == 0;
    const int level = CCamp::isValid(owner) ? relations->getRelationLevel(player, owner) : -1;
    if (!allied && level != 0 && level != 1) {
        showDepartureIllustration();
        return;
    }
    const Penalty penalty = allied ? kAllyPenalty : kLevelPenalties[level];
    const std::string leaderName = militaryui::fullName(owner->getLeader());
    char words[1024];
    formatText(words, sizeof words, text(allied ? 8797 : 8798), leaderName.c_str(), penalty.first, penalty.second);
    if (allied) {
        std::vector<CGeneral*> officers;
        player->appendOfficers(officers);
        for (CGeneral* officer : officers)
            officer->setLoyalty(static_cast<int>(static_cast<float>(officer->getLoyalty()) * kAllyAttackLoyalty));
    }
    char report[1024];
    formatText(report, sizeof report, text(allied ? 8799 : 8800), leaderName.c_str(), penalty.first, penalty.second);
    CCityTaskReport::getInstance()->addReport(m_source, 3, report, false);
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (talk == nullptr) {
        showDepartureIllustration();
        return;
    }
    talk->setSpeakerByOffice(player, kDsOffice);
    talk->setMarkup(reportLineMarkup(words).c_str());
    talk->show(new galehold::CFunctionDelegate<>([this] { showDepartureIllustration(); }), false);
}

void CMilitaryUI::showDepartureIllustration()
{
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    // The manager drops the callback when the illustration ends, after its pages took their captions.
    illustrations->setTextCallback(galehold::newDelegate(this, &CMilitaryUI::formatDepartureText));
    illustrations->showIllustration(kDepartureIllustration);
}

void CMilitaryUI::formatDepartureText(const TIllustrationInfo* info, char* buffer, int size)
{
    if (info == nullptr || buffer == nullptr || size <= 0)
        return;
    formatText(buffer, std::size_t(size), text(info->TextID), militaryui::fullName(m_leader).c_str(),
               m_target ? m_target->getName() : "");
}

void CMilitaryUI::startMissionBattle()
{
    reportLogEnabled = false;
    CGameSaveTask::writeAutoSave();
    std::vector<battleArmy> armies;
    int id = kFirstMissionArmyId;
    for (const CChosenArmy& army : m_composition.armies()) {
        battleArmy record;
        record.id = id++;
        record.general1 = army.general ? army.general->getId() : 0;
        record.general2 = army.viceGeneral ? army.viceGeneral->getId() : 0;
        record.armyType = army.unit.armyType;
        record.number = army.unit.soldiers;
        record.weaponType = army.weaponType;
        record.boatType = army.boatType;
        armies.push_back(record);
    }
    militaryui::IMissionBattles& battles = militaryui::missionBattles();
    battles.setPlayerArmies(armies);
    if (CBigMapUI* map = CBigMapUI::existing())
        map->releaseMapResources();
    battles.setBattleTestSetup(0, 0, 0, 0, 1, 0, 0, 0, 1);
    battles.changeSection(kBattleTestSection);
    close();
}
