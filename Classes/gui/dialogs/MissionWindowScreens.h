#pragma once

#include <functional>

class CCity;
class IMissionScreens;
struct CNpcInfo;

// The screens the mission steps open in the game's window: the yes/no box, the talk box and the pick table.
// Both fronts settle a duel through the away works' duel seam (the headless one by martial ability); the
// screens that are not built keep the quiet answers.
IMissionScreens& windowMissionScreens();
IMissionScreens& headlessMissionScreens();
// The smith page a script opens for its NPC lives with the buildings' screens: the start-up installs it.
void setWeaponMakeOpener(std::function<void(CNpcInfo*)> opener);

// What the window opens for a task script's trade step: the caravan page, which belongs to a screen family
// of its own and is installed with the window's screens. Without one the step opens nothing and goes on.
using CaravanVisitOpener = std::function<void(CNpcInfo*)>;
void setCaravanVisitOpener(CaravanVisitOpener opener);

// What a finished NPC task refreshes in the window: the NPC task screen's list, installed with the window's
// screens like the caravan page.
using NpcListRefresher = std::function<void()>;
void setNpcListRefresher(NpcListRefresher refresher);

// The troop dispatch screen a mission's step opens for the capital (a mode, an extra value): it stands with
// the main screen and is installed with the window's screens. Without one the step opens nothing, says so in
// the log and goes on.
using MissionDispatchOpener = std::function<void(CCity* capital, int mode, int extra)>;
void setMissionDispatchOpener(MissionDispatchOpener opener);
