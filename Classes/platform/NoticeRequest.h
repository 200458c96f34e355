#pragma once

// The request for the notice text of the current language. This build has no notice server: the request is
// only recorded, once per run, so that later calls do nothing as they would with one.
void requestNotice();
// How many requests went out this run (0 or 1).
int noticeRequestsSent();
// Forgets the request (tests).
void resetNoticeRequest();
