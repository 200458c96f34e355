#pragma once

#include "gui/online/CNetMatchScreen.h"

#include <functional>

// The match screens' starts as the game has them: the leaf-card game in versus mode 1, the duel preparation in
// online mode and the duel's moves, the lobby configuration re-read from its file, and a battlefield match's
// stand-alone battle (online, the corps, positions and seed the server sent, back to the title afterwards)
// entered through the section switch given.
TNetMatchStarts netMatchGameStarts(std::function<void(int sectionKind)> switchSection);
// Installs them with the game's section switch (the start-up).
void installNetMatchStarts();
