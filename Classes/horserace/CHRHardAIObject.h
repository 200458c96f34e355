#pragma once

#include "horserace/CHRAIObjectBase.h"

// Level 2: thinks nothing. The AI manager never makes it.
class CHRHardAIObject : public CHRAIObjectBase {
public:
    void Init(CHorseRacePlayer*) override {}
};
