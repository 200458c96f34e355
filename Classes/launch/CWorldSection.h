#pragma once

#include "launch/CSection.h"

// The campaign: the world screen on a new scene, with the public layer above it.
class CWorldSection : public CSection {
public:
    CWorldSection() : CSection(kWorld) {}
    void enter() override;
};
