#pragma once

#include <memory>

class CCombatStatistics;
class CWork;

// The capture of a city without officers or that does not resist: the fight work has already set its result
// to a win; this records the fight's statistics and clears the attacker's captures of the last fight.
class CUnopposedFightWork {
public:
    CUnopposedFightWork();
    ~CUnopposedFightWork();

    // Type 1 records the attacker's target city, otherwise the defender's city.
    void init(CWork* attacker, CWork* defender, int type);
    void settle();
    // The capture goes to the battle report list as a win.
    void reportStatistics() const;
    CCombatStatistics* getStatistics() const { return m_statistics.get(); }

private:
    int m_type = 0;
    CWork* m_attacker = nullptr;
    CWork* m_defender = nullptr;
    std::unique_ptr<CCombatStatistics> m_statistics;
};
