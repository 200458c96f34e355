#pragma once

#include "battlefield/CArmyCorps.h"

// The corps the player commands.
class CManualCorps : public CArmyCorps {};
