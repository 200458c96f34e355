#include "game/UnitAttackPower.h"

#include "base/CCConsole.h"

#include <cstdlib>

namespace {

// No answer installed: a unit's attack power would silently read 0, which shifts every fight it is in.
class MissingAttackPower final : public ICampAttackPower {
public:
    int attackPower(const TAttackPowerQuery&) override
    {
        cocos2d::logWarning("an army unit's attack power was asked before the camp module's answer was installed");
        std::abort();
    }
};

MissingAttackPower missingAnswer;
ICampAttackPower* installedAnswer = nullptr;

} // namespace

ICampAttackPower& campAttackPower()
{
    return installedAnswer ? *installedAnswer : missingAnswer;
}

ICampAttackPower* setCampAttackPower(ICampAttackPower* answer)
{
    ICampAttackPower* previous = installedAnswer;
    installedAnswer = answer;
    return previous;
}
