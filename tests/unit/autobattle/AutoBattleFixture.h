#pragma once

#include "WorldFixture.h"

#include "general/CArmyUnit.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CArmyType;

// The small world with the sample's pictures on the search path, army units made on demand and two army types
// whose columns a test sets: kFoot (close combat) and kBows (Type 3, ranged).
class AutoBattleFixture : public WorldFixture {
protected:
    static constexpr int kFoot = 1;
    static constexpr int kBows = 2;

    void SetUp() override;
    void TearDown() override;

    // A general of id with the abilities given (all others 0), in the camp when one is given.
    CGeneral* fighter(int id, std::initializer_list<std::pair<int, int>> abilities, CCamp* camp = nullptr);
    // A unit of the army type under the general, kept until the test ends.
    CArmyUnit* unitOf(CGeneral* general, int armyType, int soldiers, int exp = 100, int morale = 100);
    CArmyType* armyType(int index) const;

private:
    std::vector<std::string> m_paths;
    std::deque<CArmyUnit> m_units;
};
