#pragma once

#include "launch/CSection.h"

// The bridge from the start screens to the campaign: the world's screens are made, the camps join the turn
// loop, then the world section follows.
class CLoadingGame : public CSection {
public:
    CLoadingGame() : CSection(kLoadingGame) {}
    void enter() override;
};
