#pragma once

class CCity;
class CGeneral;
class CWork;
struct TEmployData;

// What a recruiting work does when the target joins or refuses, shared by the employ work and the captive
// recruiting.

// Both grow closer by 8, with the relation line of a recruiter of the player's camp.
void recruitRelations(const CWork& work, CGeneral* recruiter, CGeneral* target);
// The target enters the service of the recruiter's camp as an officer of the recruiter's city and walks there from
// the target city; a general who left his own city leaves it a satrap. False when the recruiter has no city to
// take him in.
bool joinRecruiter(CGeneral* recruiter, CGeneral* target, const CCity* targetCity, bool captive);
// The refusal: the reports and the +2 relations.
void recruitRefused(const CWork& work, CGeneral* recruiter, CGeneral* target);
// The captive recruiting attempt of a type-19 work.
void resolveCaptiveRecruit(CWork& work, TEmployData& d);
