#pragma once

#include "launch/CSection.h"

// An empty section that nothing switches to.
class CDLC1Section : public CSection {
public:
    CDLC1Section() : CSection(kDlc1) {}
    void enter() override;
};
