#pragma once

// The troop dispatch screen over the test world: city 1 (the player's capital) with three officers (the camp
// leader 1 and generals 11 and 21) and a garrison of two army types (8,000 of type 1, infantry, and 3,000 of
// type 2, archers); the targets are the cities of camps 1 and 2. The camp AI answers from a script, and a
// mission's battle set-ups and sections are recorded.

#include "../gui/PageFixture.h"

#include "ai/CampAiAnswers.h"
#include "city/CMilitaryUI.h"
#include "city/MilitaryLinks.h"
#include "game/CGameSaveTask.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CTroops.h"
#include "gui/reports/CCityTaskReport.h"
#include "gui/widgets/CCommonTypeSelect.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/GameSettings.h"
#include "world/CCity.h"

#include <string>
#include <vector>

namespace militarytest {

// The camp AI's army choice from a script.
class ScriptedChoices final : public ICampAiAnswers {
public:
    int chooseTroops(CCity* city, CCity* target, CWork*, int, int, int, int, int maxUnits,
                     std::vector<TArmyChoice>& out) override
    {
        asked.push_back(target);
        for (const TArmyChoice& c : choices)
            if (static_cast<int>(out.size()) < maxUnits)
                out.push_back(c);
        return static_cast<int>(out.size());
    }
    std::vector<TArmyChoice> choices;
    std::vector<CCity*> asked; // the target of every question
};

// The start-up's side of a mission battle, recorded.
class RecordedBattles final : public militaryui::IMissionBattles {
public:
    bool loadMissionSetup(int mode) override
    {
        calls.push_back("load mode " + std::to_string(mode));
        return true;
    }
    bool loadIndexedSetup(int index) override
    {
        calls.push_back("load index " + std::to_string(index));
        return index >= 0 && index < static_cast<int>(setups);
    }
    std::vector<battleArmy> enemyArmies() override { return enemies; }
    void setPlayerArmies(const std::vector<battleArmy>& armies) override { player = armies; }
    void setBattleTestSetup(int online, int, int ownKind, int, int enemyKind, int, std::uint32_t, int,
                            int returnFlag) override
    {
        calls.push_back("setup " + std::to_string(online) + " " + std::to_string(ownKind) + " " +
                        std::to_string(enemyKind) + " " + std::to_string(returnFlag));
    }
    void changeSection(int kind) override { calls.push_back("section " + std::to_string(kind)); }

    std::size_t setups = 6;
    std::vector<battleArmy> enemies;
    std::vector<battleArmy> player;
    std::vector<std::string> calls;
};

// A result delegate that keeps a copy of the force and, like an opener that fails, starts nothing.
struct KeptResult {
    CTroops force;
    int calls = 0;
    CCity* joint0 = nullptr;
};

class MilitaryTest : public pagetest::PageTest {
protected:
    static constexpr int kInfantry = 1;
    static constexpr int kArchers = 2;

    void SetUp() override
    {
        PageTest::SetUp();
        CArmyTypeManager* types = CArmyTypeManager::getInstance();
        types->restoreFileValues();
        const std::pair<int, int> classes[] = {{kInfantry, 1}, {kArchers, 3}};
        for (const auto& [type, armyClass] : classes) {
            types->getArmyType(type)->Class = armyClass;
            types->getArmyType(type)->FightCost = 0.01f;
            types->getArmyType(type)->NeedItemId = 0;
        }
        for (int type : {38, 39, 40})
            types->getArmyType(type)->CostMoney = 1000;
        for (int type : {33, 34, 35})
            types->getArmyType(type)->CostMoney = 500;
        fillSlot(kInfantry, 8000);
        fillSlot(kArchers, 3000);
        home()->setMoney(20000);
        home()->setFood(100000);
        home()->addOfficer(general(21));
        const std::pair<int, const char*> names[] = {{1, "Arlo"}, {11, "Bren"}, {21, "Cato"}};
        for (const auto& [id, name] : names) {
            gen(id)->strsurname = name;
            gen(id)->strname = "Vel";
        }
        for (int tech : {39, 41, 42, 45, 48, 49})
            camp(0)->setTech(tech, 1);
        // Food at the middle rate: a day of food is soldiers x FightCost.
        previousConsume = CCampManager::getInstance()->getSetting(kSoldierConsume);
        CCampManager::getInstance()->setSetting(kSoldierConsume, 2);
        previousAnswers = setCampAiAnswers(&ai);
        militaryui::setMissionBattles(&battles);
        screen = CMilitaryUI::getInstance();
        std::string log;
        for (const std::string& line : logLines)
            log += line + "\n";
        ASSERT_NE(screen, nullptr) << log;
    }

    void TearDown() override
    {
        militaryui::setMissionBattles(nullptr);
        setCampAiAnswers(previousAnswers);
        CCampManager::getInstance()->setSetting(kSoldierConsume, previousConsume);
        CGameSaveTask::setWriter(nullptr);
        reportLogEnabled = true;
        for (int id : {1, 11, 21})
            gen(id)->getWork()->reset();
        if (CQueryMissionUI* query = CQueryMissionUI::getInstance())
            query->closeQuery();
        if (CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance())
            pad->hide();
        CMilitaryUI::destroyInstance();
        CArmyTypeManager::getInstance()->restoreFileValues();
        PageTest::TearDown();
    }

    CCity* home() const { return city(1); }
    // A general already in play (general() would make his record anew).
    static CGeneral* gen(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    void fillSlot(int type, int soldiers)
    {
        CArmyUnit& slot = home()->getArmySlot(type);
        slot.armyType = type;
        slot.soldiers = soldiers;
        slot.exp = 300;
        slot.morale = 80;
    }
    // The attack from the capital on a target, shown as an opener shows it.
    void openAttack(CCity* target)
    {
        screen->prepareAttack(home(), target);
        screen->setResultDelegate(nullptr);
        screen->show();
    }
    // An army of the row's generals with soldiers of a type.
    void army(int row, CGeneral* main, CGeneral* vice, int type, int soldiers)
    {
        screen->chooseGenerals(row, main, vice);
        // A camp leader's army has moved to the front.
        const auto& armies = screen->composition().armies();
        for (std::size_t r = 0; r < armies.size(); ++r)
            if (armies[r].general == main || armies[r].general == vice)
                row = static_cast<int>(r);
        screen->chooseUnit(row, type, soldiers);
    }
    // Soldiers in the working garrison and the armies together.
    int soldiersInPlay() const
    {
        return screen->composition().garrisonSoldiers() + screen->composition().soldierTotal();
    }
    // The weapon and boat selector for a row, answered with the two indices.
    void equip(int row, int weaponIndex, int boatIndex)
    {
        screen->onChooseEquipment(screen->rowNode(row)->getChildByTag(9)->getChildByTag(0));
        screen->onEquipmentChosen(weaponIndex, boatIndex);
    }
    void keepResults(KeptResult& kept)
    {
        screen->setResultDelegate(new galehold::CFunctionDelegate<const CTroops&, CCity*, CCity*>(
            [&kept](const CTroops& force, CCity* joint0, CCity*) {
                kept.force = force;
                kept.joint0 = joint0;
                ++kept.calls;
            }));
    }

    ScriptedChoices ai;
    RecordedBattles battles;
    ICampAiAnswers* previousAnswers = nullptr;
    int previousConsume = 0;
    CMilitaryUI* screen = nullptr;
};

} // namespace militarytest
