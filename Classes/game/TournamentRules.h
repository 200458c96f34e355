#pragma once

#include <vector>

class CGeneral;

// Entrants of the martial tournament (at most 16) and of the horse race (at most 10); return the count.
int selectTournamentEntrants(std::vector<CGeneral*>& out);
int selectHorseRaceEntrants(std::vector<CGeneral*>& out);
// Knocks out pairs of entrants, stage by stage, until one is left; the vector holds each stage's winners.
// Null for a single entrant.
CGeneral* runTournamentBracket(std::vector<CGeneral*>& entrants);
// A duel settled without a screen over five rounds; true when the second took at least the first's damage.
bool simulateDuel(CGeneral* first, CGeneral* second);
// Two brackets of eight and a final duel. The prize item is handed out by the installed prize giver.
CGeneral* runTournament(std::vector<CGeneral*>& entrants);
// The order a tournament decided without the player seats its entrants in, drawn by the game generator from
// the last seat down: it picks the champion and the prize, so a seeded game replays it.
void drawTournamentSeats(std::vector<CGeneral*>& entrants);
// The saved prize list of the tournament the player enters, refilled from the prize table when empty and
// shuffled by the game generator from the last prize down. It is drawn before the seats (drawTournamentSeats):
// the list's order decides the prize, so a seeded game replays it.
void drawTournamentPrizeOrder();
// The order of the horse race's riders where it decides who races whom and who wins: the two heats, the final's
// fillers from the other heat, a tie among a watched race's winners. Drawn by the game generator as the seats.
void drawHorseRaceOrder(std::vector<CGeneral*>& riders);
// 3 (won) or 1 (lost) by the martial abilities (game random numbers).
int duelByMartial(const CGeneral* general, const CGeneral* opponent);
const char* getSoloRes(const CGeneral* general);

// The item manager creates the prize from a definition id (90130..90137) and gives it to a camp's storehouse.
class CCamp;
using TournamentPrizeGiver = void (*)(int definitionId, CCamp* camp);
void setTournamentPrizeGiver(TournamentPrizeGiver giver);
