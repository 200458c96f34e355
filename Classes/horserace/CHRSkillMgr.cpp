#include "horserace/CHRSkillMgr.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "horserace/CHRSkillBase.h"
#include "horserace/CHorseRacePlayer.h"

#include <variant>

namespace {

// How one description argument comes from the ability value a.
enum class DescArg {
    None,
    Ratio,      // a / n, a float
    WholeRatio, // a / n, truncated to an int
    IntRatio,   // a div n, passed as a float
    WholeShare, // a x n, truncated to an int
    Zero,       // the int 0
};

// The description text of each kind, then how its one or two arguments come from the ability value.
constexpr int kDescriptionTextIds[CHRSkillMgr::kSkillKinds] = {72281, 72270, 72271, 72272, 72273, 72274,
                                                               72275, 72276, 72277, 72278, 72279, 72280,
                                                               72269, 72282, 72283, 72284, 72285, 72286};

struct DescriptionArgs {
    DescArg first;
    float firstN;
    DescArg second;
    float secondN;
};

constexpr DescriptionArgs kDescriptionArgs[CHRSkillMgr::kSkillKinds] = {
    {DescArg::Ratio, 20, DescArg::None, 0},
    {DescArg::Ratio, 20, DescArg::None, 0},
    {DescArg::Ratio, 20, DescArg::None, 0},
    {DescArg::WholeRatio, 5, DescArg::None, 0},
    {DescArg::Ratio, 10, DescArg::None, 0},
    {DescArg::Ratio, 30, DescArg::WholeRatio, 5},
    {DescArg::Zero, 0, DescArg::None, 0},
    {DescArg::Ratio, 10, DescArg::None, 0},
    {DescArg::IntRatio, 20, DescArg::None, 0},
    {DescArg::Ratio, 20, DescArg::WholeRatio, 5},
    {DescArg::Ratio, 40, DescArg::IntRatio, 20},
    {DescArg::Zero, 0, DescArg::None, 0},
    {DescArg::Ratio, 20, DescArg::None, 0},
    {DescArg::Ratio, 20, DescArg::Ratio, 20},
    {DescArg::Ratio, 50, DescArg::Ratio, 20},
    {DescArg::Ratio, 10, DescArg::WholeShare, 0.5f},
    {DescArg::Ratio, 20, DescArg::WholeShare, 0.5f},
    {DescArg::Ratio, 10, DescArg::Ratio, 20},
};

using ArgValue = std::variant<double, int>;

ArgValue argValue(DescArg kind, float n, int a)
{
    const float fa = static_cast<float>(a);
    switch (kind) {
    case DescArg::Ratio:
        return static_cast<double>(fa / n);
    case DescArg::WholeRatio:
        return static_cast<int>(fa / n);
    case DescArg::IntRatio:
        return static_cast<double>(a / static_cast<int>(n));
    case DescArg::WholeShare:
        return static_cast<int>(fa * n);
    default:
        return 0;
    }
}

void endSkill(CHRSkillBase* skill)
{
    skill->End();
    delete skill;
}

} // namespace

CHRSkillMgr::CHRSkillMgr() : m_maker(makeRaceSkill) {}

CHRSkillMgr::~CHRSkillMgr()
{
    Clear();
}

int CHRSkillMgr::CastSkill(CHorseRacePlayer* rider, int kind)
{
    if (!rider || rider->HasState(kRiderWaiting) || rider->HasState(kRiderFinished) || rider->HasState(kRiderCasting))
        return 0;
    if (kind < 0 || kind >= kSkillKinds || !m_maker)
        return 0;
    CHRSkillBase* skill = m_maker(kind);
    if (!skill)
        return 0;
    if (rider->getMana() < skill->GetCost() * 10000) {
        delete skill;
        return 0;
    }
    skill->Start(rider);
    m_skills.push_back(skill);
    return skill->getId();
}

void CHRSkillMgr::Update(float dt)
{
    removeEach(
        m_skills, [dt](CHRSkillBase* s) { return !s->Update(dt); }, endSkill);
}

void CHRSkillMgr::Clear()
{
    removeEach(
        m_skills, [](CHRSkillBase*) { return true; }, endSkill);
}

char* CHRSkillMgr::DescribeSkill(char* buffer, int kind, int ability)
{
    if (kind < 0 || kind >= kSkillKinds)
        return buffer;
    const DescriptionArgs& d = kDescriptionArgs[kind];
    // The text is a language text, which data may change: the checked formatter prints a mark for an argument
    // that does not fit its conversion.
    const char* format = CLanguageManager::getInstance()->getText(kDescriptionTextIds[kind]);
    const ArgValue first = argValue(d.first, d.firstN, ability);
    if (d.second == DescArg::None) {
        std::visit([&](auto x) { formatText(buffer, kDescriptionSize, format, x); }, first);
        return buffer;
    }
    const ArgValue second = argValue(d.second, d.secondN, ability);
    std::visit([&](auto x, auto y) { formatText(buffer, kDescriptionSize, format, x, y); }, first, second);
    return buffer;
}
