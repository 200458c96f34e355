#include "general/CGeneral.h"

#include <algorithm>

namespace {

// A relation of 1,000 (a close bond) reads as a 50 % lean; further bonds add nothing.
constexpr float kRelationPerPercent = 20.0f;
constexpr float kMaxAttitude = 50.0f;

} // namespace

float CGeneral::getAttitudeToward(const CGeneral* other) const
{
    if (!other || other == this)
        return 0.0f;
    return std::clamp(getRelation(other->getId()) / kRelationPerPercent, -kMaxAttitude, kMaxAttitude);
}
