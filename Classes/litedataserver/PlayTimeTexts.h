/*
 * Names the language texts of the play-time dialogues, so callers pass a constant as message or
 * caption id. None is 0, the caption id that hides a button, and the numbers have gaps (71754,
 * then 71756).
 */
#pragma once

// The text ids of the play-time dialogues.
namespace playtimetext {

constexpr int kSetButtonText = 198;
constexpr int kBackButtonText = 374;
constexpr int kCancelButtonText = 592;
constexpr int kQuitButtonText = 797;
constexpr int kOkButtonText = 71140;
constexpr int kModeSwitchedText = 71740;
constexpr int kModeNowOnText = 71745;
constexpr int kModeNowOffText = 71746;
constexpr int kSetCodeQuestionText = 71747;
constexpr int kCodeSetText = 71748;
constexpr int kCodesDifferText = 71749;
constexpr int kCodeChangedText = 71750;
constexpr int kTypeCodeAgainText = 71751;
constexpr int kTypeCodeText = 71752;
constexpr int kTimeUsedUpText = 71753;
constexpr int kEnterCodeButtonText = 71754;
constexpr int kOutsideHoursText = 71756;

} // namespace playtimetext
