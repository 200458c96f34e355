#pragma once

struct ItemTraits;
class CCamp;
class CCity;
class CGeneral;

// Result codes of tryRecruit.
enum ERecruitResult {
    kRecruitFailed = 1,
    kRecruitNotThere = 2,
    kRecruitPlayersMan = 3,
    kRecruitServesOther = 4,
    kRecruitUnwell = 5,
    kRecruitLeadsCamp = 6,
    kRecruitSuccess = 7,
    kRecruitAway = 8,
};

// The chance 0..1 that recruiter wins target over for his own camp.
float getRecruitRate(const CGeneral* recruiter, const CGeneral* target);
// One recruiting attempt in a city for a camp (game random numbers); on success the target's work is ended.
int tryRecruit(const CGeneral* recruiter, CGeneral* target, const CCity* city, const CCamp* camp);
// The chance 0..1 that persuader cajoles target, with an optional gift.
float getCajoleRate(const CGeneral* persuader, const CGeneral* target, const ItemTraits* gift);
// relation(other -> self) / 400, or 0.5 above 199.
float getRelationBonusRate(const CGeneral* self, const CGeneral* other);
// The chance that persuader wins over a captive without a camp (not clamped).
float getCaptivePersuadeRate(const CGeneral* persuader, const CGeneral* captive);
// The chance 0..1 that a captive of another camp changes to the capturing camp.
float getCaptiveSurrenderRate(const CGeneral* captive, const CCamp* camp);
// The chance that a computer general lures target away from the player's camp (not clamped).
float getLureRate(const CGeneral* lurer, const CGeneral* target);
// A roll of how well two generals get on (game random numbers).
bool compatibilityRoll(const CGeneral* a, const CGeneral* b);
