#pragma once

// Deletes the managers that live for one race, in the order the race's end needs: the effects are ended
// first (each completion runs, and may still apply a skill), then the AI, buffs (each ends and undoes its
// change), track obstacles, effects and skills. The race log is not one of them: the race screen deletes it. No manager
// but the log is left afterwards: one that a completion made anew is an error (a debug build asserts), deleted too; 1
// then.
int destroyRaceManagers();

// 1 while any of those managers exists.
int raceManagersAlive();
