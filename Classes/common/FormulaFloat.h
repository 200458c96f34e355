#pragma once

// The rules' formulas work in float on whole-number records; the one-letter cast keeps them readable.
namespace formula {

inline float f(int v)
{
    return static_cast<float>(v);
}

} // namespace formula
