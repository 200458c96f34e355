/*
 * Picks one of two step ids by comparing two texts, and leaves it as the mission's pending jump; a
 * chosen id of 0 continues with the next step.
 */
#include "story/CIfMission.h"

#include "story/CMission.h"
#include "story/MissionScriptReader.h"

#include <cstdlib>
#include <string>

namespace {

double readNumber(const std::string& text)
{
    // Text that does not start with a number reads as 0, so "abc" is greater than "-1".
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

void CIfMission::enter()
{
    const std::string& a = getText(operand(kVar));
    const std::string& b = getText(operand(kValue));
    bool holds = false;
    switch (number(kTest)) {
    case missiontest::kEqual:
        // Compared byte for byte: "1" and "1.0" are not equal here, though neither is greater or
        // less.
        holds = a == b;
        break;
    case missiontest::kGreater:
        holds = readNumber(a) > readNumber(b);
        break;
    case missiontest::kLess:
        holds = readNumber(a) < readNumber(b);
        break;
    // An unknown test leaves holds false and so takes the else jump.
    default:
        break;
    }
    m_mission.setJump(number(holds ? kThen : kElse));
}
