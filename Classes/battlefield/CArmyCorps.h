#pragma once

// One side of a campaign battle on the battle map: the army units of a marching work copied into members that
// the battle changes while it lasts. Destroying the corps writes every member back into the unit it came from
// and clears the links. The player's side is a CManualCorps, a computer side a CAutoCorps; they differ only by
// their class.

#include "battlefield/CArmyCorpsMember.h"
#include "map/CCorps.h"

#include <memory>
#include <vector>

class CWork;
struct battleArmy;

class CArmyCorps : public CCorps {
public:
    // Set-up generals whose special skill the scripted battles fix.
    static constexpr int kRandomEventGeneral = 9591;
    static constexpr int kRandomEventSkill = 49;
    static constexpr int kSecondEventGeneral = 9597;
    static constexpr int kSecondEventSkill = 50;

    CArmyCorps();
    ~CArmyCorps() override;
    CArmyCorps(const CArmyCorps&) = delete;
    CArmyCorps& operator=(const CArmyCorps&) = delete;

    // Money and food point at the work's troop purse; every unit in use that stands, has a main general and
    // soldiers becomes a member (the first one the commander), and the work's unit links to the copy.
    virtual void buildFromWork(CWork* work, CWork* enemyWork);
    // A member made from a scripted set-up entry, its unit held by the corps until the corps goes.
    void addSetupUnit(const battleArmy& entry);
    // Money and food of a corps built from set-up lists or paid by a city.
    void setPurse(int* money, int* food);

    const std::vector<std::unique_ptr<CArmyCorpsMember>>& members() const { return m_owned; }
    CArmyCorpsMember* member(std::size_t i) const { return i < m_owned.size() ? m_owned[i].get() : nullptr; }
    CWork* work() const { return m_work; }
    CWork* enemyWork() const { return m_enemyWork; }
    int* money() const { return m_moneyOf; }
    int* food() const { return m_foodOf; }

private:
    void append(std::unique_ptr<CArmyCorpsMember> member);

    std::vector<std::unique_ptr<CArmyCorpsMember>> m_owned;
    std::vector<std::unique_ptr<CArmyUnit>> m_setupUnits;
    int* m_moneyOf = nullptr;
    int* m_foodOf = nullptr;
    CWork* m_work = nullptr;
    CWork* m_enemyWork = nullptr;
};
