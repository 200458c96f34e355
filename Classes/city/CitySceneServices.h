#pragma once

#include <string>
#include <vector>

class CCity;
struct TMissionInfo;

// What the city scene asks of the sound, the screens and the story around its buildings, figures and walkers.
// The defaults are the game's own: sounds through the sound manager, the building frames, the talk box, and
// missions offered, found and started by the mission manager, the NPCs by the NPC manager's scene lists. The
// start check and the mission list are screens: the window installs them; without it a mission can start and
// no list is shown.
namespace cityscene {

// The NPC lists of a city by building, with their NPC slots.
enum NpcList { kMarketNpcs = 0, kAcademyNpcs, kTavernNpcsA, kTavernNpcsB, kWorkshopNpcs, kTavernNpcsC, kNpcLists };
struct NpcSlots {
    int first;
    int last;
};
// The slots of a list (market 0 to 6, academy 7 to 12, tavern A 13 to 15, B 16 to 22, workshop 23 to 25,
// tavern C 26 to 29).
NpcSlots npcSlotsOf(int list);

// Why an offered mission cannot be started now.
enum MissionRequirement { kCanStart = 0, kMoneyShort, kFoodShort, kNoAbleOfficer, kNoIdleOfficer };

class ISceneServices {
public:
    virtual ~ISceneServices() = default;
    virtual void playBuildingSound(const char* path);
    // The interface's click ("sound/menu/buttonok.ogg").
    virtual void playClickSound();
    // The building frame on a frame menu row for the city, tab 0.
    virtual void openBuildingMenu(int row, CCity* city);
    virtual void setMenuTabEnabled(int tab, bool enabled);
    // The talk box with the player camp's first officer speaking, closing by itself.
    virtual void talk(const char* text, bool markup);
    virtual std::vector<TMissionInfo*> collectOfferedMissions();
    virtual TMissionInfo* findMission(const std::string& name);
    virtual void startMission(TMissionInfo* mission, const std::vector<std::string>* values);
    // Tested in the order money, food, idle officers, ability.
    virtual int checkMissionRequirements(TMissionInfo*) { return kCanStart; }
    virtual void showOfferedMissions() {}
    // The NPCs of the figure's group that stay in the player's capital with an open task and an idle general.
    virtual int countTaskNpcs(int figure);
    // The city's scene list is empty (the NPC manager's list: idle, not in a game's first month, the market
    // and workshop with an open task).
    virtual bool isNpcListEmpty(int list, const CCity* city);
};

// Null puts back the default; the caller keeps ownership.
void setServices(ISceneServices* services);
ISceneServices& services();

} // namespace cityscene
