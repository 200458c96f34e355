#pragma once

class IBigMapCalls;

// What the month asks of the big map: the marks of the month's struck cities go to the city sprites and to
// the minimap's disaster marks. The turn banner, the continue marker, the turn button and the satrap panel
// belong to the big-map screen, which is not built: those calls do nothing yet.
IBigMapCalls& bigMapTurnCalls();
