#pragma once

#include "duel/CAutoBattleFiled.h"
#include "game/CAutoFightWorkInterface.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

// The automatic fight with the player's camp on one side: the days are fought on the auto-battle field, shown
// on the auto-battle screen while the player watches, and the player may switch to the battle map.
class CAutoFightWorkForPlayer : public CAutoFightWorkInterface {
public:
    static constexpr const char* kElementName = "autofightworkplayer";
    static constexpr int kFormations = 10;
    using Cell = std::pair<int, int>; // row, column
    using FormationCells = std::array<Cell, 6>;

    // Where the player's formation screen set both sides of one fight: the formats and, per placed unit in army
    // order, its cell (row and column as getFormationCells gives them).
    struct Placement {
        const CWork* attacker = nullptr;
        const CWork* defender = nullptr;
        int attackerFormation = 0;
        int defenderFormation = 0;
        std::vector<Cell> attackerCells;
        std::vector<Cell> defenderCells;
    };

    CAutoFightWorkForPlayer();
    ~CAutoFightWorkForPlayer() override;

    // The placement the next fight of those two works takes; another fight draws its formations at random.
    static void setPlacement(const Placement& placement);
    static const Placement& placement();

    // The six cells of a formation of 4 rows by 5 columns, its lead cell first; formation 0 outside 0..9.
    static FormationCells getFormationCells(int formation);

    // The army units of a loaded fight's battle units, found again in the two works and in their reinforcements
    // (a unit found in a reinforcement is marked as one).
    static void relinkUnits(std::vector<kiwa::mebattle::TAutoBattleUnit>& units, CWork* attacker, CWork* defender,
                            CWork* attackerHelp = nullptr, CWork* defenderHelp = nullptr);

    void init(CWork* attacker, CWork* defender, int type) override;
    void save(CTextBuffer& out) const override;
    bool load(const CXMLNode& element) override;
    void start() override;
    int dayStep(float frameSeconds) override;
    void finish() override;
    void abort() override;
    void beginDay() override;
    void endDay() override;
    void showBattle() override;
    int gatherReinforcements() override;
    int dropReinforcements() override;
    void restoreAfterLoad() override;
    virtual void setGoToBattleMap(int value) { m_goToBattleMap = value; }

    int getGoToBattleMap() const { return m_goToBattleMap; }
    kiwa::mebattle::CAutoBattleFiled* getField() const { return m_field.get(); }
    const std::vector<kiwa::mebattle::TAutoBattleUnit>& getUnits() const { return m_units; }
    int getAttackerFormation() const { return m_attackerFormation; }
    int getDefenderFormation() const { return m_defenderFormation; }

private:
    bool isWatchedHere() const;
    void placeSide(CWork* work, int side, int formation, const std::vector<Cell>* cells);
    void setUpField(int fresh);
    void closeScreenIfWatched();

    std::unique_ptr<kiwa::mebattle::CAutoBattleFiled> m_field;
    int m_attackerFormation = 0;
    int m_defenderFormation = 0;
    int m_goToBattleMap = 0;
    std::vector<kiwa::mebattle::TAutoBattleUnit> m_units;
};
