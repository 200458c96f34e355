#pragma once

#include "ai/CAutoAI.h"

// The strategic AI that clears the city's domestic works and lets the camp module decide the city's month anew.
class CNewGovernmentAffairsAi final : public CAutoAI {
public:
    void runCityAffairs(CAffairs& affairs, CCity* city) override;
};
