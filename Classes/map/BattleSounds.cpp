/*
 * Plays the battle's sounds from a fixed table of files with one state entry per file, so an entry
 * sounds at most once at a time. The selector functions turn action, army and boat types into a
 * table index, or -1 for silence; playBattleSound and stopBattleSound take such an index and
 * ignore one outside the table. An entry becomes free through its finish callback, a stop, or the
 * stop-all event, which each play and stop makes sure is listened for. The selectors' numbers are
 * positions in the file table, so reordering it would change what they play.
 */
#include "map/BattleSounds.h"

#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "common/FormatText.h"
#include "common/SoundManager.h"
#include "map/BattleMapCore.h"
#include "weather/WeatherServices.h"

#include <array>

namespace {

// The file names are data: they stay as the sound folder has them.
constexpr const char* kFiles[kBattleSoundCount] = {"riflemanmove.ogg",
                                                   "cavalrymanmove.ogg",
                                                   "elephantmanmove.ogg",
                                                   "weaponmove.ogg",
                                                   "smallboatmove.ogg",
                                                   "bigboatmove.ogg",
                                                   "swordattack.ogg",
                                                   "swordbeattacked.ogg",
                                                   "arrowattack.ogg",
                                                   "lanceattack.ogg",
                                                   "lancebeattacked.ogg",
                                                   "elephamanbeattacked.ogg",
                                                   "elephanmanattack.ogg",
                                                   "riflemanrush.ogg",
                                                   "cavalrymansurpriseattack.ogg",
                                                   "elephantmansurpriseattack.ogg",
                                                   "steaddefendstart.ogg",
                                                   "steaddefendprocess.ogg",
                                                   "steaddefendbeattacked.ogg",
                                                   "steaddefendend.ogg",
                                                   "puttrap.ogg",
                                                   "triggerfiretrap.ogg",
                                                   "triggerwatertrap.ogg",
                                                   "triggerpoisontrap.ogg",
                                                   "triggerfalltrap.ogg",
                                                   "boatnearattack.ogg",
                                                   "carattackdoor.ogg",
                                                   "stonecarattack.ogg",
                                                   "stonecarhit.ogg",
                                                   "bedcrossbowattack.ogg",
                                                   "bedcrossbowhit.ogg",
                                                   "firetile.ogg",
                                                   "arrowbeattacked.ogg",
                                                   "fireing.ogg",
                                                   "bepoisoned.ogg",
                                                   "frantic.ogg",
                                                   "provokecast.ogg",
                                                   "provokehit.ogg",
                                                   "chaos.ogg",
                                                   "grounded.ogg",
                                                   "holdhigh.ogg",
                                                   "riflemandead.ogg",
                                                   "cavalrymandead.ogg",
                                                   "elephantmandead.ogg",
                                                   "retreat.ogg",
                                                   "ambush.ogg",
                                                   "infighting.ogg",
                                                   "inspire.ogg",
                                                   "linkgrounded.ogg",
                                                   "fireskill.ogg",
                                                   "crossarray.ogg",
                                                   "forcewalk.ogg",
                                                   "astronomy.ogg",
                                                   "fallstone.ogg",
                                                   "calmdown.ogg",
                                                   "wronginfo.ogg",
                                                   "fireboat.ogg",
                                                   "weapondead.ogg",
                                                   "citydoordead.ogg",
                                                   "boatdead.ogg",
                                                   "outfire.ogg",
                                                   "smallrain.ogg",
                                                   "franticrain.ogg",
                                                   "climbladder.ogg",
                                                   "citydooropen.ogg",
                                                   "weaponbehit.ogg",
                                                   "qingjiaclick.ogg",
                                                   "zhongjiaclick.ogg",
                                                   "clickweapon.ogg",
                                                   "boatclick.ogg",
                                                   "horseclick.ogg",
                                                   "rifmenBweiyi.ogg",
                                                   "skillstart.ogg"};

constexpr const char* kStopAllEvent = "SoundStopAll";

std::array<TBattleSoundState, kBattleSoundCount> g_states;
bool g_listening = false;

bool valid(int index)
{
    return index >= 0 && index < kBattleSoundCount;
}

// Only forgets the handles and stops nothing, so the sounds must be silenced first; a loop still
// running could no longer be stopped through the table.
void freeAll()
{
    for (TBattleSoundState& state : g_states)
        state = TBattleSoundState{};
}

// A one-shot entry ends: only the entry the callback was started for is settled, and only while it still
// plays that sound (a stop-all and a restart may have given it another one since).
void onFinished(int index, int audioId)
{
    TBattleSoundState& state = g_states[static_cast<std::size_t>(index)];
    if (state.audioId != audioId)
        return;
    if (--state.useCount <= 0) {
        state.useCount = 0;
        state.audioId = -1;
    }
}

bool between(int v, int low, int high)
{
    return v >= low && v <= high;
}

// Overlaps with mountedType on 14 to 16 and 18: such a unit strikes with lanceattack.ogg yet moves
// and dies with the cavalry files.
bool guardType(int t)
{
    return t == 5 || t == 7 || t == 9 || between(t, 14, 16) || t == 18 || t == 31;
}

bool mountedType(int t)
{
    return between(t, 13, 18) || between(t, 20, 24);
}

// The weathers' and the round machine's sounds through the table.
class BattleTableSounds : public IWeatherSounds {
public:
    // The :: is needed: without it the call would find this member and recurse without end.
    void playBattleSound(int sound, bool loop) override { ::playBattleSound(sound, loop ? 1 : 0); }
    void stopBattleSound(int sound) override { ::stopBattleSound(sound); }
    // Goes past the table: no entry is marked busy, and the caller needs the returned id to stop
    // the effect. The callback is copied into the lambda because it runs after this call has
    // returned.
    int playEffect(const std::string& path, Finished finished) override
    {
        return SoundManager::getInstance()->playEffect(path, false, [finished](int id, const std::string&) {
            if (finished)
                finished(id);
        });
    }
    void stopEffect(int audioId) override { SoundManager::getInstance()->stopSound(audioId); }
};

} // namespace

const char* battleSoundFile(int index)
{
    return valid(index) ? kFiles[index] : "";
}

// The reference shows the live entry, so its values change as sounds start and end; an index off
// the table gives a shared default state.
const TBattleSoundState& battleSoundState(int index)
{
    static const TBattleSoundState none;
    return valid(index) ? g_states[static_cast<std::size_t>(index)] : none;
}

// Starts an entry unless it is busy. Requests are not counted: ten units asking for entry 0 give
// one sound, and useCount stays 1. The result is 0 on every path, so it tells nothing about
// success.
int playBattleSound(int index, int loop)
{
    listenSoundStopAll();
    if (!valid(index))
        return 0;
    TBattleSoundState& state = g_states[static_cast<std::size_t>(index)];
    if (state.useCount >= 1)
        return 0;
    char path[512];
    formatText(path, sizeof path, "sound/newbattlemusic/%s", kFiles[index]);
    const int id = SoundManager::getInstance()->playEffect(
        path, loop == 1, [index](int audioId, const std::string&) { onFinished(index, audioId); });
    // A muted effect (0) or a file that cannot be played (-1) never finishes: the entry stays free.
    if (id <= 0) {
        state.audioId = -1;
        state.useCount = 0;
        return 0;
    }
    state.audioId = id;
    state.useCount = 1;
    state.looped = loop;
    return 0;
}

// Ends a looped entry and returns 1 only when this call closed its single use; a one-shot is left
// to run out and settles through onFinished.
int stopBattleSound(int index)
{
    listenSoundStopAll();
    if (!valid(index))
        return 0;
    TBattleSoundState& state = g_states[static_cast<std::size_t>(index)];
    if (state.looped == 0)
        return 0;
    if (state.useCount-- != 1)
        return 0;
    if (state.audioId >= 0)
        SoundManager::getInstance()->stopSound(state.audioId);
    // With the handle cleared, a late finish callback for the old id no longer matches this entry.
    state.audioId = -1;
    return 1;
}

// Unlike stopBattleSound, this cuts one-shots off too. The entries are freed last because the loop
// still needs their handles.
int stopAllBattleSounds()
{
    for (TBattleSoundState& state : g_states) {
        if (state.audioId >= 0)
            SoundManager::getInstance()->stopSound(state.audioId);
    }
    freeAll();
    return 0;
}

void listenSoundStopAll()
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    // Returns without setting the mark, so the next play or stop tries again.
    if (director == nullptr || director->getEventDispatcher() == nullptr)
        return;
    // A director reset drops every listener: the mark alone would then keep the table deaf.
    if (g_listening && director->getEventDispatcher()->hasEventListener(kStopAllEvent))
        return;
    // The sound manager has stopped every sound already: the entries only need to be free again.
    director->getEventDispatcher()->addCustomEventListener(kStopAllEvent, [](cocos2d::EventCustom*) { freeAll(); });
    g_listening = true;
}

// Removes every listener of that event name, whoever added it. The next play or stop puts the
// table's own back.
void unlistenSoundStopAll()
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (director && director->getEventDispatcher())
        director->getEventDispatcher()->removeCustomEventListeners(kStopAllEvent);
    g_listening = false;
}

// Gives the first entry holding the id, or kBattleSoundCount, one past the last index, when there
// is none. Do not ask for -1: it matches an entry that has been stopped.
int findBattleSound(int audioId)
{
    for (int i = 0; i < kBattleSoundCount; ++i) {
        if (g_states[static_cast<std::size_t>(i)].audioId == audioId)
            return i;
    }
    return kBattleSoundCount;
}

void playTrapSound(int trapKind)
{
    // The trap kind is the position: 0 gives 23, triggerpoisontrap.ogg, and 3 gives 53,
    // fallstone.ogg. The range check below keeps the read inside the array.
    constexpr int kTrapSounds[] = {23, 21, 22, 53, 24};
    if (between(trapKind, 0, 4))
        playBattleSound(kTrapSounds[trapKind], 0);
}

// The army type matters only for actions 0 and 4, and kind only for action 0 with types 25 to 30,
// 33 to 35 and 46. Action 0, type 27, kind 9 gives 8, arrowattack.ogg; with kind 7 it gives -1.
// The type range is checked for action 0 alone, so action 1 gives 13 even for type 0.
int attackSoundEntry(int actionKind, int armyType, int kind)
{
    const int t = armyType;
    switch (actionKind) {
    case 0:
        if (t <= 0 || t >= 48)
            return -1;
        if (guardType(t))
            return 9;
        if (t == 19)
            return 12;
        if (between(t, 25, 30) || t == 46)
            return kind == 8 ? 6 : kind == 9 ? 8 : -1;
        if (t == 32)
            return 25;
        if (between(t, 33, 35))
            return kind == 8 ? 25 : kind == 9 ? 8 : -1;
        if (t == 36)
            return 56;
        if (t == 37)
            return 29;
        if (t == 38)
            return 26;
        if (t == 39)
            return 8;
        if (t == 40 || t == 41)
            return 27;
        if (between(t, 42, 45))
            return -1;
        return 6;
    case 1:
        return 13;
    case 4:
        return t == 19 ? 15 : 14;
    case 3:
    case 5:
    case 6:
    case 26:
    case 27:
    case 29:
    case 30:
    case 31:
    case 33:
    case 34:
    case 35:
    case 37:
    case 38:
    case 39:
        return 8;
    case 25:
    case 28:
    case 32:
    case 36:
        return 25;
    default:
        return -1;
    }
}

// Follows the type groups of action 0 in attackSoundEntry, so the two should change together: type
// 37 attacks with 29 and hits with 30, type 40 with 27 and 28. Types 36 and 38 have an attack
// sound but no hit sound.
int hitSoundEntry(int actionKind, int armyType, int kind)
{
    const int t = armyType;
    if (actionKind != 0 || !between(t, 1, 47))
        return -1;
    if (guardType(t))
        return 10;
    if (t == 19)
        return 11;
    if (between(t, 25, 30) || t == 46)
        return kind == 8 ? 7 : kind == 9 ? 32 : -1;
    if (t == 32)
        return 25;
    if (between(t, 33, 35))
        return kind == 8 ? 25 : kind == 9 ? 32 : -1;
    if (t == 36 || t == 38 || between(t, 42, 45))
        return -1;
    if (t == 37)
        return 30;
    if (t == 39)
        return 32;
    if (t == 40 || t == 41)
        return 28;
    return 7;
}

// Shares no action with attackSoundEntry, so for one action at most one of the two gives an index;
// action 2 gets -1 from both.
int actionSoundEntry(int actionKind)
{
    switch (actionKind) {
    case 7:
        return 45;
    case 8:
        return 46;
    case 9:
        return 47;
    case 10:
        return 48;
    case 11:
        return 49;
    case 12:
        return 52;
    case 13:
        return 53;
    case 14:
        return 55;
    case 15:
        return 36;
    case 16:
        return 54;
    case 17:
        return 50;
    case 18:
        return 60;
    case 19:
        return 16;
    case 20:
        return 72;
    case 40:
        return 56;
    default:
        return -1;
    }
}

// Aboard, the army type is ignored. On land the groups do not overlap, so their order is free;
// types such as 1 and 46 fall through to 66.
int selectSoundEntry(bool onBoats, int boatType, int armyType)
{
    const int t = armyType;
    if (onBoats)
        return between(boatType, 32, 36) ? 69 : -1;
    if (!between(t, 1, 47))
        return -1;
    if (t == 2 || t == 3 || t == 5 || between(t, 7, 9) || t == 19 || t == 27 || t == 47)
        return 67;
    if (mountedType(t))
        return 70;
    if (between(t, 32, 35))
        return 69;
    if (between(t, 36, 45))
        return 68;
    return 66;
}

// Aboard, any nonzero boat type gives 59, a wider test than the 32 to 36 of selectSoundEntry.
int deathSoundEntry(bool onBoats, int boatType, int armyType)
{
    const int t = armyType;
    if (onBoats)
        return boatType != 0 ? 59 : -1;
    if (!between(t, 1, 47))
        return -1;
    if (mountedType(t))
        return 42;
    if (t == 19)
        return 43;
    if (between(t, 32, 35))
        return 59;
    // 44 is left out of the run 36 to 45 so that it reaches citydoordead.ogg below.
    if (between(t, 36, 43) || t == 45)
        return 57;
    if (t == 44)
        return 58;
    return 41;
}

int troopMoveSoundEntry(int armyType)
{
    const int t = armyType;
    if (!between(t, 1, 47))
        return -1;
    if (mountedType(t))
        return 1;
    if (t == 19)
        return 2;
    if (t == 32)
        return 4;
    if (between(t, 33, 35))
        return 5;
    if (between(t, 36, 45))
        return 3;
    return 0;
}

// Boat types 32 to 36 give the entries the same army types have on land, 34 giving 5 both ways,
// but any other boat type is silent.
int moveSoundEntry(bool onBoats, int boatType, int armyType)
{
    if (onBoats)
        return boatType == 32 ? 4 : between(boatType, 33, 35) ? 5 : boatType == 36 ? 3 : -1;
    return troopMoveSoundEntry(armyType);
}

// For a unit aboard, stops both the boat's and the troop's loop, since its present state does not
// tell which one was started. An entry last played as a one-shot is left alone. Entries are
// shared, so the loop ends for every unit using it.
void stopUnitMoveSound(const CMapSprite& unit)
{
    if (unit.m_onBoat && unit.m_member) {
        const int boat = moveSoundEntry(true, unit.m_member->getBoatType(), 0);
        if (boat >= 0)
            stopBattleSound(boat);
    }
    const int troop = troopMoveSoundEntry(unit.m_armyType);
    if (troop >= 0)
        stopBattleSound(troop);
}

// The replaced service is learnt from the swap itself, so the table goes in first and a foreign
// one is put back afterwards. On a second call the previous service is the table, and nothing
// changes.
void installBattleSoundServices()
{
    static BattleTableSounds table;
    IWeatherSounds* previous = setWeatherSounds(&table);
    // A double a test installed stays in place.
    if (previous != nullptr && previous != &table)
        setWeatherSounds(previous);
}
