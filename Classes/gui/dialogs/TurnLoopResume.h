#pragma once

// Lets the turn loop's state machine go on after it waited for the player to read a message.
void resumeTurnLoop();
