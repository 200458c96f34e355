#pragma once

class IBigMapCalls;

// What the month asks of the big map without its screen: the marks of the month's struck cities go to the city
// sprites and to the minimap's disaster marks, and the month end refreshes the city sprites. The turn banner,
// the continue marker, the turn button, the satrap panel and the side list belong to the big-map screen
// (CBigMapUI), which the window's world installs in this one's place: here those calls do nothing.
IBigMapCalls& bigMapTurnCalls();
