#pragma once

#include "launch/CSection.h"

// The stage selection section: the scenario list, which leads back to the title menu or on to the loading.
class CStageSelect : public CSection {
public:
    CStageSelect() : CSection(kStageSelect) {}
    // The scene belongs to the director alone: the section keeps no pointer into it, which at the program's end
    // would outlive it.
    void enter() override;
};
