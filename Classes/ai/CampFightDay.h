#pragma once

class CArmyUnit;
class CWork;

// What one automatic fight day did to one work's force: 30 integers. 1..6 soldiers killed per army unit,
// 7..12 soldiers wounded, 13..18 unit routed, 19..24 unit destroyed (both put the unit out of action); 0 and
// 25..29 are the camp AI module's own values (27 starts at -1), which the fight does not read.
struct TFightDayRecord {
    static constexpr int kSize = 30;
    static constexpr int kUnits = 6;

    TFightDayRecord();

    int killed(int unit) const { return values[1 + unit]; }
    int wounded(int unit) const { return values[7 + unit]; }
    bool routed(int unit) const { return values[13 + unit] != 0; }
    bool destroyed(int unit) const { return values[19 + unit] != 0; }
    void setKilled(int unit, int n) { values[1 + unit] = n; }
    void setWounded(int unit, int n) { values[7 + unit] = n; }
    void setRouted(int unit, bool flag) { values[13 + unit] = flag ? 1 : 0; }
    void setDestroyed(int unit, bool flag) { values[19 + unit] = flag ? 1 : 0; }

    int values[kSize];
};

// The camp AI module's fight-day command: the losses of one automatic fight day between two works, given
// the battlefield sides both start on and the battle map. The camp script installs its own; until it does,
// a deterministic stand-in fights by strength.
class ICampFightDay {
public:
    virtual ~ICampFightDay() = default;
    virtual void fightDay(CWork* first, CWork* second, int firstPosition, int secondPosition, int battleMap,
                          TFightDayRecord& firstResult, TFightDayRecord& secondResult);
};

// The stand-in's rule on two lists of units (null entries are skipped): each unit in action loses by the
// enemy's share of both sides' strength, at least 50 soldiers a day; a unit left below 100 is routed, one left
// with none destroyed.
void computeFightDayLosses(const CArmyUnit* const* first, int firstCount, const CArmyUnit* const* second,
                           int secondCount, TFightDayRecord& firstResult, TFightDayRecord& secondResult);
// Applies a record to up to six units in order: a unit already out of action is skipped; killed and wounded
// leave the soldiers and the wounded join the wounded; routed or destroyed put the unit out of action, and a
// destroyed unit keeps neither soldiers nor wounded.
void applyFightDayRecord(CArmyUnit* const* units, int count, const TFightDayRecord& record);

ICampFightDay& campFightDay();
// Null restores the stand-in; returns the previous command. The caller keeps ownership.
ICampFightDay* setCampFightDay(ICampFightDay* command);
