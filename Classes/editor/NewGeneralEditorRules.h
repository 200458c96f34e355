#pragma once

#include <array>
#include <vector>

class CCamp;
class CCity;
class CGeneral;

// What the new-general editor does to the campaign before it starts: who of the custom generals takes part,
// where they stand, and up to four camps founded around them. The screen keeps one record of these choices
// for a camp selection and calls these rules with what the player picked.
namespace new_general_editor {

inline constexpr int kCampSlots = 4;
// From this age on a custom general is an adult: free when he takes part, able to lead a camp.
inline constexpr int kAdultAge = 16;

struct TCampSlot {
    CCamp* camp = nullptr;
    CCity* capital = nullptr;
};

struct TEditorChoices {
    std::array<TCampSlot, kCampSlots> slots{};
    std::vector<CGeneral*> participants;
    int customTotal = 0;
    // The game-edited flag as it was when the editor first opened for this camp selection (the stage may have
    // set it): a reset gives it back.
    bool flagKept = false;
    int flagBefore = 0;
};

// The campaign's start year minus his birth year.
int ageOf(const CGeneral* general);
bool leadsACamp(const TEditorChoices& choices, const CGeneral* general);

// The editor opens: the first time for this camp selection the game-edited flag is noted; with reload the
// custom list is read again (slots emptied, participants none), else the custom total is recounted.
void openEditor(TEditorChoices& choices, bool reload);
// The camp selection starts anew (built, left or a campaign begun): the next opening reads the list again and
// notes the flag again.
void forgetSelection(TEditorChoices& choices);

// Those left out (camp leaders stay) are reserved again; the newly chosen take part, a child (under 16) as
// state 1, an adult as state 2, without a city.
void chooseParticipants(TEditorChoices& choices, const std::vector<CGeneral*>& selected);
// Each general by age: before his birth not appeared (0), a child (1) or an adult (2) in the city; an adult
// serves the city's owner. Returns the owner camp an adult joined last (the camp selection's new choice).
CCamp* placeInCity(const std::vector<CGeneral*>& generals, CCity* city);
// Out of their cities: a child back to state 1, an adult to 2.
void removeFromCities(const std::vector<CGeneral*>& generals);

// The leader of a slot: the slot's camp keeps its capital and sends its old leader back free (state 2, no
// city); an empty slot founds a camp in a random free city below table id 59. False when nothing changed (no
// free city, no general, or the slot's own leader again).
bool chooseLeader(TEditorChoices& choices, int slot, CGeneral* leader);
// The slot camp's capital moves to city with its officers and children; the old capital becomes a neutral city.
// False (nothing changed) for a city of a valid camp or a minor site.
bool moveCapital(TEditorChoices& choices, int slot, CCity* city);
// The slot's camp leaves play; its custom generals and its leader are free again (state 2, no city).
void dissolveSlotCamp(TEditorChoices& choices, int slot);
// Every camp a custom general leads leaves play, every custom general is reserved again and the list is read
// anew; the game-edited flag is what it was when the editor first opened.
void resetCustomGenerals(TEditorChoices& choices);

// The slot camp's colour becomes the palette index; false (nothing changed) without a camp or for an index
// outside 1..79.
bool setSlotColour(TEditorChoices& choices, int slot, int colour);
inline constexpr int kFirstSlotColour = 1;
inline constexpr int kLastSlotColour = 79;
// The editor's done: the custom generals of the roster range wear their fixed equipment.
void equipContentGenerals();

// A founded camp's seat: a strong garrison unless the city already holds 50,000 soldiers in slots 1..31,
// and people, money, food and development of a capital.
void prepareCapital(CCity* city);
// A city a camp left: every garrison slot empty, people, money, food and development of a neutral city.
void resetToNeutralCity(CCity* city);

} // namespace new_general_editor
