#pragma once

// The battle map's sound effects: one fixed table of 73 files under "sound/newbattlemusic/", each entry
// playing at most once at a time (ten units hit at once make one hit sound), the looped ones (marching,
// burning, rain) until they are stopped. Units, actions, buffs, weather and the round machine start and stop
// entries by number; the unit routines that choose the entry by army type, boat and action are CMapSprite's
// Play...Sound operations. Playing goes through the sound manager, so the effect volume applies.

class CMapSprite;

constexpr int kBattleSoundCount = 73;

// An entry's state: the engine's audio id while it plays (-1 none), whether it counts as playing (1) or
// idle (0; a second stop of a looped entry drives it to -1) and the loop flag it was last started with.
struct TBattleSoundState {
    int audioId = -1;
    int useCount = 0;
    int looped = 0;
};

// The entry's file name ("" outside 0..72).
const char* battleSoundFile(int index);
const TBattleSoundState& battleSoundState(int index);

// Starts the entry unless it is playing; an entry whose sound did not start (muted effects, a missing file)
// stays free. Always 0.
int playBattleSound(int index, int loop);
// Stops a looped entry: 1 when this stopped it, 0 otherwise (a one-shot entry keeps playing).
int stopBattleSound(int index);
// Stops every entry and makes all of them free. Always 0.
int stopAllBattleSounds();
// Registers once the listener that frees every entry when the sound manager stops all sounds.
void listenSoundStopAll();
void unlistenSoundStopAll();
// The first entry playing the audio id; kBattleSoundCount when none.
int findBattleSound(int audioId);

// The trap kinds' sounds (0..4; others play nothing).
void playTrapSound(int trapKind);
// Stops the marching entries of the unit: its boat's, then its troop kind's.
void stopUnitMoveSound(const CMapSprite& unit);

// The entries the unit routines choose (-1 none), by the rules of the table.
int attackSoundEntry(int actionKind, int armyType, int kind);
int hitSoundEntry(int actionKind, int armyType, int kind);
int actionSoundEntry(int actionKind);
int selectSoundEntry(bool onBoats, int boatType, int armyType);
int deathSoundEntry(bool onBoats, int boatType, int armyType);
int moveSoundEntry(bool onBoats, int boatType, int armyType);
// The entry the troop kind marches with (what a stop stops besides the boat's).
int troopMoveSoundEntry(int armyType);

// The sounds of the weathers and the round machine go to this table: installed by the start-up.
void installBattleSoundServices();
