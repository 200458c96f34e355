#pragma once

#include "editor/CPeopleRecord.h"

#include <functional>
#include <vector>

class CPeopleDatabase;

// The general editor's generation profiles and random persons. A profile (1..10) names a range for each of
// the six aptitudes; the abilities are drawn so that each aptitude, by its own fitting formula, lands on a
// random target in its range. Profile 11 makes a person of every ability 100 and every skill 50. Every
// draw of the rules goes through the game generator; only the shuffles of portraits and special
// attributes, which are cosmetic, use the platform's runtime generator.
namespace person_gen {

inline constexpr int kProfiles = 11;
inline constexpr int kAptitudes = 6;
enum Aptitude { Military, Martial, Strategy, Administration, Diplomacy, Recruiting };

struct Range {
    int low;
    int high; // excluded
};
// The six aptitude ranges of profiles 1..10 (military, martial, strategy, administration, diplomacy,
// recruiting); null for any other profile.
const Range* profileRanges(int profile);

// An aptitude by its fitting formula over the 30 abilities, in single precision, cut toward zero.
int fitFormula(Aptitude aptitude, const int* abilities);
// The ability indices an aptitude's fit writes.
const std::vector<int>& aptitudeIndices(Aptitude aptitude);

// n distinct draws in [low, high), into out (n is held to high - low).
void pickDistinct(std::vector<int>& out, int low, int high, int n);
// Steps a work array of 30 draws of 80..99 until the formula gives the target, then writes the clamped
// group entries into out.
void fitAptitude(int target, int* out, Aptitude aptitude);
// All 30 abilities for a profile of 1..10.
void randomizeAbilities(int profile, int* out);
// Marks the profile's counts of skills among 0..5 and among 6..18 as learned (51).
void pickSkills(int profile, int* skills);
// The profile's office type, abilities and skills on the person; 0 or any other number keeps the abilities,
// clears the skills and gives office type profile + 1.
void applyProfile(CPeopleRecord& person, int profile);

// A given-name text id (12000..12099 for a man, 12200..12299 for a woman) that no configured person of the
// template's surname already bears, where one is left.
int randomGivenName(const CPeopleRecord& templatePerson, int sex, const CPeopleDatabase& db);

// The portraits offered to a sex: picture ids, then composed faces.
using PortraitSource = std::function<std::vector<int>(int sex)>;
// Makes a freshly created custom person a random one of the profile: sex, names, portrait, voice, years,
// abilities and skills, special attributes, traits, duel style and model, interests, clan.
void randomizePerson(CPeopleRecord& person, int profile, const CPeopleDatabase& db, const PortraitSource& portraits);

} // namespace person_gen
