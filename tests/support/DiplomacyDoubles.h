#pragma once

// What the tests of the envoy's visit share: a camp AI that marches with the city's first officer, and a
// technology row of a few columns.

#include "ai/CampAiAnswers.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

#include <vector>

// The march answer of a camp AI that sends the city's first officer with 3000 of its slot-1 soldiers; it
// keeps the modes it was asked in.
class FirstOfficerMarches final : public ICampAiAnswers {
public:
    int chooseTroops(CCity* city, CCity*, CWork*, int mode, int, int, int, int, std::vector<TArmyChoice>& out) override
    {
        modes.push_back(mode);
        if (!city || city->getOfficerList().empty())
            return 0;
        TArmyChoice choice;
        choice.general = city->getOfficerList().front();
        choice.armyType = 1;
        choice.soldiers = 3000;
        out.push_back(choice);
        return 1;
    }
    std::vector<int> modes;
};

inline TTechnology techRow(int id, int day, int money, int parent0 = 0, int parent1 = 0, int name = 8455)
{
    TTechnology row;
    row.ID = id;
    row.Name = name;
    row.Day = day;
    row.Money = money;
    row.Parent0 = parent0;
    row.Parent1 = parent1;
    return row;
}
