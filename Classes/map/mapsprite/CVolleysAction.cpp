/*
 * Runs a volley in which a calling archer and its helpers shoot at one tile. Setup names target
 * and caster, after which Step is called repeatedly and walks m_step through 0, 3, 2, 4, 5 and 6,
 * with Wait setting the pauses between them. Step 0 fixes the participants through Shooters and
 * starts the helpers' attacks; step 5 advances their shots together until none is left running.
 * Shooters can also be asked on its own, since it puts back the range marks and the acting tile
 * that its search changes.
 */
#include "map/mapsprite/CVolleysAction.h"
#include "map/BattlePacing.h"

#include "common/GlobalNode.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/IBattleLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/mapsprite/ArchetypeSteps.h"

#include <algorithm>

namespace {

// The search of who can hit the target marks the grid's range; the target search that asked (the caster's
// own candidates) goes on reading its marks afterwards, so they are put back as they were.
class TRangeMarks {
public:
    explicit TRangeMarks(CTileManager* tiles) : m_tiles(tiles)
    {
        // Saves row by row without coordinates, so the destructor has to walk the grid in the same
        // order. Without a tile manager nothing is saved or restored.
        for (int r = 0; tiles && r < tiles->Height(); ++r)
            for (int c = 0; c < tiles->Width(); ++c) {
                const CMapTile* t = tiles->GetTile(c, r);
                m_saved.push_back({t->remaining, t->rangeDistance});
            }
    }
    ~TRangeMarks()
    {
        std::size_t i = 0;
        for (int r = 0; m_tiles && r < m_tiles->Height(); ++r)
            for (int c = 0; c < m_tiles->Width(); ++c, ++i) {
                CMapTile* t = m_tiles->GetTile(c, r);
                t->remaining = m_saved[i].first;
                t->rangeDistance = m_saved[i].second;
            }
    }
    // A copy would write the saved marks back a second time, perhaps over newer ones.
    TRangeMarks(const TRangeMarks&) = delete;
    TRangeMarks& operator=(const TRangeMarks&) = delete;

private:
    CTileManager* m_tiles;
    std::vector<std::pair<int, int>> m_saved;
};

// Whether the unit hits the target tile from the tile without moving: the tiles of its range from there,
// less the four beside it (a neighbour of the target is too close for a shot).
bool HitsFrom(IBattleLayer& layer, const CMapSprite& unit, CMapTile* from, const CMapTile* target)
{
    CMapTile* acting = layer.ActionTile();
    // The acting tile is shared by the whole layer, so it is lent to this search and put back
    // before the result is returned.
    layer.ActionTile() = from;
    std::vector<CMapTile*> range;
    layer.CollectMoveRange(from, &unit, range, false);
    range.erase(std::remove_if(range.begin(), range.end(),
                               [from](const CMapTile* t) { return CTileManager::TileDistance(t, from) == 1; }),
                range.end());
    std::vector<CMapTile*> hits;
    unit.CollectActionTargets(0, unit.m_tile, range, hits, nullptr);
    layer.ActionTile() = acting;
    return std::find(hits.begin(), hits.end(), target) != hits.end();
}

bool Qualifies(const CMapSprite& unit, const CMapSprite& caster)
{
    const bool self = &unit == &caster;
    // The caster is exempt from the m_canSupport and hiding tests, but not from the others. A
    // class 1 unit passes only while on water, a class 3 unit anywhere.
    return !unit.HasAbnormalBuff() && (unit.m_canSupport || self) && unit.m_side == caster.m_side &&
           (unit.m_armyClass == 3 || unit.m_onWater) && (self || !unit.HasBuff(kBuffHidden)) && unit.m_tile;
}

} // namespace

std::vector<CMapSprite*> CVolleysAction::Shooters(const CMapSprite& caster, const CMapTile* casterTile,
                                                  const CMapTile* target)
{
    std::vector<CMapSprite*> out;
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr || target == nullptr)
        return out;
    // Has to live until the function returns, since each HitsFrom call in the loop marks the grid
    // anew.
    TRangeMarks marks(layer->GetTileManager());
    // Walks a copy of the unit list, so a change to the layer's own list cannot upset the loop.
    for (CMapSprite* unit : std::vector<CMapSprite*>(layer->UnitSprites())) {
        if (!Qualifies(*unit, caster))
            continue;
        // Only the caster may be judged from another tile than its own, which lets a caller ask
        // about a tile it has not moved to.
        CMapTile* from = unit == &caster && casterTile ? const_cast<CMapTile*>(casterTile) : unit->m_tile;
        if (HitsFrom(*layer, *unit, from, target))
            out.push_back(unit);
    }
    return out;
}

void CVolleysAction::Setup(CMapSprite* target, CBowMen* caster)
{
    // Held as a link, so Step asks for the target each time and leaves out its bubble or voice
    // when it is gone.
    m_target.Link(target);
    m_caster = caster;
}

void CVolleysAction::CollectParticipants()
{
    m_participants.clear();
    if (m_caster == nullptr)
        return;
    CMapTile* target = m_caster->m_actionTargetTile;
    // The full list is made before the loop starts, so flags changed on one helper cannot alter
    // who else was chosen.
    for (CMapSprite* unit : Shooters(*m_caster, m_caster->m_tile, target)) {
        unit->m_step = 0;
        unit->m_wakeTime = 0;
        m_participants.push_back({CUnitLink(unit), 0});
        // The caster is in the list and shoots too, but its action is not begun again and it keeps
        // its m_canSupport.
        if (unit == m_caster)
            continue;
        unit->m_volleyFlag = 1;
        unit->m_canSupport = 0;
        unit->BeginAction(0, target);
    }
}

bool CVolleysAction::Awake() const
{
    return elapsedMilliseconds() >= m_wakeTime;
}

void CVolleysAction::Wait(int phase, int milliseconds)
{
    m_step = phase;
    m_wakeTime = BattlePauseEnd(milliseconds);
}

int CVolleysAction::Step(CMapLayer*, float)
{
    switch (m_step) {
    case 0:
        CollectParticipants();
        if (archetype::NormalSpeed()) {
            for (TParticipant& p : m_participants)
                if (CMapSprite* unit = p.unit.Get())
                    unit->ShowSpeechBubble(8017);
            if (CMapSprite* target = m_target.Get())
                target->ShowSpeechBubble(8018);
        }
        // The opening pause is 100 milliseconds at normal speed, when the bubbles are shown, and
        // none otherwise; step 3 then adds a pause of 1200.
        Wait(3, archetype::NormalSpeed() ? 100 : 0);
        return 0;
    case 3:
        if (Awake())
            Wait(2, 1200);
        return 0;
    case 2:
        if (!Awake())
            return 0;
        if (m_caster) {
            m_caster->PlayAttackSound(9);
            m_caster->PlayGeneralVoice(91);
        }
        Wait(4, 300);
        return 0;
    case 4:
        if (Awake())
            m_step = 5;
        return 0;
    case 5:
        // A non-zero answer means that shots are still running, so the action stays at this step
        // and is called again.
        if (CBowMen::StepShooters(m_participants))
            return 1;
        if (CMapSprite* target = m_target.Get())
            target->PlayGeneralVoice(92);
        // Step 6 has no case of its own, so further calls fall to the default and report the end
        // again without repeating the voice.
        m_step = 6;
        return kDone;
    default:
        return kDone;
    }
}
