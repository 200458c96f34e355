#pragma once

#include <functional>

// The sections the campaign's first and last screens switch to: the world after the opening story, the title
// after the defeat screen or the ending animation.
void enterWorldSection();
void returnToTitle();

// Tests put a recorder in place of the real switch (the kind of section asked for); null restores it.
// Answers the previous one.
using SectionSwitch = std::function<void(int kind)>;
SectionSwitch setGameFlowSectionSwitch(SectionSwitch change);
