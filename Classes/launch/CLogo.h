#pragma once

#include "launch/CSection.h"

// The first section: the logos, then the start-up tables, then on to the caching section.
class CLogo : public CSection {
public:
    CLogo() : CSection(kLogo) {}
    void enter() override;
};
