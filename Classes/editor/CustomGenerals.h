#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CGeneral;

// The generals a player made in the general editor, kept in "newgenerallist.xml" in the writable folder, and
// what a new campaign does with them: they enter the general table reserved (state 8) or dead, the new-general
// editor lets some take part, and the start scatters the unplaced adults and drops links toward absent ones.
namespace custom_generals {

inline constexpr int kFirstId = 2000;
inline constexpr int kLastId = 3499;
// The hero roster's range; listed with the custom generals while content 3 is on, but never read from the
// custom file: those records belong to the roster file.
inline constexpr int kFirstContentId = 1407;
inline constexpr int kLastContentId = 1449;
inline constexpr int kContentSwitch = 3;
inline constexpr const char* kFileName = "newgenerallist.xml";
// The file is the player's: a bigger one is not read whole. Even 1,500 full generals stay far below it.
inline constexpr std::size_t kMostFileBytes = 8u << 20;

struct TLoadResult {
    bool parsed = false;     // false: no file was read as a document (missing, too big or not XML)
    bool unreadable = false; // a text was there but too big or not XML: nothing changed
    int loaded = 0;      // people elements that became campaign generals
    int skipped = 0;     // people elements refused, each with a log line
};

// The custom generals in the general table: ids 2000..3499, then the roster range while content 3 is on.
std::vector<CGeneral*> customGenerals();

// Each accepted element fills the record of its id: entry year the start year, loyalty 100, state 8, or 6
// when he died before the start year. Elements naming an id outside 2000..3499 or a year outside
// 0..9999 are refused whole. source names the text in the log lines.
TLoadResult loadCustomGeneralText(const std::string& text, const char* source);
// The file of the writable folder (the people database reads it first).
TLoadResult loadCustomGenerals();

// 0: those taking part (state neither 0, 6 nor 8); 1: those with a city, whatever their state.
int countCustomGenerals(int mode);
// Out of his city, without camp, in the given state.
void detachGeneral(CGeneral* general, int state);

// The start of a campaign: the unplaced free ones (state 2) become free generals of a city drawn from the
// table indexes 1..66, and those of official type 0 or 1 are graded from their abilities.
void scatterUnplacedGenerals();
// The start of a campaign, after the scatter: placed custom generals lose their spouse, sworn-brother and
// relation entries toward generals not appeared or reserved, and their children reserved.
void pruneAbsentRelations();
// Marks the campaign game-edited (no achievements) when a custom general 2000..3499 takes part or lies dead.
void markGameEditedIfUsed();

} // namespace custom_generals
