#pragma once

class IBigMapMenuCalls;

// The game's own answers to the big map's popup menu: the desk's dispatcher and screens, the settings screen and
// the single-page frame. The campaign's services install them with the menu.
IBigMapMenuCalls& gameBigMapMenuCalls();
