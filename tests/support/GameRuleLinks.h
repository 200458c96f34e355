#pragma once

#include "launch/RecordRuleLinks.h"

// The links the start-up installs for the records (the work types' rules behind a work's cancel, route and
// load; the camp module's answer to an army unit's attack power), in place while the object lives and put
// back after: a test of records that reach them holds one, as its program's start-up would have installed them.
class GameRuleLinks {
public:
    GameRuleLinks();
    ~GameRuleLinks();
    GameRuleLinks(const GameRuleLinks&) = delete;
    GameRuleLinks& operator=(const GameRuleLinks&) = delete;

private:
    RecordRuleLinks m_previous;
};
