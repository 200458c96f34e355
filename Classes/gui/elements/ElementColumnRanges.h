#pragma once

// Runs of element-table columns whose captions name one kind each: ability n is captioned by column
// kFirstAbilityColumn + n, skill n by kFirstSkillColumn + n.
inline constexpr int kFirstAbilityColumn = 50;
inline constexpr int kFirstSkillColumn = 80;
