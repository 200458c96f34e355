#pragma once

// Who the campaign is shown to: the game's window, or nobody (the headless run, its tests and benchmark).
enum class CampaignFront { Window, Headless };

// Installs the campaign's real services into every seam the rules and the turn loop call through: the
// computer camps' answers and strategies, the cities' force builders, the battlefield fights, the away works'
// rules and, for the window, its screens and sound. The game's start-up and the headless run both call it;
// they differ only in the screens (quiet without a window) and the sound (silent without one). Calling it
// again switches the front.
void installCampaignServices(CampaignFront front);
// Puts every seam back on its default (the end of a headless run, a test's tear-down).
void removeCampaignServices();
