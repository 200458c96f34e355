/*
 * Gives the steps their access to the running mission. An operand is a literal kept in the step or
 * a variable looked up in the mission at each call, so a step sees what earlier steps wrote.
 * Mission and step are held by reference and must outlive this object.
 */
#include "story/CSubMission.h"

#include "story/CMission.h"
#include "story/TMissionInfo.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

int missionTextToInt(const std::string& text)
{
    errno = 0;
    // strtoll stops at the long long limits instead of wrapping, so the clamps below also hold for
    // longer texts: "3000000000" gives INT_MAX.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

CSubMission::CSubMission(CMission& mission, const TMissionStepInfo& step) : m_mission(mission), m_step(step) {}

int CSubMission::getId() const
{
    return m_step.id;
}

const std::string& CSubMission::getText(const TMissionOperand& op) const
{
    return op.isVariable() ? m_mission.getVariable(op.index) : op.text;
}

int CSubMission::getInt(const TMissionOperand& op) const
{
    return missionTextToInt(getText(op));
}

void CSubMission::setVariable(const TMissionOperand& op, const std::string& text)
{
    if (op.isVariable())
        m_mission.setVariable(op.index, text);
}

const TMissionOperand& CSubMission::operand(std::size_t slot) const
{
    return m_step.operand(slot);
}

int CSubMission::number(std::size_t slot) const
{
    return slot < m_step.numbers.size() ? m_step.numbers[slot] : 0;
}

TMissionInfo* CSubMission::definition() const
{
    return m_mission.getDefinition();
}
