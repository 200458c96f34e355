#pragma once

// The work record's `state`: where the general (or a march) stands in his work.
namespace workstate {

constexpr int kOrdered = 0;
constexpr int kRunning = 1; // on the way out
constexpr int kEngaged = 2; // at work; a march in a fight
constexpr int kReturning = 3;

} // namespace workstate
