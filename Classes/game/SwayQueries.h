#pragma once

#include "game/works/AwayPhases.h"

#include <functional>
#include <memory>

class CBackWalkPath;
class CCamp;
class CWork;
class CGeneral;

// The pieces the discord (29) and cajoling (31) works share, and the camp questions that ask about them.
namespace sway {

// The phases both works use after the attempt.
using awayphase::kIllustration;
using awayphase::kLinger;
using awayphase::kOrderedHome;
using awayphase::kWalkHome;

// sign -1: the general's city pays the work's money and food; sign 1: it gets them back (returned expenses).
void chargeHome(CWork& work, int sign);
// The wait after the attempt: phase 11 while days are left, else the outcome is shown and phase 40 follows.
int waitThenShow(CWork& work, int waitday, const std::function<void()>& show);
// Phase 40: 100 until the illustration has finished, then the text callback goes and the walk home begins.
int illustrationDone(CWork& work);
// One day of the bounded walk home; at home the work ends (3).
int walkHomeStep(CWork& work, std::unique_ptr<CBackWalkPath>& path);
// Cancels a walking work: state 0 gets its money back and ends (1); otherwise he turns home (0).
int cancelAway(CWork& work);

// True when the camps are the same or either is invalid, or when an officer of camp's capital other than
// skip holds a work of that type (29, 30 or 31) aimed at other (for 30: at one of other's cities).
bool hasWorkAgainst(const CCamp* camp, const CCamp* other, const CGeneral* skip, int workType);
// False for the same or an invalid camp, and while an officer of camp's capital other than general cajoles a
// general who serves other.
bool canBeAlienatedFrom(const CCamp* camp, const CCamp* other, const CGeneral* general);

} // namespace sway
