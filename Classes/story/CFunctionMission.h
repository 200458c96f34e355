#pragma once

#include "story/CSubMission.h"

#include <string>

// Kind 8: calls one built-in function by name with up to eight operands and writes its result, if any, into
// the return variable. Does its work in enter and never waits.
class CFunctionMission : public CSubMission {
public:
    static constexpr int kParameterCount = 8;

    using CSubMission::CSubMission;
    void enter() override;
    int update(float) override { return 0; }

    // n(pi) and t(pi) of the built-ins.
    int n(int i) const { return getInt(operand(static_cast<std::size_t>(i))); }
    const std::string& t(int i) const { return getText(operand(static_cast<std::size_t>(i))); }
    const TMissionOperand& parameter(int i) const { return operand(static_cast<std::size_t>(i)); }
    void setResult(const std::string& text) { setVariable(operand(kParameterCount), text); }
    TMissionInfo* mission() const { return definition(); }
    CMission& owner() const { return m_mission; }
};
