#pragma once

// The rules world (settings at their middle values, so the soldier consumption factor is 1) with army type 1 a
// close-combat type that eats 0.01 food per soldier a day, and helpers that put a force into a general's work.

#include "RulesFixture.h"

#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CTroops.h"

// The work types a force marches under here: a fight, and a force attached to its city.
constexpr int kFightWork = 6;
constexpr int kAttachedForce = 7;

class ForceFixture : public RulesFixture {
protected:
    static constexpr int kType = 1;

    void SetUp() override
    {
        RulesFixture::SetUp();
        CArmyTypeManager* types = CArmyTypeManager::getInstance();
        types->restoreFileValues();
        ASSERT_GT(types->count(), 3);
        CArmyType* t = types->getArmyType(kType);
        t->Class = 1;
        t->FightCost = 0.01f;
        t->ShortAttack = 30;
        t->ShortDefense = 40;
    }
    void TearDown() override
    {
        CArmyTypeManager::getInstance()->restoreFileValues();
        RulesFixture::TearDown();
    }

    static CArmyUnit unitOf(CGeneral* main, int soldiers, int wounded = 0, int morale = 50, int exp = 0)
    {
        CArmyUnit u;
        u.armyType = kType;
        u.general = main;
        u.soldiers = soldiers;
        u.wounded = wounded;
        u.morale = morale;
        u.exp = exp;
        return u;
    }

    // The general's work of that type carrying the units, with the food given, as if under way.
    CWork& marching(CGeneral* g, int workType, std::initializer_list<CArmyUnit> units, int food)
    {
        CWork& w = *g->getWork();
        w.setType(workType);
        w.troops.reset();
        w.troops.leader = g;
        for (const CArmyUnit& u : units)
            w.troops.addArmy(u);
        w.troops.food = food;
        w.state = 1;
        return w;
    }
};
