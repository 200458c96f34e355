#pragma once

#include "game/CAutoFightWorkInterface.h"

// The automatic fight of two computer camps: each day is fought by the camp AI module's fight-day command.
class CAutoFightWorkForAI : public CAutoFightWorkInterface {
public:
    static constexpr const char* kElementName = "autofightwork";

    void init(CWork* attacker, CWork* defender, int type) override;
    void save(CTextBuffer& out) const override;
    bool load(const CXMLNode& element) override;
    int dayStep(float frameSeconds) override;
    void finish() override;
};
