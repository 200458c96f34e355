#pragma once

#include <vector>

class CGeneral;

// One officer sent to win one candidate, with the chance he was chosen by.
struct EmployPairing {
    CGeneral* officer = nullptr;
    CGeneral* candidate = nullptr;
    float rate = 0.f;
};

// The chance an officer has of winning a candidate (the recruiting rule in play; tests give their own).
using EmployRateRule = float (*)(const CGeneral* officer, const CGeneral* candidate);

// Pairs candidates (in their given order) with officers (in theirs): each candidate's officers that reach the
// minimum, best chance first; then, round by round, every candidate offers his best officer not yet sent and
// the best offer wins (an earlier candidate keeps it on a tie), until no candidate has an officer left.
std::vector<EmployPairing> chooseEmployPairings(const std::vector<CGeneral*>& candidates,
                                                const std::vector<CGeneral*>& officers, float minimum,
                                                EmployRateRule rate);

// The road distance and minimum chance of the automatic employment's choices (0..2 and 0..4; others as 0).
int autoEmployMaxDistance(int distanceChoice);
float autoEmployMinRate(int rateChoice);
