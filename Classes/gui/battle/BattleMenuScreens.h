#pragma once

class IBattleMenuScreens;

// The screens the battle's command menu opens, on the element tables and the query box; the settings,
// details, officer and military screens it would also open are not built, so those steps open nothing.
IBattleMenuScreens& windowBattleMenuScreens();
