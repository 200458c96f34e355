#pragma once

// The one table of what the card games answer their callers: every code the flower-card and leaf-card screens can
// report, and whether it is a win. Each caller's tests read every row, so a code a game starts sending, or a
// caller that reads one differently, shows up here. The rule: 1 to 3 are wins; 0 and a game left (-1)
// are not.

#include "leafcard/CAITable.h"

#include <ostream>
#include <vector>

struct TCardGameCode {
    const char* how;
    int code;
    bool won;
};

inline std::ostream& operator<<(std::ostream& out, const TCardGameCode& row)
{
    return out << row.how;
}

inline std::vector<TCardGameCode> cardGameCodes()
{
    return {
        {"a flower game won", 3, true},
        {"a flower game lost", 0, false},
        {"a flower game left", -1, false},
        {"a flower match that won money", 1, true},
        {"a flower match that took all the money", 3, true},
        {"a flower match that lost money", 0, false},
        {"a leaf match lost 0:5", leafMatchResultCode(0), false},
        {"a leaf match lost 2:3", leafMatchResultCode(2), false},
        {"a leaf match won 3:2", leafMatchResultCode(3), true},
        {"a leaf match won 4:1", leafMatchResultCode(4), true},
        {"a leaf match won 5:0", leafMatchResultCode(5), true},
    };
}
