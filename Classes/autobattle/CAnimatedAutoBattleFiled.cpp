/*
 * Stages an automatic battle on a grid, where army units and siege weapons become sprites that act
 * group by group until the round ends or m_over is set. setUpUnits turns the given units into
 * entries and Setup places them. Update then plays a round over many frames, while Resolve plays
 * the same order in one call. Both pick the next sprite, hand it to the unit or weapon behaviour,
 * rebuild the grid's occupancy and check m_over. Placement relies on that occupancy: a free cell
 * reads 1 and a taken one 0. Sprites are saved to XML and read back as unit records.
 */
#include "autobattle/CAnimatedAutoBattleFiled.h"

#include "autobattle/ABQuads.h"
#include "autobattle/CABAtlasTable.h"
#include "autobattle/CABEffects.h"
#include "autobattle/CBehavior.h"
#include "autobattle/CGridMap.h"
#include "autobattle/CSprite.h"
#include "autobattle/CSpriteManager.h"
#include "common/FormatText.h"
#include "common/GlobalNode.h"
#include "common/LanguageManager.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CArmyUnit.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <cstdio>

namespace kiwa::mebattle {

namespace {

// Marks a column or row not yet chosen. ReadXml stores it in both when a saved line has no
// readable cell, and Setup then searches for one.
constexpr int kNoCell = -1;
// More sprite lines than two full sides with their reinforcements are not read.
constexpr int kMaxRecords = 4 * CAutoBattleFiled::kSlots;

// One stretch of a round, in which the units or the weapons of one camp act under one phase
// number.
struct TGroup {
    int phase;
    int camp;
    bool weapons;
};
// The table's order is the order of play for both Update and Resolve: the attacker's units, its
// weapons, then the defender's units and weapons. Reordering it changes who strikes first.
constexpr TGroup kGroups[] = {{CAnimatedAutoBattleFiled::kPhaseAttackerUnits, 0, false},
                              {CAnimatedAutoBattleFiled::kPhaseAttackerWeapons, 0, true},
                              {CAnimatedAutoBattleFiled::kPhaseDefenderUnits, 1, false},
                              {CAnimatedAutoBattleFiled::kPhaseDefenderWeapons, 1, true}};

// Phase 0 belongs to no group and so gives index 0, which is how a fresh round begins with the
// attacker's units. kPhaseDefenderUnits gives 2.
int groupIndexOf(int phase)
{
    // The 4 here and in beginNextFrom is the length of kGroups and has to change with it.
    for (int i = 0; i < 4; ++i)
        if (kGroups[i].phase == phase)
            return i;
    return 0;
}

// A "column,row" pair; false for anything else.
bool readCell(const char* text, int& column, int& row)
{
    if (!text)
        return false;
    // The extra %c catches trailing text: "3,4" converts two values and passes, "3,4x" converts
    // three and "3" one, so both fail. The outputs may have been written even then, so a caller
    // must not rely on them after false.
    char tail = 0;
    return std::sscanf(text, "%d,%d%c", &column, &row, &tail) == 2;
}

} // namespace

// ---- viewer links

void TABViewerLink::linkInto(TABViewerList* into)
{
    // Leaving the former list first keeps a link in one list at a time and both counts right.
    unlink();
    if (!into)
        return;
    list = into;
    previous = into->last;
    next = nullptr;
    if (into->last)
        into->last->next = this;
    else
        into->first = this;
    into->last = this;
    ++into->count;
}

void TABViewerLink::unlink()
{
    // A link in no list has nothing to undo, so unlinking twice changes nothing.
    if (!list)
        return;
    // A missing neighbour means the link stands at that end, so the list's own first or last
    // pointer moves instead.
    if (previous)
        previous->next = next;
    else
        list->first = next;
    if (next)
        next->previous = previous;
    else
        list->last = previous;
    --list->count;
    list = nullptr;
    next = nullptr;
    previous = nullptr;
}

// ---- the field

CAnimatedAutoBattleFiled::CAnimatedAutoBattleFiled()
{
    CABAtlasTable::getInstance()->Register(kFlagAtlas);
    // Viewers reach the field through this pointer, so it is set before any link can join the
    // list.
    m_viewers.owner = this;
    m_grid = new CGridMap();
    m_grid->Reset();
    m_sprites = new CSpriteManager();
    m_effects = new CABEffectList();
    // The behaviours' constructors call sprites() and, for units, grid(), which dereference
    // m_sprites and m_grid, so both must exist by now.
    m_unitTurn = new CSpriteBehavior(this);
    m_weaponTurn = new CWeaponBehavior(this);
}

CAnimatedAutoBattleFiled::~CAnimatedAutoBattleFiled()
{
    // A canvas still showing the field must find no list, nor neighbours left in one.
    for (TABViewerLink* link = m_viewers.first; link;) {
        // Read before the link is cleared, because the link forgets its neighbour below.
        TABViewerLink* next = link->next;
        link->list = nullptr;
        link->next = nullptr;
        link->previous = nullptr;
        link = next;
    }
    m_viewers = TABViewerList{};
    delete m_effects;
    delete m_unitTurn;
    delete m_weaponTurn;
    delete m_sprites;
    delete m_grid;
}

// Type 1 gives sprite type 0, type 2 gives 2 and type 3 gives 1. A null unit, or one with another
// type, takes previous, so callers pass the type of the unit before it.
int CAnimatedAutoBattleFiled::spriteTypeOf(const CArmyUnit* unit, int previous)
{
    const CArmyType* type = unit ? unit->getArmyType() : nullptr;
    switch (type ? type->Type : 0) {
    case 1: return 0;
    case 2: return 2;
    case 3: return 1;
    default: return previous;
    }
}

// Weapon type 39 brings kind 3 and 40 brings kind 4; a null unit or any other weapon type brings
// none.
int CAnimatedAutoBattleFiled::weaponKindOf(const CArmyUnit* unit)
{
    if (unit && unit->weaponType == 39)
        return 3;
    if (unit && unit->weaponType == 40)
        return 4;
    return CSprite::kNoWeapon;
}

// The caller must have checked that the cell is on the grid and free. A reinforcement gets
// formation 0 whatever its entry says.
void CAnimatedAutoBattleFiled::createSprite(const TABUnitEntry& entry, int camp, int commander, int reinforcement,
                                            int column, int row)
{
    auto* sprite = new CSprite(this, entry.unit, camp, entry.type, commander, reinforcement, entry.weapon,
                               reinforcement ? 0 : entry.formation);
    sprite->PlaceAt(column, row);
    m_sprites->Add(sprite);
    // Taken at once, so that the next placement in Setup's loop sees the cell as occupied without
    // a rebuild.
    m_grid->setCell(column, row, 0);
}

// Places both sides slot by slot, then adds the weapon sprites. The weapons come last because the
// attacker's are gathered from the entries that really got a cell.
void CAnimatedAutoBattleFiled::Setup(const TABUnitEntry (&first)[kSlots], const TABUnitEntry (&second)[kSlots],
                                     int sideFlag, int cityDefence, int mirror)
{
    m_grid->Reset();
    m_grid->RebuildOccupancy(*m_sprites);
    m_sideFlag = sideFlag;
    CArmyUnit* units[2][kSlots] = {};
    for (int i = 0; i < kSlots; ++i) {
        units[0][i] = first[i].unit;
        units[1][i] = second[i].unit;
    }
    CAutoBattleFiled::setUp(units[0], units[1], 1, cityDefence, 1);

    std::vector<const TABUnitEntry*> bringing;
    for (int i = 0; i < kSlots; ++i) {
        for (int camp = 0; camp < 2; ++camp) {
            const TABUnitEntry& entry = camp == 0 ? first[i] : second[i];
            if (!entry.unit)
                continue;
            int column = entry.column, row = entry.row;
            if (mirror) {
                // Formation column 0 is the front line, so the sides face each other across column
                // 4. The entry (0, 1) becomes (3, 1) for the attacker and (5, 3) for the defender.
                column = camp == 0 ? 3 - entry.column : entry.column + 5;
                row = camp == 0 ? entry.row : 4 - entry.row;
            }
            if (column == kNoCell && row == kNoCell) {
                // A saved line without its cell: the first free cell of its side.
                for (int c = camp == 0 ? 0 : 5; c < (camp == 0 ? 4 : kGridColumns) && column == kNoCell; ++c)
                    for (int r = 0; r < kGridRows && column == kNoCell; ++r)
                        if (m_grid->cell(c, r) == 1) {
                            column = c;
                            row = r;
                        }
            }
            // An entry off the grid or on a taken cell is dropped. Where two entries want one
            // cell, the lower slot wins.
            if (!isGridCell(column, row) || m_grid->cell(column, row) != 1)
                continue;
            // Slot 0 holds the side's commander, so the order of the entries matters.
            createSprite(entry, camp, i == 0 ? 1 : 0, 0, column, row);
            if (camp == 0 && entry.weapon != CSprite::kNoWeapon)
                bringing.push_back(&entry);
        }
    }
    m_grid->RebuildOccupancy(*m_sprites);
    // A negative cityDefence leaves out the weapons of both sides, including those the attacker's
    // units bring.
    if (cityDefence < 0)
        return;
    if (second[0].unit)
        addCityWeapons(second[0]);
    // The attacker's weapons fill slots from 0 in the order their units were placed, without gaps
    // for units that bring none.
    int slot = 0;
    for (const TABUnitEntry* entry : bringing) {
        auto* weapon = new CWeaponSprite(this, entry->unit->getGeneral(), 0, entry->weapon);
        weapon->PlaceInSlot(slot++);
        m_sprites->Add(weapon);
    }
}

// Arms the defender according to the lead general's camp techs, the city defence and the city's
// dim. Without a general there is no camp, hence no tech and no weapons.
void CAnimatedAutoBattleFiled::addCityWeapons(const TABUnitEntry& defenderLead)
{
    CGeneral* general = defenderLead.unit->getGeneral();
    const CCamp* camp = general ? general->getCamp() : nullptr;
    const CCity* city = general ? general->getCity() : nullptr;
    const int defence = getCityDefence();
    const bool tech40 = camp && camp->hasTech(40);
    const bool tech38 = camp && camp->hasTech(38);
    if (!(tech40 || tech38) || defence < 2000)
        return;
    auto add = [&](int kind, std::initializer_list<int> slots) {
        for (int slot : slots) {
            auto* weapon = new CWeaponSprite(this, general, 1, kind);
            weapon->PlaceInSlot(slot);
            m_sprites->Add(weapon);
        }
    };
    // Tech 40 adds two weapons of kind 5 from 3000 on, independently of tech 38. At defence 2500,
    // tech 40 alone therefore adds nothing, while tech 38 alone adds two of kind 6.
    if (defence >= 3000 && tech40)
        add(5, {2, 3});
    if (!tech38)
        return;
    if (defence < 6000) {
        add(6, {1, 4});
        return;
    }
    // From 6000 on the city's dim decides: 2 or 3 gives four weapons of kind 6, where 0 gives two.
    // A general without a city counts as 0.
    const int level = city ? city->dim : 0;
    if (level == 2 || level == 3)
        add(6, {0, 1, 4, 5});
    else if (level == 0 || level == 1 || (level >= 5 && level <= 8))
        add(6, {1, 4});
}

void CAnimatedAutoBattleFiled::announceTurn()
{
    // The name and the text are only put together when someone listens to the log.
    if (!hasLogDelegate() || !m_actor)
        return;
    char name[256] = "";
    if (const CGeneral* general = m_actor->GetGeneral())
        general->getFullName(name, sizeof name);
    const char* format = CLanguageManager::getInstance()->getText(kTurnText);
    char line[1024];
    formatTextBlankMissing(line, sizeof line, format ? format : "", name);
    writeLog(line);
}

// Clears the acted marks for the next round and starts the pause. Update returns 3 after the
// pause, or on its next call if m_over is set.
int CAnimatedAutoBattleFiled::endRound()
{
    m_sprites->ResetActed();
    m_pauseDeadline = elapsedMilliseconds() + kPauseMilliseconds;
    m_phase = kPhasePause;
    if (elapsedMilliseconds() < m_pauseDeadline)
        return 0;
    m_phase = 0;
    return 3;
}

// Looks for the next sprite from the phase's group onward and starts its turn. The group index
// moves on only when the group has no sprite left to act, so the same group is asked again after
// each turn.
int CAnimatedAutoBattleFiled::beginNextFrom(int phase, float dt)
{
    for (int g = groupIndexOf(phase); g < 4;) {
        const TGroup& group = kGroups[g];
        CSprite* next = group.weapons ? m_sprites->FindNextWeapon(group.camp) : m_sprites->FindNextUnit(group.camp);
        if (!next) {
            ++g;
            continue;
        }
        m_actor = next;
        m_phase = group.phase;
        CBehavior* turn = group.weapons ? static_cast<CBehavior*>(m_weaponTurn) : m_unitTurn;
        if (group.weapons)
            m_weaponTurn->Begin(next);
        else
            m_unitTurn->Begin(next);
        announceTurn();
        // The first Step runs in the same frame. A weapon with no enemy to shoot at is done at
        // once, and the loop goes straight on to the next sprite; a unit's first Step leaves it
        // running.
        if (turn->Step(dt) != CBehavior::kDone)
            return 0;
        m_grid->RebuildOccupancy(*m_sprites);
        if (m_over)
            return endRound();
    }
    // The caller sees 1 for a single frame; the next Update finds this phase and starts the pause.
    m_phase = kPhaseRoundDone;
    return 1;
}

// Movement and effects advance before the turn logic, so a behaviour that waits for its sprite to
// become idle sees this frame's position. They also keep running after the battle is over.
int CAnimatedAutoBattleFiled::Update(float dt)
{
    m_grid->Update(dt);
    m_sprites->Update(dt);
    m_effects->Update(dt);
    if (m_over)
        return 3;
    switch (m_phase) {
    case 0: return beginNextFrom(0, dt);
    case kPhaseAttackerUnits:
    case kPhaseDefenderUnits:
    case kPhaseAttackerWeapons:
    case kPhaseDefenderWeapons: {
        CBehavior* turn = m_phase == kPhaseAttackerWeapons || m_phase == kPhaseDefenderWeapons
                              ? static_cast<CBehavior*>(m_weaponTurn)
                              : m_unitTurn;
        if (turn->Step(dt) != CBehavior::kDone)
            return 0;
        // The finished turn may have moved a sprite or removed dead ones, and the next sprite's
        // path search reads the grid.
        m_grid->RebuildOccupancy(*m_sprites);
        if (m_over)
            return endRound();
        return beginNextFrom(m_phase, dt);
    }
    case kPhaseRoundDone: return endRound();
    case kPhasePause:
        if (elapsedMilliseconds() < m_pauseDeadline)
            return 0;
        m_phase = 0;
        return 3;
    default: m_phase = 0; return 3;
    }
}

// Plays the groups in table order without waiting for frames. Begin resets the behaviour, so a
// turn left half shown does not carry over its state. finish() marks each actor as acted, which
// lets the search for the next one run out.
void CAnimatedAutoBattleFiled::Resolve()
{
    if (m_over)
        return;
    for (const TGroup& group : kGroups) {
        for (;;) {
            CSprite* next =
                group.weapons ? m_sprites->FindNextWeapon(group.camp) : m_sprites->FindNextUnit(group.camp);
            if (!next)
                break;
            m_actor = next;
            if (group.weapons) {
                m_weaponTurn->Begin(next);
                m_weaponTurn->Resolve();
            } else {
                m_unitTurn->Begin(next);
                m_unitTurn->Resolve();
            }
            m_grid->RebuildOccupancy(*m_sprites);
            // The marks are cleared on this early way out too, so that none are left over from the
            // broken-off round.
            if (m_over) {
                m_sprites->ResetActed();
                return;
            }
        }
    }
    m_sprites->ResetActed();
}

void CAnimatedAutoBattleFiled::Draw(CEffectMaterial* material)
{
    m_grid->Draw(material);
    m_sprites->Draw(material);
    m_effects->Draw(material);
}

bool CAnimatedAutoBattleFiled::findReinforcementCell(bool attacker, int& column, int& row) const
{
    // Fills a whole column before moving to the next: the defender tries (8, 4), (8, 3) and so on
    // to (8, 0), then (7, 4). The outputs stay untouched when false is returned.
    for (int i = 0; i < kGridColumns; ++i)
        for (int j = 0; j < kGridRows; ++j) {
            const int c = attacker ? i : kGridColumns - 1 - i;
            const int r = attacker ? j : kGridRows - 1 - j;
            if (m_grid->cell(c, r) == 1) {
                column = c;
                row = r;
                return true;
            }
        }
    return false;
}

// Here side 1 is the attacker, the reverse of addReinforcement, where side 0 is. The side's
// earlier reinforcements are cleared first and the grid rebuilt, so their cells can be used again.
void CAnimatedAutoBattleFiled::AddReinforcements(const TABUnitEntry* entries, int count, int side)
{
    m_sprites->RemoveReinforcements(side);
    m_grid->RebuildOccupancy(*m_sprites);
    for (int k = 0; k < count && k < kSlots && entries[k].unit; ++k) {
        int column = kNoCell, row = kNoCell;
        // With no free cell left, the remaining entries get no sprite.
        if (!findReinforcementCell(side == 1, column, row))
            return;
        createSprite(entries[k], side == 1 ? 0 : 1, k == 0 ? 1 : 0, 1, column, row);
        m_grid->RebuildOccupancy(*m_sprites);
    }
}

void CAnimatedAutoBattleFiled::RemoveReinforcements(int side)
{
    m_sprites->RemoveReinforcements(side);
    m_grid->RebuildOccupancy(*m_sprites);
}

void CAnimatedAutoBattleFiled::RefreshCounts()
{
    m_sprites->RefreshCounts();
}

void CAnimatedAutoBattleFiled::AddEffect(CABEffect* effect)
{
    m_effects->Add(effect);
}

// Writes one line for each living sprite that has an army unit. The weapon a unit brings is saved
// with it, and Setup makes the weapon sprite again from that value.
void CAnimatedAutoBattleFiled::WriteXml(CTextBuffer& out) const
{
    char line[1024];
    out.appendText("          <autobattlefield>\n");
    for (const CSprite* sprite : m_sprites->live()) {
        if (!sprite->unit() || sprite->isDead())
            continue;
        const CGeneral* general = sprite->unit()->getGeneral();
        // A reinforcement's units are marked, so that a loaded fight still lets them leave with their force.
        out.appendText(formatText(line, sizeof line,
                                  "               <sprite id=\"%d\"pt=\"%d,%d\"camp=\"%d\"type=\"%d\"hp=\"%d\""
                                  "weapon=\"%d\"%s/>\n",
                                  general ? general->getId() : -1, sprite->column(), sprite->row(), sprite->camp(),
                                  sprite->type(), sprite->GetSoldiers(), sprite->weapon(),
                                  sprite->isReinforcement() ? "reinforcement=\"1\"" : ""));
    }
    out.appendText("          </autobattlefield>\n");
}

// Appends to records without clearing them, so the result also counts what was there before. A
// missing field element adds nothing.
int CAnimatedAutoBattleFiled::ReadXml(const CXMLNode& node, std::vector<TABSpriteRecord>& records) const
{
    CXMLNode field = node.firstChild("autobattlefield");
    if (!field)
        return static_cast<int>(records.size());
    int read = 0;
    for (CXMLNode line = field.firstChild("sprite"); line && read < kMaxRecords; line = line.nextSiblingNamed("sprite")) {
        // Counted before the checks, so rejected lines use up the limit as well.
        ++read;
        TABSpriteRecord record;
        record.generalId = line.attributeInt("id", 0);
        record.camp = line.attributeInt("camp", 0);
        record.type = line.attributeInt("type", 0);
        record.weapon = line.attributeInt("weapon", 0);
        record.reinforcement = line.attributeInt("reinforcement", 0) == 1 ? 1 : 0;
        // Anything but 3 or 4, including a missing attribute read as 0, means no weapon.
        if (record.weapon != 3 && record.weapon != 4)
            record.weapon = CSprite::kNoWeapon;
        // The two failures differ: an unreadable pair keeps the sprite and leaves its cell to be
        // chosen later, while a readable pair off the grid drops the line.
        if (!readCell(line.attribute("pt"), record.column, record.row))
            record.column = record.row = kNoCell; // placed on its side's first free cell
        else if (!isGridCell(record.column, record.row))
            continue;
        // Camp and type are later used to choose a side and a sprite type, so values outside 0..1
        // and 0..2 are not let through.
        if (record.camp < 0 || record.camp > 1 || record.type < 0 || record.type > 2)
            continue;
        records.push_back(record);
    }
    return static_cast<int>(records.size());
}

// ---- the fight work's calls

void CAnimatedAutoBattleFiled::setUpUnits(const std::vector<TAutoBattleUnit>& units, int, int cityDefence,
                                          int fresh)
{
    // The units are placed once in the field's life; later calls return without touching the
    // sprites.
    if (m_setUp)
        return;
    m_setUp = true;
    // A fight loaded without sprite lines has formation cells too, so it is mirrored even when
    // fresh is 0.
    const int mirror = fresh || m_loadedFresh ? 1 : 0;
    TABUnitEntry sides[2][kSlots] = {};
    TABUnitEntry helpers[2][kSlots] = {};
    int counts[2] = {0, 0};
    int helperCounts[2] = {0, 0};
    int previousType = 0;
    std::vector<const CArmyUnit*> placed;
    for (const TAutoBattleUnit& u : units) {
        const int side = u.side == 0 ? 0 : 1;
        // Only a loaded fight names reinforcement units: a new one gets its reinforcements as they arrive.
        const bool helping = u.reinforcement != 0 && !mirror;
        int& count = helping ? helperCounts[side] : counts[side];
        // Skips entries with no unit, units beyond the side's slots, and a unit named twice, which
        // would otherwise fight as two sprites.
        if (!u.unit || count >= kSlots || std::find(placed.begin(), placed.end(), u.unit) != placed.end())
            continue;
        placed.push_back(u.unit);
        TABUnitEntry& entry = helping ? helpers[side][count++] : sides[side][count++];
        entry.unit = u.unit;
        entry.formation = u.formation;
        // A unit with column 1 and row 0 becomes the entry (0, 1), which Setup then mirrors to (3,
        // 1) or (5, 3).
        if (mirror) {
            // The fight work's formation cells are (row, column) pairs whose first is the field's depth from the
            // front line and whose second runs along it: the formation column and row of the field.
            entry.column = u.row;
            entry.row = u.column;
            entry.type = spriteTypeOf(u.unit, previousType);
            entry.weapon = weaponKindOf(u.unit);
        } else {
            entry.column = u.column;
            entry.row = u.row;
            // A negative saved sprite type means none was given, so it is worked out from the army
            // type.
            entry.type = u.spriteType >= 0 ? u.spriteType : spriteTypeOf(u.unit, previousType);
            entry.weapon = u.weaponKind == 3 || u.weaponKind == 4 ? u.weaponKind : CSprite::kNoWeapon;
        }
        previousType = entry.type;
    }
    // The regular units go first, so that loaded reinforcements are checked against the cells
    // these have taken.
    Setup(sides[0], sides[1], 1, cityDefence, mirror);
    for (int side = 0; side < 2; ++side)
        placeLoadedReinforcements(helpers[side], helperCounts[side], side);
}

// Puts back the reinforcements of a loaded fight. In contrast to AddReinforcements, side 0 is the
// attacker here and matches the camp number.
void CAnimatedAutoBattleFiled::placeLoadedReinforcements(const TABUnitEntry (&entries)[kSlots], int count, int side)
{
    std::vector<CArmyUnit*> units;
    for (int k = 0; k < count; ++k) {
        const TABUnitEntry& entry = entries[k];
        int column = entry.column, row = entry.row;
        // A cell another sprite took (or none) gives the side's first free cell, as an arriving reinforcement.
        if ((!isGridCell(column, row) || m_grid->cell(column, row) != 1) &&
            !findReinforcementCell(side == 0, column, row))
            break;
        createSprite(entry, side, k == 0 ? 1 : 0, 1, column, row);
        m_grid->RebuildOccupancy(*m_sprites);
        units.push_back(entry.unit);
    }
    // The qualified call reaches the base class directly; this class's override would remove the
    // sprites just placed and make new ones.
    if (!units.empty())
        CAutoBattleFiled::addReinforcement(units, side);
}

int CAnimatedAutoBattleFiled::animate(float frameSeconds)
{
    // The 1 that Update gives when every sprite has acted still counts as a running day, since the
    // pause follows.
    return Update(frameSeconds) == 3 ? kDayFinished : kDayRunning;
}

void CAnimatedAutoBattleFiled::computeDayWithoutDisplay()
{
    // Repeated calls on one day do nothing until startNewDay clears the flag, so a day's losses
    // are not dealt twice.
    if (m_dayResolved)
        return;
    m_dayResolved = true;
    // A day the viewer left half shown is fought on at once: the next shown day starts with a fresh round.
    m_phase = 0;
    Resolve();
}

void CAnimatedAutoBattleFiled::startNewDay()
{
    CAutoBattleFiled::startNewDay();
    m_dayResolved = false;
    RefreshCounts();
}

// The base class receives the full list, while sprites are made for at most kSlots units that
// still have soldiers.
void CAnimatedAutoBattleFiled::addReinforcement(const std::vector<CArmyUnit*>& units, int side)
{
    CAutoBattleFiled::addReinforcement(units, side);
    TABUnitEntry entries[kSlots] = {};
    int n = 0, previousType = 0;
    for (CArmyUnit* unit : units) {
        // Skipped units leave no gap in entries, which matters because AddReinforcements stops at
        // the first entry without a unit.
        if (!unit || unit->getSoldiers() <= 0 || n >= kSlots)
            continue;
        entries[n].unit = unit;
        entries[n].type = previousType = spriteTypeOf(unit, previousType);
        entries[n].weapon = weaponKindOf(unit);
        ++n;
    }
    // Turns the side number round: side 0, the attacker, is passed on as 1.
    AddReinforcements(entries, n, side == 0 ? 1 : 0);
}

// The sprites leave by side, not by unit, so the list matters to the base class alone.
void CAnimatedAutoBattleFiled::removeReinforcement(const std::vector<CArmyUnit*>& units, int side)
{
    CAutoBattleFiled::removeReinforcement(units, side);
    RemoveReinforcements(side == 0 ? 1 : 0);
}

// The state comes from the sprites themselves, so the list passed in is not used.
void CAnimatedAutoBattleFiled::save(CTextBuffer& out, const std::vector<TAutoBattleUnit>&) const
{
    WriteXml(out);
}

// Fills in general ids and sprite data but no unit pointers. The caller has to supply these before
// setUpUnits, which skips entries whose unit is null.
bool CAnimatedAutoBattleFiled::load(const CXMLNode& element, std::vector<TAutoBattleUnit>& units)
{
    units.clear();
    if (!element.firstChild("autobattlefield")) {
        // An element of the headless field: its units are set up afresh in their formations.
        m_loadedFresh = true;
        return CAutoBattleFiled::load(element, units);
    }
    std::vector<TABSpriteRecord> records;
    ReadXml(element, records);
    for (const TABSpriteRecord& record : records) {
        TAutoBattleUnit unit;
        unit.generalId = record.generalId;
        unit.column = record.column;
        unit.row = record.row;
        unit.side = record.camp;
        unit.spriteType = record.type;
        unit.weaponKind = record.weapon;
        unit.reinforcement = record.reinforcement;
        units.push_back(unit);
    }
    return true;
}

void installAnimatedAutoBattleFiled()
{
    setAutoBattleFiledFactory([] { return std::make_unique<CAnimatedAutoBattleFiled>(); });
}

} // namespace kiwa::mebattle
