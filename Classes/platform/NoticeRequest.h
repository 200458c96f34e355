#pragma once

#include <functional>
#include <string>
#include <vector>

// The notice and time clients: plain HTTP requests to two servers whose addresses the settings give
// ("http://host:port", no path). A client sends only while none of its requests is pending; the HTTP
// time-outs end a request that never answers, so a failure clears the pending flag like a reply does. An
// empty address sends nothing (the game ships no server): the request is dropped with one log line.

// One notice of the notice server's reply: its place in the reply's array, its tab label, its heading and its
// body (code-list markup).
struct TNoticeInfo {
    int index = 0;
    std::string name;
    std::string caption;
    std::string desc;
};

// The notice file's address for a server and a language number: "<server>/notice/st/<code>.txt"; empty when
// it would not fit the client's 128-byte buffer (127 characters and the zero).
std::string noticeAddress(const std::string& server, int languageNumber);

// GETs the notice file of the language unless a notice request is pending; true when one went out.
bool requestNotices(const std::string& server, int languageNumber);
bool noticeRequestPending();
// Clears the server date to 0 and POSTs to "<server>/timeserver.php" unless a time request is pending.
bool requestServerDate(const std::string& server);
bool timeRequestPending();

// The date of the last time reply that carried one; 0, 0, 0 until then.
struct TServerDate {
    int year = 0;
    int month = 0;
    int day = 0;
};
const TServerDate& serverDate();

// Seconds the two clients allow for connecting and for reading a reply (5 and 10 at start).
void setNoticeClientTimeouts(int connectSeconds, int readSeconds);
// Forgets pending requests, the date and the time-outs (tests). A reply still under way is then ignored.
void resetNoticeClient();

// The notices of the last reply that carried any, in reply order; empty at start.
const std::vector<TNoticeInfo>& noticeList();
// Replaces the list without a reply (tests, the fuzz target); tells no listener.
void setNoticeList(std::vector<TNoticeInfo> notices);
// What runs after each reply that replaced the list (the game refreshes its notice board); the platform
// layer knows no screen, so the window installs it.
void setNoticeListListener(std::function<void()> listener);
// A reply of the notice server: a failed request, a body under 6 bytes, one that is not a JSON object or whose
// root has no member "0" change nothing (false); otherwise the list becomes the elements of member "0" that are
// objects whose "name", "caption" and "desc" are all strings (each keeps its place in the array), the
// listener runs, and the answer is true.
bool onNoticeListReply(bool succeeded, const std::string& body);
// A reply of the time server: "date:%d.%d.%d" sets the date (fields that do not read stay 0).
void onServerDateReply(bool succeeded, const std::string& body);
