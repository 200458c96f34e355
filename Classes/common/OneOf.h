#pragma once

#include <algorithm>
#include <initializer_list>

// Whether the value is one of the listed ids.
inline bool isOneOf(int value, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), value) != ids.end();
}
