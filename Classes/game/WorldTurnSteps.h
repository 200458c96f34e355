#pragma once

#include "game/TurnServices.h"

// The month steps of the world's own records: each named step runs the camp, city, general or report-log
// operation that belongs to it; the steps whose subsystem is not built yet do nothing.
class WorldTurnSteps final : public ITurnSteps {
public:
    void run(TurnStep step) override;
};

namespace worldsteps {

// The first heir of every computer camp goes home to its capital unless he is busy there or elsewhere.
void heirsGoHome();
// Every enabled city with id 1 upward, in id order.
void forEachEnabledCity(void (*step)(CCity& city));

} // namespace worldsteps
