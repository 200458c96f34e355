#pragma once

// Builds the tournament's entrants and opens the entrance when there are sixteen; false when it was not opened.
bool offerTournament();
