#pragma once

class CCamp;
class CCity;
class CGeneral;
class CWork;

// Whether an intrigue of one kind is already under way from a camp's capital, so a second officer is not sent
// after the same target: work type 29 (sowing discord) and 31 (cajoling) aim at a camp, 30 (rumours) at a city.
constexpr int kAlienateWork = 29;
constexpr int kRumourWork = 30;
constexpr int kCajoleWork = 31;

// What an intrigue work aims at: the camp for types 29 and 31 (for 31 the cajoled general's camp), the city for
// type 30.
struct IntrigueAim {
    const CCamp* camp = nullptr;
    const CCity* city = nullptr;
};
// The aims are read from the intrigue works' own records; a test may install another reader (null restores
// the records).
using IntrigueAimReader = IntrigueAim (*)(const CWork& work);
void setIntrigueAimReader(IntrigueAimReader reader);

// True for an invalid camp or a target that is the camp itself; true when an officer of its capital other than
// except has a work of that type (29, 30 or 31) against the target (a camp for 29 and 31; for 30 a city, or a
// camp when any rumour against that camp counts).
bool intrigueUnderWay(const CCamp* camp, const void* target, const CGeneral* except, int workType);
// The same question the other way round for each kind: false for an invalid camp or the camp itself.
bool noAlienateUnderWay(const CCamp* camp, const CCamp* target, const CGeneral* except);
bool noCajoleUnderWay(const CCamp* camp, const CCamp* target, const CGeneral* except);
bool noRumourUnderWay(const CCamp* camp, const CCity* target, const CGeneral* except);
