#pragma once

#include "battlefield/CArmyCorps.h"

// A corps the computer commands.
class CAutoCorps : public CArmyCorps {};
