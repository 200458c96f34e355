#pragma once

// The small world for the camp module's tests: every city rich enough to act, 2,000 soldiers of army type 1 in
// its first garrison slot, and a march answer that sends one officer of the cities named with 500 soldiers.

#include "../game/RulesFixture.h"

#include "ai/CAIManager.h"
#include "ai/CampAiAnswers.h"
#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CWorldRoad.h"

#include <algorithm>
#include <set>
#include <vector>

// One unit for a march out of the cities listed: the city's first idle officer other than its leader.
class ListedCityAnswers final : public ICampAiAnswers {
public:
    int chooseTroops(CCity* city, CCity*, CWork*, int, int, int, int, int, std::vector<TArmyChoice>& out) override
    {
        if (!cities.count(city->getId()))
            return 0;
        for (CGeneral* g : city->getOfficerList()) {
            if (g->isIdle() && !g->isCampLeader()) {
                TArmyChoice choice;
                choice.general = g;
                choice.armyType = 1;
                choice.soldiers = 500;
                out.push_back(choice);
                return 1;
            }
        }
        return 0;
    }
    std::set<int> cities;
};

class CampModuleFixture : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        ASSERT_TRUE(loadTinyRoad());
        for (int id = 1; id <= kCityCount; ++id) {
            CCity* c = city(id);
            c->setMoney(50000);
            c->setFood(50000);
            c->setPeople(200000);
            c->setSoldiers(5000);
            c->getArmySlot(1).armyType = 1;
            c->getArmySlot(1).soldiers = 2000;
        }
        m_previousAnswers = setCampAiAnswers(&answers);
        CAIManager::destroyInstance();
    }
    void TearDown() override
    {
        setCampAiAnswers(m_previousAnswers);
        CAIManager::destroyInstance();
        CCampManager::getInstance()->unionmonth = -1;
        CWorldRoad::getInstance()->clearBlockedCells();
        RulesFixture::TearDown();
    }

    static CGeneral* byId(int id) { return CGeneralManager::getInstance()->getGeneral(id); }

    // Makes the two cities neighbours.
    void join(int a, int b)
    {
        city(a)->neighbours.push_back(city(b));
        city(b)->neighbours.push_back(city(a));
    }

    // Hands the city to a camp (null: to nobody).
    void giveCity(int id, CCamp* to)
    {
        CCity* c = city(id);
        if (CCamp* from = c->getCityOwner()) {
            auto& list = from->getCities();
            list.erase(std::remove(list.begin(), list.end(), c), list.end());
        }
        c->setCamp(to);
        if (to)
            to->getCities().push_back(c);
    }

    // The type and target of every fixture general's work.
    std::vector<int> works()
    {
        std::vector<int> s;
        for (int gid : {1, 2, 3, 11, 12, 13, 14, 15, 16}) {
            const CWork* w = byId(gid)->getWork();
            s.push_back(w->getType());
            s.push_back(w->getTargetCity() ? w->getTargetCity()->getId() : -1);
        }
        return s;
    }

    ListedCityAnswers answers;

private:
    ICampAiAnswers* m_previousAnswers = nullptr;
};
