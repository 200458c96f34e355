#pragma once

class CCamp;
class CCity;
class CGeneral;

// How the people of a city are dealt with when it is taken (a conquest or a raid) or when its fallen owner's
// last minor sites are emptied.
struct CityCaptureRules {
    // The taker; null when a fallen camp's minor sites are emptied.
    CCamp* attacker = nullptr;
    // Officers at home are captured when their camp has no other town (a conquest); otherwise they stay for
    // the camp's removal to deal with.
    bool captureWithoutFallback = true;
    // A raid captures nobody.
    bool captureAllowed = true;
    // A conquest's chance truncates (200 - a8 - a10) / 5 to a whole number; a fall's does not.
    bool truncateChance = true;
};

// The chance that an officer at home is taken prisoner: 0.1 + (200 - ability 8 - ability 10) / 5 x 0.01, at
// least 0.1.
float officerCaptureChance(const CGeneral* general, bool truncateDivision);

// Releases the city's captives, captures or scatters its officers, and dissolves or takes over its garrison.
// Returns the soldiers and wounded taken over; the owner is left to the caller.
int captureCityPeople(CCity* city, const CityCaptureRules& rules);

// System units (ids 8,000 and above: the figurehead kept in a capital, the refugee carriers) belong to the
// place, not to a camp: a conquest, a fall or a surrender never captures, frees or moves them.
bool isPlaceBoundGeneral(const CGeneral* general);

// The general becomes a free general of the enabled city nearest to the map position (pixels), leaving the
// lists of his old city; with no city at all he only loses his camp.
void freeGeneralNear(CGeneral* general, int x, int y);

// The camp's strategist, steward and chancellor posts and teacher slots that the general held are emptied;
// the player's camp is told of each post (kind 2).
void vacateCampPosts(CCamp* owner, CGeneral* general);

// A march, attached force or transport (6, 7, 11).
bool isFightWorkType(int type);
