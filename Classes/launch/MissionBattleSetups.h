#pragma once

namespace militaryui {
class IMissionBattles;
}

// The start-up's battle set-ups and sections as the dispatch screen asks for them in a mission's battle: the
// custom and anniversary files, the entries of the battlefield table, and the battle-test section.
militaryui::IMissionBattles& startupMissionBattles();
