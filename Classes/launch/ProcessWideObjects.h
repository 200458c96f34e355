#pragma once

// Creates every process-wide object of the game that must exist before start-up: the settings record with its
// defaults and the tables and lists their owners keep (banned words, affair
// experience, civil-servant ratios, city outlines, cities by area). The program entry calls it first; a second
// call changes nothing.
void createProcessWideObjects();
