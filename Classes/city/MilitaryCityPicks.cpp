/*
 * Lets the player choose the source, target and joint cities of an attack on the world map or in a
 * city table. startWorldPick hides the screen, remembers the kind of pick and puts its own click
 * handlers on the cities; the map click and the table's confirm both end in onCityPicked. From
 * there or from a cancel, endWorldPick gives the map back its handlers and the screen returns.
 * m_pick, m_jointSlot and m_picking carry the state between these callbacks.
 */
#include "city/CMilitaryUI.h"
#include "bigmap/CWorldMapNodes.h"
#include "city/MilitaryLinks.h"
#include "city/MilitaryUIParts.h"

#include "common/FormatText.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "gui/elements/CGameElementList.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

using namespace cocos2d;
using militaryui::text;

namespace {

constexpr int kPickMode = 37;
// The world screen's step hints: the target is "the city to send to"; the source and the joint cities are
// picked among the camp's own.
constexpr int kTargetPickHint = 1;
constexpr int kOwnCityPickHint = 4;
constexpr int kCityTableLayout = 49;
constexpr int kDirectDomain = 1;

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// The table takes untyped pointers, and onCityList casts them back to CCity*, so the list may hold
// nothing else.
std::vector<void*> asElements(const std::vector<CCity*>& cities)
{
    return std::vector<void*>(cities.begin(), cities.end());
}

} // namespace

// Fills the list and returns the player's capital, or null with an empty list when there is no
// player camp.
CCity* CMilitaryUI::collectAttackTargets(CCity* source, std::vector<CCity*>& list)
{
    list.clear();
    CCamp* player = playerCamp();
    if (player == nullptr)
        return nullptr;
    player->collectReachableTargets(source, list, true);
    player->collectSpecialTargets(source, list, true);
    CCity* capital = player->getCapital();
    // Treaties are judged for the camp that owns the capital; without a capital the player's own
    // camp stands in.
    const CCamp* seat = capital ? capital->getCityOwner() : player;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    CCampManager* camps = CCampManager::getInstance();
    const CCamp* sourceCamp = source ? source->getCityOwner() : nullptr;
    // Drops cities under an armistice or in the same coalition, and cities of the source's camp
    // that lie in another subcamp. The last test reads source only after a non-null owner matched
    // sourceCamp, which is null whenever source is.
    std::erase_if(list, [&](const CCity* city) {
        const CCamp* owner = city->getCityOwner();
        return relations->hasArmistice(owner, seat) || camps->inSameCoalition(owner, seat) ||
               (owner && owner == sourceCamp && city->subcampid != source->subcampid);
    });
    return capital;
}

void CMilitaryUI::reportJointAttack(CCity* city, const CGeneral* leader, int soldiers)
{
    if (city == nullptr || leader == nullptr)
        return;
    // A city may have no satrap: its own name stands in for his.
    const std::string satrap = city->getSatrap() ? militaryui::fullName(city->getSatrap()) : city->getName();
    char line[1024];
    // The two texts take their arguments in a different order: satrap then city here, city then
    // satrap and the count below.
    if (soldiers <= 0)
        formatText(line, sizeof line, text(25087), satrap.c_str(), city->getName());
    else
        formatText(line, sizeof line, text(25086), city->getName(), satrap.c_str(), soldiers);
    CReportLog::getInstance()->addReport(city, 3, line, false);
}

std::vector<CCity*> CMilitaryUI::sourceCandidates()
{
    std::vector<CCity*> out;
    if (CCamp* player = playerCamp())
        for (CCity* city : player->getCities())
            if (city && city->subcampid == kDirectDomain)
                out.push_back(city);
    return out;
}

// Leaves out the capital and each city already in a joint slot, so one city cannot fill two slots.
std::vector<CCity*> CMilitaryUI::jointCandidates() const
{
    std::vector<CCity*> out;
    CCamp* player = playerCamp();
    if (player == nullptr)
        return out;
    for (CCity* city : player->getCities())
        if (city && city != player->getCapital() && std::find(m_joint.begin(), m_joint.end(), city) == m_joint.end())
            out.push_back(city);
    return out;
}

// Serves both the map and the table, so the two offer the same cities. Targets depend on m_source
// as it stands at the call.
std::vector<CCity*> CMilitaryUI::candidatesOf(int pick) const
{
    std::vector<CCity*> list;
    if (pick == kPickSource)
        return sourceCandidates();
    if (pick == kPickJoint)
        return jointCandidates();
    collectAttackTargets(m_source, list);
    return list;
}

void CMilitaryUI::startWorldPick(int pick)
{
    SoundManager::getInstance()->playUISound(0);
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.clearSelection();
    // Set before the map opens, because the city list and click callbacks read it to know what is
    // being picked.
    m_pick = pick;
    const std::vector<CCity*> candidates = candidatesOf(pick);
    setVisible(false);
    if (pick != kPickJoint)
        picks.setMapClickable(false);
    picks.open(kPickMode, pick == kPickTarget ? kTargetPickHint : kOwnCityPickHint, [this] { onCityList(); });
    CCityManager* cities = CCityManager::getInstance();
    CWorldMapNodes::getInstance()->enableOnlyCities(candidates);
    // A pick started during another first restores the saved handlers; otherwise the push below
    // would save the old pick's handlers as the map's.
    if (m_picking)
        cities->popClickHandlers();
    cities->pushClickHandlers();
    m_picking = true;
    cities->setWorldCityHandler(picks.newCityMarker());
    cities->setMainCityHandler(galehold::newDelegate(this, &CMilitaryUI::onCityPicked));
    picks.setCancel([this] { onWorldPickCancelled(); });
    if (pick != kPickJoint)
        picks.disableFilterButton();
}

void CMilitaryUI::onChooseSourceCity(Ref*)
{
    startWorldPick(kPickSource);
}

void CMilitaryUI::onChooseTargetCity(Ref*)
{
    startWorldPick(kPickTarget);
}

void CMilitaryUI::onChooseJointCity(Ref* button)
{
    const CCamp* owner = m_target ? m_target->getCityOwner() : nullptr;
    // A joint city needs a target first. A target without an owner is accepted.
    if (m_target == nullptr || (owner && owner->capitalIdIn127To130()))
        return;
    const int slot = rowOf(button, 1);
    if (slot != 0 && slot != 1)
        return;
    m_jointSlot = slot;
    startWorldPick(kPickJoint);
}

// Undoes what startWorldPick did to the map but leaves the screen hidden: each caller shows it
// again in its own way.
void CMilitaryUI::endWorldPick()
{
    // Once only: a second give-back would find no saved handlers and drop the map's own.
    if (!m_picking)
        return;
    // Cleared before the table closes, so a call that comes back here meanwhile stops at the check
    // above.
    m_picking = false;
    // A pick made on the map leaves no table behind.
    if (CGameElementList* table = CGameElementList::getCityList(); table && table->isOpen())
        table->closeList();
    CCityManager* cities = CCityManager::getInstance();
    cities->popClickHandlers();
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.close();
    picks.setCancel(nullptr);
    picks.setMapClickable(true);
    CWorldMapNodes::getInstance()->enableAllCities();
}

void CMilitaryUI::onCityPicked(CCity* city)
{
    if (m_pick == kPickSource)
        onSourceCityPicked(city);
    else if (m_pick == kPickTarget)
        onTargetCityPicked(city);
    else
        onJointCityPicked(city);
}

void CMilitaryUI::onSourceCityPicked(CCity* city)
{
    if (city == nullptr)
        return;
    // Targets are collected from the source, so a new source makes the old target void. Picking
    // the same source again keeps it. The comparison must come before the assignment.
    if (city != m_source)
        m_target = nullptr;
    m_source = city;
    reopenForCities();
}

void CMilitaryUI::onTargetCityPicked(CCity* city)
{
    if (city == nullptr)
        return;
    m_target = city;
    reopenForCities();
}

void CMilitaryUI::reopenForCities()
{
    // The saved handlers come back once: a second restore would find none saved and drop them all.
    endWorldPick();
    prepareAttack(m_source, m_target);
    show();
}

// Only the joint rows are redrawn. The attack is not prepared again, as it is after a source or
// target pick.
void CMilitaryUI::onJointCityPicked(CCity* city)
{
    if (m_jointSlot == 0 || m_jointSlot == 1)
        m_joint[std::size_t(m_jointSlot)] = city;
    showJointCities(m_joint[0], m_joint[1], m_joint[2]);
    endWorldPick();
    setVisible(true);
}

void CMilitaryUI::onClearJointCity(Ref* button)
{
    SoundManager::getInstance()->playUISound(0);
    const int slot = rowOf(button, 1);
    if (slot != 0 && slot != 1)
        return;
    // The other slots do not move up: clearing slot 0 leaves slot 1's city where it is.
    m_joint[std::size_t(slot)] = nullptr;
    showJointCities(m_joint[0], m_joint[1], m_joint[2]);
}

// The cities chosen before the pick stay as they were.
void CMilitaryUI::onWorldPickCancelled()
{
    endWorldPick();
    setVisible(true);
}

void CMilitaryUI::onCityList()
{
    CGameElementList* table = CGameElementList::getCityList();
    if (table == nullptr)
        return;
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kCityTableLayout, groups);
    std::vector<void*> preselected;
    if (m_pick == kPickSource && m_source)
        preselected.push_back(m_source);
    else if (m_pick == kPickTarget && m_target)
        preselected.push_back(m_target);
    else if (m_pick == kPickJoint)
        for (CCity* city : m_joint)
            if (city)
                preselected.push_back(city);
    table->setResultDelegate(
        new galehold::CFunctionDelegate<CGameElementList*, int, int*>([this](CGameElementList* list, int button, int*) {
            // Confirming with nothing selected matches neither branch, so the pick goes on.
            if (button == CGameElementList::kConfirm && list->getSelectedCount() > 0)
                onCityPicked(static_cast<CCity*>(list->getSelected(0)));
            else if (button == CGameElementList::kCancel)
                onWorldPickCancelled();
        }));
    table->openList(asElements(candidatesOf(m_pick)), groups, 1, &preselected, nullptr, 0, true, true, 0);
}
