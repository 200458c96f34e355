#pragma once

class ICampAttackPower;
struct TWorkRules;

// The links the records' floors reach the rules through: the work types' rules behind a work's cancel, route
// and load, and the camp module's answer to an army unit's attack power. The campaign's services install them;
// a test or fuzz target of records that reach them installs them the same way.
struct RecordRuleLinks {
    const TWorkRules* workRules = nullptr;
    ICampAttackPower* campAttackPower = nullptr;
};

// Installs the game's links; returns the ones in place before.
RecordRuleLinks installRecordRuleLinks();
// Puts links back (the default, all null, takes them out).
void restoreRecordRuleLinks(const RecordRuleLinks& links);
