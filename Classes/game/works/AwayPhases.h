#pragma once

// The phases every work away from home shares: the walk out, and the way home once ordered and while walked.
namespace awayphase {

constexpr int kWalkOut = 2;
constexpr int kOrderedHome = 5;
constexpr int kWalkHome = 6;
// The works that try something on another camp (envoys, raiders, persuaders) linger after the attempt and then
// show its outcome.
constexpr int kLinger = 11;
constexpr int kIllustration = 40;

} // namespace awayphase
