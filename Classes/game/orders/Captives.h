#pragma once

#include <vector>

class CCamp;
class CGeneral;
class CWork;

namespace orders {

// What becomes of captives (and of officers sent away): the handle page posts its release, execution and
// dismissal, the captive screen after a fight its recruitment, release and execution. Keeping a captive changes
// no record: he simply stays a prisoner.
enum class CaptiveFate {
    // Won over by the holder's leader, one draw a captive; the won serve in the city of the fight work's general.
    kRecruit,
    kExecute,
    kRelease,
    // Officers of the holder dismissed from service: they stay in their city as free generals.
    kDismiss,
};

struct TCaptivesOrder {
    CaptiveFate fate = CaptiveFate::kRelease;
    // In order; the leader's standing changes count them.
    std::vector<CGeneral*> generals;
    // The camp that holds them, the player's; its leader's standing and relations change.
    CCamp* holder = nullptr;
    // Captives taken in this fight leave its prisoners when their fate is settled (the captive screen's).
    CWork* fightWork = nullptr;
    // The handle page's report lines, and the grudge of an executed captive's leader that goes with them; the
    // captive screen reports nothing. A dismissal always reports.
    bool report = false;
};

struct TCaptivesOutcome {
    // Those whose fate was carried out, in order: for a recruitment only the won.
    std::vector<CGeneral*> settled;
};

// Carries the order out and posts the records-changed notice when anything changed.
TCaptivesOutcome carryOutCaptives(const TCaptivesOrder& order);

// The chance (0..1) that the leader wins the captive over; without a leader nobody is there to join.
float captiveRecruitChance(const CGeneral* captive, const CGeneral* leader);
// The captive's sworn brothers, then every appeared general of his clan but the leader; a sworn brother of the
// clan is there twice.
std::vector<CGeneral*> captiveRelatives(const CGeneral* captive, const CGeneral* leader);

} // namespace orders
