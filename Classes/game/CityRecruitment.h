#pragma once

#include <cstddef>
#include <string>

class CCity;

// Idle officers set out to recruit the candidates within range 0..2 whose chance reaches the rate choice
// 0..5, best chance first; the message names them. Returns the works started.
int autoRecruit(CCity& city, int rangeChoice, int rateChoice, std::string& message);
// Sends idle officers to recruit the campless and other camps' generals within the distance choice (0..2)
// whom they win with at least the rate choice's chance (0..4): the best pairs first, one work each. Writes
// the names of those sent into the message (left alone when nobody goes); returns how many went.
int autoEmploy(CCity& city, int distanceChoice, int rateChoice, char* message, std::size_t size);
