#pragma once

class CMainUI;

// The main screen of a loaded campaign: built by the loading's world step (a broken screen file stops the
// program naming it), its turn node handed to the end-turn button, and its way back to the title installed.
CMainUI* installMainScreen();
// Drops the main screen and its links (the end of a campaign, tests).
void removeMainScreen();
