#pragma once

class CCity;

// The question before an attack on a friend, asked alike by the dispatch screen, its operation flow and the
// big map's march orders.

// The target's camp is an ally, or on good terms (relation level 0 or 1) with the source's.
bool isFriendlyTarget(const CCity* source, const CCity* target);
// Asks in the query box whether to attack a friendly camp; the caller installs the answer. False (nothing
// shown) when either city has no valid camp.
bool warnFriendlyAttack(const CCity* source, const CCity* target);
