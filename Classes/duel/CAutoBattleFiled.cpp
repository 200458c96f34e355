/*
 * Keeps the state of one automatic fight: the units of both sides, the works that fight, the day
 * count and the seconds shown. A caller sets up the sides, hands over the works, starts a day and
 * calls animate until it reports the day finished. The day's fight runs at most once, at the end
 * of the shown time or earlier through computeDayWithoutDisplay. Field and watches point at each
 * other, and whichever goes first clears the other's pointer. Units and works are borrowed and not
 * deleted here.
 */
#include "duel/CAutoBattleFiled.h"

#include "ai/CampFightDay.h"
#include "common/FormatText.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/CGeneral.h"

#include <algorithm>

namespace kiwa::mebattle {

namespace {

AutoBattleFiledFactory g_factory;

// The first two days of a fight are spent closing in; losses start on the third.
constexpr int kFirstFoughtDay = 3;
// Bounds what a save may ask the field to hold.
constexpr int kMaxSavedUnits = 2 * (CAutoBattleFiled::kSlots + CAutoBattleFiled::kSlots);

} // namespace

CAutoBattleWatch::~CAutoBattleWatch()
{
    unlink();
}

void CAutoBattleWatch::linkTo(CAutoBattleFiled* field)
{
    // Leaving the old list comes first, so a watch stands in one list at most; linking again to
    // the same field moves it to that list's end.
    if (m_field) {
        auto& list = m_field->m_canvases;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    m_field = field;
    if (field)
        field->m_canvases.push_back(this);
}

CAutoBattleFiled::~CAutoBattleFiled()
{
    // Clears the pointers directly: unlink would erase from the very list this loop walks.
    for (CAutoBattleWatch* canvas : m_canvases)
        canvas->m_field = nullptr;
    m_canvases.clear();
}

void CAutoBattleFiled::setLogDelegate(galehold::IDelegate1<const char*>* delegate)
{
    m_logDelegate.reset(delegate);
}

void CAutoBattleFiled::writeLog(const char* line)
{
    if (line)
        m_logDelegate.call(line);
}

// Empty slots are skipped, so an index into a side's list is not a slot number. With fresh 0 the
// day stays as load set it; works, positions and watches are untouched either way.
void CAutoBattleFiled::setUp(CArmyUnit* const (&attackers)[kSlots], CArmyUnit* const (&defenders)[kSlots], int mode,
                             int cityDefence, int fresh)
{
    for (auto& side : m_sides)
        side.clear();
    for (int i = 0; i < kSlots; ++i) {
        if (attackers[i])
            m_sides[0].push_back(attackers[i]);
        if (defenders[i])
            m_sides[1].push_back(defenders[i]);
    }
    m_mode = mode;
    m_cityDefence = cityDefence;
    if (fresh)
        m_day = 0;
    m_shownSeconds = 0;
    m_dayFought = false;
}

void CAutoBattleFiled::setUpUnits(const std::vector<TAutoBattleUnit>& units, int mode, int cityDefence, int fresh)
{
    CArmyUnit* sides[2][kSlots] = {};
    int counts[2] = {0, 0};
    // Null units and a side's seventh and later ones are dropped.
    for (const TAutoBattleUnit& entry : units) {
        const int side = entry.side == 0 ? 0 : 1;
        if (entry.unit && counts[side] < kSlots)
            sides[side][counts[side]++] = entry.unit;
    }
    setUp(sides[0], sides[1], mode, cityDefence, fresh);
}

void CAutoBattleFiled::startNewDay()
{
    ++m_day;
    m_shownSeconds = 0;
    m_dayFought = false;
}

void CAutoBattleFiled::computeDayWithoutDisplay()
{
    if (m_dayFought)
        return;
    // Set before the day check, so a day without a fight is also marked as done.
    m_dayFought = true;
    // startNewDay counts up first, so a fresh fight begins with day 1; days 1 and 2 return here.
    if (m_day < kFirstFoughtDay)
        return;
    fightWorksOneDay(m_works[0], m_works[1], m_positions[0], m_positions[1], m_battleMap);
}

void CAutoBattleFiled::setFightWorks(const std::vector<CWork*>& attacking, const std::vector<CWork*>& defending,
                                     int attackerPosition, int defenderPosition, int battleMap)
{
    m_works[0] = attacking;
    m_works[1] = defending;
    m_positions[0] = attackerPosition;
    m_positions[1] = defenderPosition;
    m_battleMap = battleMap;
}

// The frame that reaches the day's length fights the day. Further calls return kDayFinished
// without fighting again, until startNewDay resets the clock.
int CAutoBattleFiled::animate(float frameSeconds)
{
    m_shownSeconds += frameSeconds;
    if (m_shownSeconds < CWork::getDaySeconds())
        return kDayRunning;
    computeDayWithoutDisplay();
    return kDayFinished;
}

void CAutoBattleFiled::addReinforcement(const std::vector<CArmyUnit*>& units, int side)
{
    // A unit already on the side is not added twice, and kSlots does not limit this list.
    auto& list = m_sides[side == 0 ? 0 : 1];
    for (CArmyUnit* unit : units)
        if (unit && std::find(list.begin(), list.end(), unit) == list.end())
            list.push_back(unit);
}

void CAutoBattleFiled::removeReinforcement(const std::vector<CArmyUnit*>& units, int side)
{
    auto& list = m_sides[side == 0 ? 0 : 1];
    for (CArmyUnit* unit : units)
        list.erase(std::remove(list.begin(), list.end(), unit), list.end());
}

void CAutoBattleFiled::save(CTextBuffer& out, const std::vector<TAutoBattleUnit>& units) const
{
    char line[1024];
    out.appendText(formatText(line, sizeof line, "          <autobattlefiled day=\"%d\"citydefence=\"%d\">\n", m_day,
                              m_cityDefence));
    for (const TAutoBattleUnit& u : units) {
        // A linked unit's general takes precedence; the stored id serves for a loaded unit not
        // linked yet.
        int id = u.generalId;
        if (u.unit && u.unit->getGeneral())
            id = u.unit->getGeneral()->getId();
        out.appendText(formatText(line, sizeof line,
                                  "              <battleunit id=\"%d\"row=\"%d\"col=\"%d\"side=\"%d\"class=\"%d\""
                                  "weapon=\"%d\"/>\n",
                                  id, u.row, u.column, u.side, u.armyClass, u.weaponKind));
    }
    out.appendText("          </autobattlefiled>\n");
}

// Fills units but leaves the field's sides alone; a setup with fresh 0 must follow to place the
// linked units. Without the element, units comes back empty and the day is unchanged.
bool CAutoBattleFiled::load(const CXMLNode& element, std::vector<TAutoBattleUnit>& units)
{
    units.clear();
    CXMLNode field = element.firstChild("autobattlefiled");
    if (!field)
        return false;
    m_day = std::clamp(field.attributeInt("day", 0), 0, 1 << 20);
    m_cityDefence = field.attributeInt("citydefence", -1);
    // At most 24 units are read, 2 * (6 + 6), however many the save lists.
    for (CXMLNode u = field.firstChild("battleunit"); u && static_cast<int>(units.size()) < kMaxSavedUnits;
         u = u.nextSiblingNamed("battleunit")) {
        TAutoBattleUnit unit;
        unit.generalId = u.attributeInt("id", -1);
        unit.row = u.attributeInt("row", 0);
        unit.column = u.attributeInt("col", 0);
        unit.side = u.attributeInt("side", 0) == 0 ? 0 : 1;
        unit.armyClass = u.attributeInt("class", 0);
        unit.weaponKind = u.attributeInt("weapon", 0);
        units.push_back(unit);
    }
    return true;
}

std::unique_ptr<CAutoBattleFiled> createAutoBattleFiled()
{
    // An empty factory and one that returns null both end at the base field.
    if (g_factory)
        if (auto field = g_factory())
            return field;
    return std::make_unique<CAutoBattleFiled>();
}

void setAutoBattleFiledFactory(AutoBattleFiledFactory factory)
{
    g_factory = std::move(factory);
}

} // namespace kiwa::mebattle
