#pragma once

#include "huapai/FlowerCards.h"

// The computer's choices at Simple (0), Normal (1) and Hard (2). Every draw goes through the game's generator.

// The hand card to play; none only with an empty hand.
CGameCard* chooseDiscard(int level, const CardList& hand, const CardList& table);
// The table card the match-slot card captures; none when no table card shares its suit.
CGameCard* chooseCapture(int level, const CGameCard* played, const CardList& table);
// The deck card to draw; Normal and Hard may take one from deep in the deck. None with an empty deck.
CGameCard* chooseDraw(int level, const CardList& deck, const CardList& table);
// The decision after a new combination: above 50 stops. Simple waits before deciding; that pause is the
// action's, not this choice's.
int chooseStop(int level, int handCount, int comboPoints);
