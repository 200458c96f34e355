#pragma once

#include "WorldFixture.h"
#include "battlefield/CBattleFieldInfoManager.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "game/CAutoBattleUI.h"
#include "duel/CAutoBattleFiled.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

// Two computer camps at war on the six-city ring: camp 1 (cities 3 and 4) attacks camp 2 (cities 5 and 6). The
// player's camp 0 stays out of it unless a test puts it in. Forces are set up by hand: a work of the type in
// state 1 with its units and food, standing on a city's tile. The fights are the camp module's exchanges on the
// sample table's army type 1.
class AutoFightFixture : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The fight exchange's losses scale by this setting: the middle level.
        CCampManager::getInstance()->setSetting(kAiDefenceIntensity, 2);
        CBattleFieldInfoManager::destroyInstance();
        CAutoBattleUI::setWatchedFightId(-1);
        // The fights start on the headless field, whatever an earlier campaign's start-up installed.
        kiwa::mebattle::setAutoBattleFiledFactory({});
    }
    void TearDown() override
    {
        for (CGeneral* g : m_used)
            g->getWork()->reset();
        CBattleFieldInfoManager::destroyInstance();
        CAutoBattleUI::setWatchedFightId(-1);
        WorldFixture::TearDown();
    }

    // A force led by g standing on the city's tile: one unit for each soldier count, g leading the first and
    // vice[i] as the vice general of unit i when given.
    CWork* force(CGeneral* g, int type, CCity* at, std::initializer_list<int> soldiers,
                 std::initializer_list<CGeneral*> vices = {})
    {
        CWork* work = g->getWork();
        work->setType(type);
        work->troops.reset();
        work->troops.leader = g;
        auto vice = vices.begin();
        int i = 0;
        for (int n : soldiers) {
            CArmyUnit unit;
            unit.armyType = 1;
            unit.general = i == 0 ? g : nullptr;
            unit.viceGeneral = vice != vices.end() ? *vice++ : nullptr;
            unit.soldiers = n;
            unit.exp = 100;
            unit.morale = 80;
            work->troops.addArmy(unit);
            ++i;
        }
        work->troops.food = 100000;
        work->state = 1;
        work->posx = at->PosX * 36;
        work->posy = at->PosY * 36;
        m_used.push_back(g);
        return work;
    }

    std::vector<CGeneral*> m_used;
};
