#include "gui/flow/GameFlowSections.h"

#include "launch/CSection.h"

#include <utility>

namespace {

SectionSwitch& sectionSwitch()
{
    static SectionSwitch change;
    return change;
}

void switchTo(int kind)
{
    if (sectionSwitch())
        sectionSwitch()(kind);
    else
        changeSection(kind);
}

} // namespace

void enterWorldSection()
{
    switchTo(CSection::kWorld);
}

void returnToTitle()
{
    switchTo(CSection::kLaunch);
}

SectionSwitch setGameFlowSectionSwitch(SectionSwitch change)
{
    return std::exchange(sectionSwitch(), std::move(change));
}
