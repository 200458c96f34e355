#pragma once

#include "launch/CSection.h"

// The start-up caching section: the shared sprite sheets load in the background while a progress value
// climbs; at 95 the title menu follows.
class LoadingCaching : public CSection {
public:
    LoadingCaching() : CSection(kCaching) {}
    void enter() override;
};
