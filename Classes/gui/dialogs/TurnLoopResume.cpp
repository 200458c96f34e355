/*
 * Sets the turn loop's continue flag to 1, nothing more.
 */
#include "gui/dialogs/TurnLoopResume.h"

#include "game/CTurnBased.h"

void resumeTurnLoop()
{
    CTurnBased::getInstance()->continueFlag = 1;
}
