/*
 * Carries out the confirm button: it either sends the composed force on its way or starts a
 * mission's battle. Mission modes go straight to startMissionBattle(). For the others dispatch()
 * runs at once, or after the player has agreed to take busy generals off their work. It packs the
 * rows into an order for sendForce(), reports the result to the opener and closes the screen. An
 * attack on a city also shows its political cost and a departure illustration.
 */
#include "city/CMilitaryUI.h"
#include "common/LanguageId.h"
#include "city/MilitaryLinks.h"
#include "city/MilitaryUIParts.h"

#include "bigmap/CBigMapUI.h"
#include "common/FormatText.h"
#include "common/IllustrationManager.h"
#include "common/SoundManager.h"
#include "game/CGameSaveTask.h"
#include "game/orders/ForceDispatch.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "common/ReportLog.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

using namespace cocos2d;
using militaryui::text;

namespace {

// A busy general on work type 20 is not asked about; his work is cancelled all the same.
constexpr int kUnaskedWork = 20;
constexpr int kDepartureIllustration = 26;
constexpr int kFirstMissionArmyId = 1000;
constexpr int kBattleTestSection = 8;
constexpr int kDsOffice = 3;
constexpr const char* kBattleSound = "sound/menu/battle.ogg";

} // namespace

// An empty result means there is nobody to ask about, and onConfirm() relies on that. Two generals
// at most are named; from three on, a text with the full count follows. Four busy generals give
// two names and the number 4.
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
    std::string names = militaryui::fullName(busy[0]) + listSeparator() + militaryui::fullName(busy[1]);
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
    // A mission's battle, custom, anniversary or one of the set-ups (whose enemy the mission panel shows), is
    // fought by the chosen armies in the battle section.
    if (m_mode == kCustomBattle || m_mode == kAnniversaryBattle || m_mode == kSetupBattle) {
        startMissionBattle();
        return;
    }
    const std::string busy = busyGeneralsText();
    if (busy.empty()) {
        // With nobody busy the special capital step is asked for and the battle sound is not;
        // after the question, onBusyGeneralsAnswer() passes both flags the other way round.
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
    // The ds of the source city's camp asks the question; id 0 is passed if there is none.
    box->setSpeakerById(ds ? ds->getId() : 0, 1);
    box->setMarkup(reportLineMarkup(question).c_str());
    box->showQuery();
    // Nothing has been sent when onConfirm() ends here. The force leaves from the callback, and
    // only if the answer is 1.
    box->setResultCallback([this](int answer) { onBusyGeneralsAnswer(answer); });
}

void CMilitaryUI::onBusyGeneralsAnswer(int answer)
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    // For another answer than 1 the dispatch screen stays open with its composition, so the player
    // can change the generals and confirm again.
    if (answer == 1)
        dispatch(false, true);
    else
        SoundManager::getInstance()->playUISound(1);
}

void CMilitaryUI::dispatch(bool specialCapitalStep, bool battleSound)
{
    TForceOrder order;
    // Only the aim depends on the mode here. Source, target and alerting work are all filled in,
    // and whichever the mode does not use may be null.
    order.aim = m_mode == kAnswerAttack ? TForceOrder::Aim::kForce
                : m_mode == kJoinFight  ? TForceOrder::Aim::kFight
                                        : TForceOrder::Aim::kCity;
    order.source = m_source;
    order.target = m_target;
    order.alertWork = m_alertWork;
    // The equipment is paid when the force leaves, whatever the opener's delegate then makes of it.
    order.equipmentCost = getEquipmentCost();
    // The opener starts the march on a city when its own steps are ready for it.
    order.startsMarch = false;
    order.friendlyCosts = true;
    order.specialCapitalSetback = specialCapitalStep;
    CTroops& troops = order.troops;
    troops.reset();
    // The money button answers for food as well. When a fight is joined it is disabled, so the
    // force leaves with neither, whatever the fields still hold.
    const bool supplied = m_moneyButton->isEnabled();
    troops.money = supplied ? m_moneyCarried : 0;
    troops.food = supplied ? (m_foodChosen != 0 ? m_foodChosen : m_defaultFood) : 0;
    troops.leader = m_leader;
    for (const CChosenArmy& army : m_composition.armies()) {
        if (troops.getCount() >= CTroops::kMaxArmies)
            break;
        // The row's unit is copied and then completed with generals and equipment, which the
        // composition keeps beside the unit. The composition itself is not changed.
        CArmyUnit unit = army.unit;
        unit.setGeneral(army.general);
        unit.setViceGeneral(army.viceGeneral);
        unit.weaponType = army.weaponType;
        unit.boatType = army.boatType;
        troops.addArmy(unit);
    }
    // The lambda passes the force to the opener's delegate together with the two joint attack
    // choices. The returned cost is needed below for the consequences.
    const TForceOutcome cost = sendForce(order, [this](const CTroops& force) {
        m_result.call(force, m_joint[0], m_joint[1]);
    });
    if (m_mode == kAttackCity) {
        showAttackConsequences(cost);
        if (m_leader)
            m_leader->playVoice(m_leader->isCampLeader() ? 7 : 38);
    }
    if (battleSound)
        SoundManager::getInstance()->playEffect(kBattleSound, false);
    // The talk and the illustration may still be running after this. formatDepartureText() then
    // reads m_leader and m_target, so closing must leave both in place.
    close();
}

void CMilitaryUI::showAttackConsequences(const TForceOutcome& cost)
{
    const CCamp* owner = m_target ? m_target->getCityOwner() : nullptr;
    // Without notoriety, or with a city nobody owns, there is no one to complain, and the
    // illustration comes at once.
    if (cost.notoriety == 0 || owner == nullptr) {
        showDepartureIllustration();
        return;
    }
    const std::string leaderName = militaryui::fullName(owner->getLeader());
    char words[1024];
    // Prestige is negated for the sentence: a change of -50 is told as 50. The text differs for an
    // allied camp.
    formatText(words, sizeof words, text(cost.allied ? 8797 : 8798), leaderName.c_str(), -cost.prestige,
               cost.notoriety);
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (talk == nullptr) {
        showDepartureIllustration();
        return;
    }
    talk->setSpeakerByOffice(CCampManager::getInstance()->getPlayerCamp(), kDsOffice);
    talk->setMarkup(reportLineMarkup(words).c_str());
    // The illustration waits until the talk has ended. Each path through this method leads to it
    // exactly once.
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
    // The size must be checked before the cast below, which would turn a negative value into a
    // huge one.
    if (info == nullptr || buffer == nullptr || size <= 0)
        return;
    formatText(buffer, std::size_t(size), text(info->TextID), militaryui::fullName(m_leader).c_str(),
               m_target ? m_target->getName() : "");
}

void CMilitaryUI::startMissionBattle()
{
    reportLogEnabled = false;
    // Saved before the armies are handed over and the map resources released, so the save shows
    // the game as it stood before the battle.
    CGameSaveTask::writeAutoSave();
    std::vector<battleArmy> armies;
    // Ids run upwards in row order: 1000 for the first army, 1001 for the second. A missing
    // general or vice general is written as id 0.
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
    // Releases the map only if one exists; existing() is asked so that the null case can be passed
    // over.
    if (CBigMapUI* map = CBigMapUI::existing())
        map->releaseMapResources();
    battles.setBattleTestSetup(0, 0, 0, 0, 1, 0, 0, 0, 1);
    // The section changes last, once the player's armies and the battle set-up are in place.
    battles.changeSection(kBattleTestSection);
    close();
}
