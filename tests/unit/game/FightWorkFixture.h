#pragma once

#include "works/WorksFixture.h"

#include "game/CFightWork.h"
#include "general/works/CFightWorkData.h"
#include "game/CFightWorkServices.h"
#include "game/TurnServices.h"
#include "general/CTroops.h"

#include <functional>
#include <string>
#include <vector>

// Screens that answer at once: talk boxes close, the formation screen and the battle statement answer with
// the codes set (0 holds the statement open until answerStatement).
class InstantScreens : public ITurnScreens {
public:
    void talk(int, CGeneral*, std::function<void()> onClose) override { close(onClose); }
    void talkText(const std::string&, CGeneral*, std::function<void()> onClose) override { close(onClose); }
    void showGameEnd(int) override {}
    void showRemoveTask(CCity*) override {}
    void showInputBlocker() override {}
    void hideInputBlocker() override {}
    bool autoBattleVisible() override { return false; }
    bool autoBattleFinished() override { return true; }
    void attackAlert(CCity*, CWork*, int, int, std::function<void(int)> onAnswer) override { onAnswer(sortie); }
    void battleStatement(CWork*, CWork*, int, int, int, int, bool, std::function<void(int)> onAnswer) override;
    void formation(CWork*, CWork*, int, std::function<void(int)> onAnswer) override { onAnswer(formationAnswer); }
    void affairsQuery(std::function<void(int)> onAnswer) override { onAnswer(1); }
    void envoyProposal(CWork*, DiplomacyResult*, bool, std::function<void()> onClosed) override { close(onClosed); }

    void answerStatement(int code);

    int sortie = 4;
    int formationAnswer = 11;
    int statement = 8;
    int statementsAsked = 0;
    // What the last statement was asked with.
    struct {
        int side = 0, atCity = 0, outcome = 0;
    } lastStatement;
    std::function<void(int)> openStatement;

private:
    static void close(const std::function<void()>& onClose)
    {
        if (onClose)
            onClose();
    }
};

// An automatic fight that ends with a set result on a set fight day, engaging and releasing both works as
// the real ones do.
class ScriptedAutoFight : public IFightAutoRun {
public:
    ScriptedAutoFight(int result, int decidingDay) : m_result(result), m_decidingDay(decidingDay) {}
    void init(CWork* attacker, CWork* defender, int type) override;
    void start() override;
    void beginDay() override { ++m_day; }
    int dayStep(float) override { return 4; }
    void endDay() override { m_current = m_day >= m_decidingDay ? m_result : 1; }
    int getFightResult() const override { return m_current; }
    void finish() override;
    void reportStatistics() override {}
    bool isPlayerKind() const override { return false; }
    CWork* getAttacker() const override { return m_attacker; }
    CWork* getDefender() const override { return m_defender; }
    CWork* getAttackerReinforcement() const override { return nullptr; }
    CWork* getDefenderReinforcement() const override { return nullptr; }
    void save(CTextBuffer& out) const override;
    bool load(const CXMLNode& element) override;
    void restoreAfterLoad() override {}

    int type = -1;

private:
    int m_result;
    int m_decidingDay;
    int m_day = 0;
    int m_current = 1;
    CWork* m_attacker = nullptr;
    CWork* m_defender = nullptr;
};

// A battle on the battle map that is never decided: each of its days ends with the day over, both works
// engaged in it.
class EndlessManualFight : public IFightManualRun {
public:
    void init(CWork* attacker, CWork* defender, int) override
    {
        m_works[0] = attacker;
        m_works[1] = defender;
    }
    void start() override;
    int poll() override { return 4; }
    void endDay() override {}
    void nextDay() override {}
    void finish() override {}
    int getFightResult() const override { return 1; }
    void reportStatistics() override {}
    bool involves(const CWork* work) const override { return work && (work == m_works[0] || work == m_works[1]); }

private:
    CWork* m_works[2] = {nullptr, nullptr};
};

// Battlefield records on every tile (of no city) when fields is set; scripted automatic fights; the
// unopposed captures and fast fights it was asked for.
class ScriptedFightServices : public IFightWorkServices {
public:
    bool battlefieldAt(int, int, int& cityId) override
    {
        cityId = fieldCity;
        return fields;
    }
    std::unique_ptr<IFightAutoRun> newAutoFight(bool playerKind) override;
    std::unique_ptr<IFightManualRun> newManualFight() override
    {
        return battleMap ? std::make_unique<EndlessManualFight>() : nullptr;
    }
    int fastFight(CWork*, CWork*, int) override { return ++fastFights, 2; }
    void unopposedCapture(CWork* attacker, CWork*, int type) override;
    void askSeizeFigurehead(CWork*, std::function<void(bool)> onAnswer) override { onAnswer(false); }
    void chooseCountryTitle(CWork*, std::function<void()> onDone) override { onDone(); }
    void openPolicyPage(CWork*, std::function<void()> onClosed) override { onClosed(); }
    void showGameVictory(int) override {}

    bool fields = false;
    bool battleMap = false; // the battle map can be had
    int fieldCity = -1;
    int autoResult = 3;
    int autoDecidingDay = 1;
    int autoFights = 0;
    int fastFights = 0;
    // notifyresult and fightresult of the march when its unopposed capture ran.
    std::vector<std::pair<int, int>> captures;
};

// The small world with its camps' affairs, instant screens and the scripted fight services. Camp 0 is the
// player's.
class FightWorkFixture : public WorksFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A force of one unit of army type 2 led by the general, its soldiers taken from his city's slot.
    CTroops forceOf(CGeneral* g, int soldiers, int food = 10000);
    // Runs days from..to of the work (the day loop's calls); the last answer.
    int runDays(CWork& work, int from, int to);
    // One day of several works in the order given.
    void runDayOf(const std::vector<CWork*>& works, int day);
    static TFightData& fight(CWork& work) { return *CFightWork::data(work); }
    // The general leaves his city's officers (and his city), so it has none left.
    void emptyCity(int id);

    InstantScreens screens;
    ScriptedFightServices services;
};
