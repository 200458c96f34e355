#pragma once

#include <functional>
#include <string>
#include <vector>

// One notice of the notice server's reply: its place in the reply's array, its tab label, its heading and its
// body (code-list markup).
struct TNoticeInfo {
    int index = 0;
    std::string name;
    std::string caption;
    std::string desc;
};

// The request for the notice text of the current language. This build has no notice server: the request is
// only recorded, once per run, so that later calls do nothing as they would with one.
void requestNotice();
// How many requests went out this run (0 or 1).
int noticeRequestsSent();
// Forgets the request (tests).
void resetNoticeRequest();

// The notices of the last reply that carried any, in reply order; empty at start.
const std::vector<TNoticeInfo>& noticeList();
// Replaces the list without a reply (tests, the fuzz target); tells no listener.
void setNoticeList(std::vector<TNoticeInfo> notices);
// What runs after each reply that replaced the list (the game refreshes its notice board); the platform
// layer knows no screen, so the window installs it.
void setNoticeListListener(std::function<void()> listener);
// A reply of the notice server: a failed request, a body under 6 bytes, one that is not JSON or whose root
// has no member "0" change nothing (false); otherwise the list becomes the object elements of member "0"
// (their string members "name", "caption" and "desc"), the listener runs, and the answer is true.
bool onNoticeListReply(bool succeeded, const std::string& body);
