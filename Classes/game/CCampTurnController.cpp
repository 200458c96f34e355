#include "game/CCampTurnController.h"

void CCampTurnController::init(CCamp* c, bool isManual)
{
    camp = c;
    manual = isManual;
    state = 0;
}
