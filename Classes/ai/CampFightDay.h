#pragma once

#include <vector>

class CArmyUnit;
class CWork;

// What one fight exchange did to one work's force: 30 integers. 1..6 soldiers killed per army unit, 7..12
// soldiers wounded, 13..18 unit routed, 19..24 unit destroyed (both put the unit out of action); 25 the
// side's strength and 26..29 the opening strike or special attack it suffered (the enemy's slot, its kind or
// -1 when none came, the own slot hit, the soldiers killed). The fights apply 1..24 only.
struct TFightDayRecord {
    static constexpr int kSize = 30;
    static constexpr int kUnits = 6;
    static constexpr int kStrength = 25;
    static constexpr int kEventSlot = 26;
    static constexpr int kEventKind = 27;
    static constexpr int kEventTarget = 28;
    static constexpr int kEventKilled = 29;

    TFightDayRecord();

    int killed(int unit) const { return values[1 + unit]; }
    int wounded(int unit) const { return values[7 + unit]; }
    bool routed(int unit) const { return values[13 + unit] != 0; }
    bool destroyed(int unit) const { return values[19 + unit] != 0; }
    int strength() const { return values[kStrength]; }
    int eventKind() const { return values[kEventKind]; }
    void setKilled(int unit, int n) { values[1 + unit] = n; }
    void setWounded(int unit, int n) { values[7 + unit] = n; }
    void setRouted(int unit, bool flag) { values[13 + unit] = flag ? 1 : 0; }
    void setDestroyed(int unit, bool flag) { values[19 + unit] = flag ? 1 : 0; }

    int values[kSize];
};

// The camp AI module's fight-exchange command (its command 3): the losses of one exchange between two fight
// works, given the battlefield sides both start on and the battle map (neither changes the exchange). The
// command is the module's own exchange; tests put in doubles.
class ICampFightDay {
public:
    virtual ~ICampFightDay() = default;
    virtual void fightDay(CWork* first, CWork* second, int firstPosition, int secondPosition, int battleMap,
                          TFightDayRecord& firstResult, TFightDayRecord& secondResult);
};

// Applies a record to up to six units in order: a unit already out of action is skipped; killed and wounded
// leave the soldiers and the wounded join the wounded; routed or destroyed put the unit out of action, and a
// destroyed unit keeps neither soldiers nor wounded.
void applyFightDayRecord(CArmyUnit* const* units, int count, const TFightDayRecord& record);
// Applies a record to the units of the work's force.
void applyFightDayRecord(CWork* work, const TFightDayRecord& record);

// One fought day of the automatic fights: the works of both sides (a side's own work first, then its
// reinforcement) meet in pairs, one against one (0, 0); a side of two sends its reinforcement first; two
// against two, only the reinforcements meet. Each pair is one exchange of the command, its records applied.
void fightWorksOneDay(const std::vector<CWork*>& attacking, const std::vector<CWork*>& defending, int attackerPosition,
                      int defenderPosition, int battleMap);

ICampFightDay& campFightDay();
// Null restores the module's own command; returns the previous command. The caller keeps ownership.
ICampFightDay* setCampFightDay(ICampFightDay* command);
