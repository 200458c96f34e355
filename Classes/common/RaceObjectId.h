#pragma once

// One process-wide numbering for the horse race's objects (riders, buffs, effects, skills, track obstacles),
// so that an id names one object across every race manager. Starts at 100; 0 is never an id.
int nextRaceObjectId();
