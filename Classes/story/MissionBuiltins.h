#pragma once

#include <string>
#include <vector>

class CFunctionMission;

using MissionBuiltin = void (*)(CFunctionMission&);

// The built-in of that exact name, or null.
MissionBuiltin findMissionBuiltin(const std::string& name);

// A script's own format: "%s" takes the next argument (empty when none is left), "%%" is one '%', and any
// other '%' sequence is written as it stands, so a script never steers a conversion.
std::string formatMissionText(const std::string& format, const std::vector<std::string>& args);

namespace missionbuiltins {

// The built-ins that reach the world (money, items, cities, camps, NPCs), in MissionBuiltinsWorld.cpp.
void random(CFunctionMission& f);
void getCampLeader(CFunctionMission& f);
void getWorkGeneralId(CFunctionMission& f);
void npcTaskComplete(CFunctionMission& f);
void addItems(CFunctionMission& f);
void getItemName(CFunctionMission& f);
void addMoney(CFunctionMission& f);
void getCampOfficial(CFunctionMission& f);
void getCityUpgradeText(CFunctionMission& f);
void cityUpgrade(CFunctionMission& f);
void getCraftsmanItem(CFunctionMission& f);
void addCampStrengthenSize(CFunctionMission& f);
void getCampStrengthenSize(CFunctionMission& f);
void addAssassinateId(CFunctionMission& f);
void getDisasterCityName(CFunctionMission& f);
void addTaskReportText(CFunctionMission& f);

} // namespace missionbuiltins
