#pragma once

// The start-up tables of the logo screen: the game data, the banned words, the tip bindings and the portrait
// pictures of the screens. Loads once per process; later calls do nothing.
void loadStartupTables();
// Whether loadStartupTables has run.
bool startupTablesLoaded();
