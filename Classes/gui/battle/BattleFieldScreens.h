#pragma once

// The battle screen and the battlefield loading screens as the affairs and the turn loop reach them: the
// player's camp opens its battles on the battle screen, and a battle that outlasts a month is left and
// entered again through the loading screens. The start-up installs both for the window and the headless run.

class IAffairsBattleScreen;
class ITurnBattle;

IAffairsBattleScreen& battleFieldAffairsScreen();
ITurnBattle& battleFieldTurnCalls();
