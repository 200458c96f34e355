/*
 * Gives names to the numbers of the button and message texts, so that callers need not repeat bare
 * literals.
 */
#pragma once

// The text ids of the play-time dialogues.
namespace playtimetext {

constexpr int kSetButton = 198;
constexpr int kBackButton = 374;
constexpr int kCancelButton = 592;
constexpr int kQuitButton = 797;
constexpr int kOkButton = 71140;
constexpr int kModeSwitched = 71740;
constexpr int kModeNowOn = 71745;
constexpr int kModeNowOff = 71746;
constexpr int kSetCodeQuestion = 71747;
constexpr int kCodeSet = 71748;
constexpr int kCodesDiffer = 71749;
constexpr int kCodeChanged = 71750;
constexpr int kTypeCodeAgain = 71751;
constexpr int kTypeCode = 71752;
constexpr int kTimeUsedUp = 71753;
constexpr int kEnterCodeButton = 71754;
// 71755 has no name here, so these ids do not form an unbroken range.
constexpr int kOutsideHours = 71756;

} // namespace playtimetext
