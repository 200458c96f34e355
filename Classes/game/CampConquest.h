#pragma once

class CCamp;
class CCity;
class CWork;

// A city changes hands after a march.
// The attacker takes the city (not an extra city): its people are captured or scattered, its stores
// plundered, and its owner may fall.
void conquerCity(CCamp* attacker, CCity* city, CWork* fight);
// A special camp's raid: the owner loses the city to nobody; nobody is captured.
void razeCity(CCamp* raider, CCity* city, CWork* fight);
// Halves the city's development; a raid on a capital does only this.
void raidCapital(CCity* city);
