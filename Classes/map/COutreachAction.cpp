/*
 * Runs a joint attack as a small state machine driven by Step. The first step gathers the joiners,
 * then they call out one at a time with a wait between them, and finally all strike in parallel
 * until each has finished. Actor, target and joiners are held by weak links and read again at each
 * stage, since a unit may vanish between steps. Begin raises the target and layer flags for the
 * strike and End lowers them, so every way out after Begin has raised them must pass through End.
 */
#include "map/COutreachAction.h"

#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/mapsprite/UnitFeedback.h"
#include "map/mapsprite/UnitWorld.h"
#include "world/CCamp.h"

#include <algorithm>
#include <cmath>

using namespace followups;

namespace {

constexpr int kStepStriking = 2;
constexpr int kStepAnnouncing = 4;
constexpr int kBuffCommanded = 29;
constexpr int kForcedJoinBonus = 46;

// The worn set's 2-piece parameter as a fraction; -1 when fewer than two pieces are worn.
double setFraction(const CMapSprite& unit, int setId)
{
    // The id is checked against the array bounds before it is used as an index.
    if (setId <= 0 || setId >= kSetPieceEntries || unit.m_setPieces[static_cast<std::size_t>(setId)] < 2)
        return -1;
    // Two pieces of a set that is not found give 0, which differs from -1: the set counts as worn
    // but adds nothing.
    const TItemSetInfo* set = CItemManager::getInstance()->findItemSet(setId);
    return set ? set->effectValue[0] * 0.01 : 0.0;
}

} // namespace

double COutreachAction::RelationJoinChance(int kind, int relation, int distance)
{
    const double base = kind >= 2 && kind <= 8 ? 0.3 : 0.0;
    if (base <= 0 || relation <= 0)
        return 0;
    // Relation 250 at distance 0 gives 0.5 / 5 + 75 / 750 = 0.2. Relation 1000 at distance 0
    // reaches the cap of 0.3. A large distance can make the result negative, which Joins treats as
    // no chance.
    const double q = std::sqrt(relation / 1000.0) / 5.0 + (75 - distance) / 750.0;
    return std::min(q, base);
}

void COutreachAction::SetUnits(CMapSprite* actor, CMapSprite* target)
{
    m_actor.Link(actor);
    m_target.Link(target);
}

// The grounds are tried in a fixed order. The skill and the buff each settle the matter with a
// single roll, so a unit that fails there gets no second try through its bond; a failed
// forced-join roll does go on to the bond.
bool COutreachAction::Joins(CMapLayer& layer, CMapSprite& unit, bool& forced)
{
    CMapSprite* actor = m_actor.Get();
    if (unit.HasSpecialSkill(101)) {
        const double set = setFraction(unit, 16);
        return CMapSprite::SkillParam(101, 1) + (set > 0 ? set : 0) > randomUnit();
    }
    if (unit.HasBuff(kBuffCommanded)) {
        double set = 0;
        // These sets are looked up on the actor, not on the joining unit. The first one worn
        // counts, even if its parameter is 0.
        for (int id : {17, 68, 69})
            if (const double f = actor ? setFraction(*actor, id) : -1; f >= 0) {
                set = f;
                break;
            }
        return CMapSprite::SkillParam(102, 0) + set > randomUnit();
    }
    const float bonus = unit.m_setBonus[kForcedJoinBonus];
    if (layer.m_forcedJoin && bonus != 0 && bonus > randomUnit()) {
        forced = true;
        return true;
    }
    CGeneral* a = MainGeneral(actor);
    CGeneral* b = MainGeneral(&unit);
    if (a == nullptr || b == nullptr)
        return false;
    const int kind = a->getRelationKind(b);
    if (kind > 8)
        return false;
    const double chance =
        RelationJoinChance(kind, b->getRelation(a->getId()), battleUnitWorld()->CompatibilityDistance(b, a));
    if (chance <= 0)
        return false;
    const CCamp* camp = a->getCamp();
    // Outside the player's camp, or without a camp, the chance is half as high again: 0.2 becomes
    // 3000 in 10000 instead of 2000, and the cap of 0.3 becomes 0.45.
    const double scale = camp && camp->isPlayerCamp() ? 1.0 : 1.5;
    return chance * 10000 * scale > randomBelow(10000);
}

bool COutreachAction::Reaches(CMapLayer& layer, CMapSprite& unit, const CMapSprite& target)
{
    // Foot and horse reach a wall top only from a wall top.
    if (target.m_tile && target.m_tile->kind == kTileKindPassageEnd &&
        !(unit.m_tile && unit.m_tile->kind == kTileKindPassageEnd) && (unit.m_armyClass == 1 || unit.m_armyClass == 2))
        return false;
    // The unit's own aim from where it stands, over the tiles in its reach (the round parts' target list
    // stands in for the player's menu and is not asked here).
    std::vector<CMapTile*> range, targets;
    // The tiles in reach are collected first because the target search works over them.
    layer.CollectMoveRange(unit.m_tile, &unit, range, false);
    unit.CollectActionTargets(0, unit.m_tile, range, targets, nullptr);
    return std::find(targets.begin(), targets.end(), target.m_tile) != targets.end();
}

std::vector<CMapSprite*> COutreachAction::FindJoiners(CMapLayer& layer)
{
    std::vector<CMapSprite*> out;
    m_joiners.clear();
    CMapSprite* actor = m_actor.Get();
    CMapSprite* target = m_target.Get();
    if (actor == nullptr || target == nullptr)
        return out;
    bool forcedNoted = false, enteredAfterForced = false;
    // Walks a copy, so a change to the layer's unit list during the checks cannot disturb the
    // loop.
    for (CMapSprite* unit : std::vector<CMapSprite*>(layer.m_unitSprites)) {
        if (unit == nullptr || unit == actor || unit->m_side != actor->m_side ||
            unit->m_armyClass == kArmyClassEngine || unit->IsDisabled() || unit->HasBuff(kBuffDefend))
            continue;
        bool forced = false;
        if (!Joins(layer, *unit, forced))
            continue;
        // Noted before the reach check. The layer's forced join is used up only if a unit enters
        // the list at or after the first forced roll: if the one forced unit cannot reach and
        // nobody follows, it stays available.
        forcedNoted = forcedNoted || forced;
        if (!Reaches(layer, *unit, *target))
            continue;
        TJoiner joiner;
        joiner.unit.Link(unit);
        m_joiners.push_back(joiner);
        out.push_back(unit);
        enteredAfterForced = enteredAfterForced || forcedNoted;
    }
    if (forcedNoted && enteredAfterForced)
        layer.m_forcedJoin = 0;
    return out;
}

int COutreachAction::Step(CMapLayer* layer, float)
{
    // Returns 0 while waiting between calls, and 1 while the blows are running.
    switch (m_step) {
    case 0:
        if (layer == nullptr || FindJoiners(*layer).empty())
            return Done();
        m_cursor = 0;
        return Announce();
    case kStepAnnouncing:
        return Awake() ? Announce() : 0;
    case kStepStriking:
        return Strike(layer);
    default:
        return Done();
    }
}

int COutreachAction::Announce()
{
    if (m_cursor >= m_joiners.size())
        return Begin(CMapLayer::GetCurrent());
    // The cursor moves on before the joiner is checked, so one that has vanished is passed over in
    // silence but still takes its wait.
    CMapSprite* joiner = m_joiners[m_cursor++].unit.Get();
    CMapSprite* actor = m_actor.Get();
    if (joiner && actor) {
        const int text = randomBelow(2) == 0 ? 8000 : 8001;
        unitFeedback()->SpeechBubbleText(*joiner, text, TextWithName(text, MainGeneral(actor)).c_str(), false);
        joiner->PlayGeneralVoice(79);
    }
    return Wait(kStepAnnouncing, 200);
}

int COutreachAction::Begin(CMapLayer* layer)
{
    CMapSprite* target = m_target.Get();
    // No flag has been raised yet, so Done is enough here and End is not needed.
    if (target == nullptr)
        return Done();
    for (TJoiner& entry : m_joiners) {
        CMapSprite* joiner = entry.unit.Get();
        if (joiner == nullptr)
            continue;
        joiner->BeginAction(0, target->m_tile);
        // A joining blow always lands: the actor's blow did.
        joiner->m_hitSucceeded = 1;
        joiner->m_critical = 0;
        // Kept per joiner, because Strike passes the same kind on every step.
        entry.kind = joiner->m_actionKind;
        CBattleFieldMessageManager::getInstance()->LogOutreach(joiner);
    }
    target->m_targetable = 0;
    if (layer)
        layer->m_followUpAttack = 1;
    m_step = kStepStriking;
    return 1;
}

int COutreachAction::Strike(CMapLayer* layer)
{
    CBattleFieldMessageManager* log = CBattleFieldMessageManager::getInstance();
    // The index advances only past a joiner that is still busy; erasing an entry moves the next
    // one into its place.
    for (std::size_t i = 0; i < m_joiners.size();) {
        TJoiner& entry = m_joiners[i];
        CMapSprite* joiner = entry.unit.Get();
        CMapSprite* target = m_target.Get();
        if (target == nullptr)
            return End(layer);
        if (joiner == nullptr) {
            m_joiners.erase(m_joiners.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Strike runs many times for one blow, so this mark keeps the log to one line per joiner.
        if (entry.announce) {
            if (joiner->m_armyClass == kArmyClassEngine || target->m_armyClass == kArmyClassEngine)
                log->LogWeaponAttack(joiner, target, 0);
            else
                log->LogAttack(joiner, target, 0);
            entry.announce = 0;
        }
        const int done = joiner->StepBoatAction(entry.kind);
        // Asked again because the blow just stepped may have removed the target, and the remaining
        // joiners would have nothing to strike.
        if (m_target.Get() == nullptr)
            return End(layer);
        if (done)
            m_joiners.erase(m_joiners.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (!m_joiners.empty())
        return 1;
    return End(layer);
}

int COutreachAction::End(CMapLayer* layer)
{
    // The target may be gone by now, but the layer's flag must be lowered all the same.
    if (CMapSprite* target = m_target.Get())
        target->m_targetable = 1;
    if (layer)
        layer->m_followUpAttack = 0;
    return Done();
}
