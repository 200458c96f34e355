#pragma once

#include "game/CFightWorkServices.h"

#include <memory>
#include <string>
#include <vector>

class CCity;
class CCombatStatistics;
class CTextBuffer;
class CWork;
class CXMLNode;

// An automatic fight between two fight works, one day per turn-driver tick until one side's leading army unit is
// beaten; then both sides and their reinforcements are settled. The computer's and the player's kinds differ
// in how a day is fought.
class CAutoFightWorkInterface : public IFightAutoRun {
public:
    static constexpr int kUndecided = 1;
    static constexpr int kAttackerLost = 2;
    static constexpr int kAttackerWon = 3;
    static constexpr int kGoToBattleMap = 6;
    static constexpr int kMaxBattleName = 63;
    // Bits of gatherReinforcements and dropReinforcements.
    static constexpr int kAttackerSide = 1;
    static constexpr int kDefenderSide = 2;

    CAutoFightWorkInterface();
    ~CAutoFightWorkInterface() override;

    void init(CWork* attacker, CWork* defender, int type) override;
    void save(CTextBuffer& out) const override {}
    bool load(const CXMLNode& element) override { return true; }
    void start() override;
    // 1 while the day is still being fought in this tick, 4 once it is over.
    int dayStep(float frameSeconds) override { return kDayGoesOn; }
    void finish() override;
    // The attacker's side settles as beaten and the defender's as winners; all are forgotten.
    virtual void abort();
    void beginDay() override;
    void endDay() override;
    int getFightResult() const override { return m_fightResult; }
    virtual int getFightDay() const { return m_fightDay; }
    virtual const char* getBattleName() const { return m_battleName.c_str(); }
    CWork* getAttacker() const override { return m_attacker; }
    CWork* getDefender() const override { return m_defender; }
    virtual void showBattle() {}
    CWork* getAttackerReinforcement() const override { return m_attackerReinforcement; }
    CWork* getDefenderReinforcement() const override { return m_defenderReinforcement; }
    virtual int gatherReinforcements();
    virtual int dropReinforcements();

    void reportStatistics() override;
    bool isPlayerKind() const override { return m_playerKind != 0; }
    void restoreAfterLoad() override;

    int getType() const { return m_type; }
    int getTotalFightDay() const { return m_totalFightDay; }
    int getAttackerPosition() const { return m_attackerPosition; }
    int getDefenderPosition() const { return m_defenderPosition; }
    int getBattleMap() const { return m_bfMap; }
    int getCityDefence() const { return m_cityDefence; }
    int getBattleArea() const { return m_battleArea; }
    int getBattleType() const { return m_battleType; }
    CCombatStatistics* getStatistics() const { return m_statistics.get(); }
    // The city a siege is about (the defender's, or the attacker's target without a defender); null in the field.
    CCity* getBesiegedCity() const;

    // The prestige multiplier of a siege: 1, 3, 4, 5, 2 by the city's level for cities below 59, else 2. A level
    // outside the table is held to its ends.
    static int cityMultiplier(const CCity* city);
    // Battlefield sector of a direction in degrees: [45, 135) 0, [135, 225) 1, [225, 315) 2, else 3.
    static int sectorOfAngle(float degrees);

protected:
    // Settlement of a fight that has its result: prestige, both sides' leaving and their reinforcements'.
    void settle(int result);
    // The automatic fight's attributes and children, in the order the save keeps them.
    void saveFight(CTextBuffer& out, const char* elementName, const CTextBuffer* fieldElement) const;
    bool loadFight(const CXMLNode& element);
    void setUpStatistics();
    // The player watches this fight when he watches none yet, the auto-battle screen is not up and either side
    // is his.
    void claimWatchedFight();
    void forgetReinforcements();
    // The works of a side (kAttackerSide or kDefenderSide) that still have soldiers: its own, then its
    // reinforcement.
    std::vector<CWork*> fightingWorks(int side) const;

    int m_playerKind = 0;
    int m_type = 0;
    CWork* m_attacker = nullptr;
    CWork* m_defender = nullptr;
    int m_fightResult = kUndecided;
    int m_fightDay = 1;
    int m_totalFightDay = 0;
    std::unique_ptr<CCombatStatistics> m_statistics;
    int m_attackerPosition = 0;
    int m_defenderPosition = 0;
    int m_bfMap = 0;
    std::string m_battleName;
    int m_cityDefence = 0;
    int m_battleArea = 0;
    int m_battleType = -1;
    CWork* m_attackerReinforcement = nullptr;
    CWork* m_defenderReinforcement = nullptr;
    // The reinforcements of a loaded fight, by general id, until every work is read.
    int m_loadedAttackerReinforcement = -1;
    int m_loadedDefenderReinforcement = -1;

private:
    void startSiege(CCity* city);
    void startFieldBattle();
};
