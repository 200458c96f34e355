#pragma once

#include "common/Delegate.h"

#include <functional>
#include <memory>
#include <vector>

class CArmyUnit;
class CCombatStatistics;
class CTextBuffer;
class CWork;
class CXMLNode;

namespace kiwa::mebattle {

class CAutoBattleFiled;

// A viewer's watch on the field it shows: linked to at most one field, standing at the end of that field's
// list. A field that goes away unlinks its watches, so a viewer never reaches a field that is gone.
class CAutoBattleWatch {
public:
    CAutoBattleWatch() = default;
    CAutoBattleWatch(const CAutoBattleWatch&) = delete;
    CAutoBattleWatch& operator=(const CAutoBattleWatch&) = delete;
    virtual ~CAutoBattleWatch();

    // Unlinks from the field it draws first; null only unlinks.
    void linkTo(CAutoBattleFiled* field);
    void unlink() { linkTo(nullptr); }
    CAutoBattleFiled* linkedField() const { return m_field; }

private:
    friend class CAutoBattleFiled;
    CAutoBattleFiled* m_field = nullptr;
};

// One unit on the auto-battle field: the army unit (after a load, only its main general's id until the fight
// links it again), its formation cell, its side (0 attacker, 1 defender) and what the field draws it as.
struct TAutoBattleUnit {
    CArmyUnit* unit = nullptr;
    int generalId = -1;
    int row = 0;
    int column = 0;
    int side = 0;
    int armyClass = 0;
    int weaponKind = 0;
    // The side's formation; the sprite type a save kept (-1: taken from the army type).
    int formation = 0;
    int spriteType = -1;
    // 1: a unit of the side's reinforcement, which leaves the field with it.
    int reinforcement = 0;
};

// The auto-battle field of the player's automatic fights, as the fight work drives it. This base fights a day
// through the camp AI's fight exchange between the works it was handed and animates nothing; start-up
// installs the animated field (autobattle/CAnimatedAutoBattleFiled.h) in its place.
class CAutoBattleFiled {
public:
    static constexpr int kSlots = 6;
    static constexpr int kDayFinished = 3;
    static constexpr int kDayRunning = 0;

    CAutoBattleFiled() = default;
    CAutoBattleFiled(const CAutoBattleFiled&) = delete;
    CAutoBattleFiled& operator=(const CAutoBattleFiled&) = delete;
    // Unlinks its canvases and drops its log delegate.
    virtual ~CAutoBattleFiled();

    // Six slots a side (null for an empty one), the mode, the city's defence (-1 in the field) and whether the
    // fight is fresh (1) or set up again after a load (0).
    virtual void setUp(CArmyUnit* const (&attackers)[kSlots], CArmyUnit* const (&defenders)[kSlots], int mode,
                       int cityDefence, int fresh);
    // As setUp, with each unit's cell, side, weapon and formation: the units, in order, fill their side's slots.
    virtual void setUpUnits(const std::vector<TAutoBattleUnit>& units, int mode, int cityDefence, int fresh);
    // Advances the shown day; kDayFinished once the day is fought.
    virtual int animate(float frameSeconds);
    virtual void computeDayWithoutDisplay();
    virtual void startNewDay();
    // A reinforcement's units join a side, or the side's reinforcement leaves.
    virtual void addReinforcement(const std::vector<CArmyUnit*>& units, int side);
    virtual void removeReinforcement(const std::vector<CArmyUnit*>& units, int side);
    virtual void linkStatistics(CCombatStatistics* statistics) { m_statistics = statistics; }
    CCombatStatistics* getStatistics() const { return m_statistics; }
    // The works that fight the coming day on each side (its own first, then its reinforcement), where both
    // sides start and the battle map.
    virtual void setFightWorks(const std::vector<CWork*>& attacking, const std::vector<CWork*>& defending,
                               int attackerPosition, int defenderPosition, int battleMap);

    // Its own element with the battle units; load gives the units back with their generals' ids.
    virtual void save(CTextBuffer& out, const std::vector<TAutoBattleUnit>& units) const;
    virtual bool load(const CXMLNode& element, std::vector<TAutoBattleUnit>& units);

    // The canvases drawing the field, in the order they were linked.
    const std::vector<CAutoBattleWatch*>& canvases() const { return m_canvases; }
    // Owned; the old one is deleted. Told every line of the battle's log.
    void setLogDelegate(galehold::IDelegate1<const char*>* delegate);
    bool hasLogDelegate() const { return !m_logDelegate.empty(); }
    void writeLog(const char* line);

    int getDay() const { return m_day; }
    int getCityDefence() const { return m_cityDefence; }
    const std::vector<CArmyUnit*>& getSide(int side) const { return m_sides[side == 0 ? 0 : 1]; }

private:
    friend class CAutoBattleWatch;
    std::vector<CAutoBattleWatch*> m_canvases;
    galehold::COwnedDelegate<const char*> m_logDelegate;
    std::vector<CArmyUnit*> m_sides[2];
    std::vector<CWork*> m_works[2];
    int m_positions[2] = {0, 0};
    int m_battleMap = 0;
    CCombatStatistics* m_statistics = nullptr;
    int m_day = 0;
    int m_cityDefence = -1;
    int m_mode = 0;
    float m_shownSeconds = 0;
    bool m_dayFought = false;
};

using AutoBattleFiledFactory = std::function<std::unique_ptr<CAutoBattleFiled>()>;
std::unique_ptr<CAutoBattleFiled> createAutoBattleFiled();
// An empty factory restores the headless field.
void setAutoBattleFiledFactory(AutoBattleFiledFactory factory);

} // namespace kiwa::mebattle
