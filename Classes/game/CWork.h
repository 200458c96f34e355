#pragma once

#include "general/CTroops.h"

#include <vector>

class CCity;
class CGeneral;

// The work order embedded in each general. Only the life-cycle is here for now: the work types, their hooks
// and their save block come with the works themselves.
class CWork {
public:
    static constexpr int kIdle = -1;

    // Binds the record to its general: idle, his id, a random value 0..9 and a random facing 0..7.
    void init(CGeneral* general);
    // Frees what the work's type holds and makes it idle.
    void reset();
    // Frees the type's lists before the record is zeroed and bound again.
    void destroy();

    int getType() const { return type; }
    bool isIdle() const { return type == kIdle; }
    CGeneral* getGeneral() const { return general; }
    int getGeneralId() const { return generalId; }

    CGeneral* general = nullptr;
    int generalId = 0;
    int type = kIdle;
    int state = 0;
    int phase = 0;
    int randomValue = 0;
    int facing = 0;
    // Fight works: the generals this work has captured.
    std::vector<CGeneral*> capturedGenerals;
    // Fight works (6, 7, 11): the city the march aims at, how far its attack has come (3 = at the walls) and
    // the force it carries with its money and food.
    CCity* targetCity = nullptr;
    int attackStage = 0;
    CTroops troops;
    // Development works (0..4): set when the day's roll changed the gain.
    int dayModified = 0;
};
