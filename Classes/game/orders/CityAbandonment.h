#pragma once

class CCity;

namespace cityabandonment {
// Prestige a city given up costs its satrap and the camp's leader.
constexpr int kSatrapPrestigeLoss = 200;
constexpr int kLeaderPrestigeLoss = 100;
} // namespace cityabandonment

// The city's camp gives it up to the force marching on it: its satrap and the camp's leader lose prestige, and
// every officer is taken off his work and, but for the leader, walks to the capital.
void abandonCity(CCity* city);
