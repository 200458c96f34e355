#include "platform/NoticeRequest.h"

#include "base/CCConsole.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "platform/StoreLanguage.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <utility>

namespace {

using cocos2d::network::HttpClient;
using cocos2d::network::HttpRequest;
using cocos2d::network::HttpResponse;

constexpr std::size_t kShortestReply = 6;
constexpr std::size_t kNoticeAddressLimit = 128;
constexpr std::size_t kTimeAddressLimit = 256;
constexpr int kDefaultConnectSeconds = 5;
constexpr int kDefaultReadSeconds = 10;

std::vector<TNoticeInfo> s_notices;
std::function<void()> s_listener;
bool s_noticePending = false;
bool s_timePending = false;
TServerDate s_date;
int s_connectSeconds = kDefaultConnectSeconds;
int s_readSeconds = kDefaultReadSeconds;
// Counts resets, so that a reply to a request from before one is not taken.
int s_generation = 0;

bool stringMember(const rapidjson::Value& element, const char* name, std::string& out)
{
    if (!element.HasMember(name) || !element[name].IsString())
        return false;
    const rapidjson::Value& text = element[name];
    out.assign(text.GetString(), text.GetStringLength());
    return true;
}

std::string bodyOf(HttpResponse* response)
{
    const std::vector<char>* data = response != nullptr ? response->getResponseData() : nullptr;
    return data != nullptr ? std::string(data->begin(), data->end()) : std::string();
}

// Sends a request whose reply, unless the client was reset meanwhile, goes to `onReply` with its success and body.
void send(const std::string& address, HttpRequest::Type type, const char* header, const char* tag,
          std::function<void(bool, const std::string&)> onReply)
{
    auto* request = new HttpRequest();
    request->setUrl(address);
    request->setRequestType(type);
    request->setHeaders({header});
    request->setTag(tag);
    const int generation = s_generation;
    request->setResponseCallback([generation, onReply = std::move(onReply)](HttpClient*, HttpResponse* response) {
        if (generation == s_generation)
            onReply(response != nullptr && response->isSucceed(), bodyOf(response));
    });
    HttpClient* client = HttpClient::getInstance();
    client->setTimeoutForConnect(s_connectSeconds);
    client->setTimeoutForRead(s_readSeconds);
    client->send(request);
    request->release();
}

} // namespace

std::string noticeAddress(const std::string& server, int languageNumber)
{
    std::string address = server + "/notice/st/" + shortLanguageCode(languageNumber) + ".txt";
    return address.size() < kNoticeAddressLimit ? address : std::string();
}

bool requestNotices(const std::string& server, int languageNumber)
{
    if (s_noticePending)
        return false;
    if (server.empty()) {
        cocos2d::log("notice: no notice server in the settings");
        return false;
    }
    const std::string address = noticeAddress(server, languageNumber);
    if (address.empty()) {
        cocos2d::log("notice: the notice server's address is longer than %zu characters", kNoticeAddressLimit - 1);
        return false;
    }
    s_noticePending = true;
    send(address, HttpRequest::Type::GET, "Content-Type: application/octet-stream", "notice",
         [](bool succeeded, const std::string& body) {
             s_noticePending = false;
             onNoticeListReply(succeeded, body);
         });
    return true;
}

bool noticeRequestPending()
{
    return s_noticePending;
}

bool requestServerDate(const std::string& server)
{
    s_date = {};
    if (s_timePending)
        return false;
    if (server.empty()) {
        cocos2d::log("timeserver: no time server in the settings");
        return false;
    }
    const std::string address = server + "/timeserver.php";
    if (address.size() >= kTimeAddressLimit) {
        cocos2d::log("timeserver: the time server's address is longer than %zu characters", kTimeAddressLimit - 1);
        return false;
    }
    cocos2d::log("+++++++++++++++++++++++ timeserver 1");
    s_timePending = true;
    send(address, HttpRequest::Type::POST, "Content-Type: application/json; charset=utf-8", "timeserver",
         [](bool succeeded, const std::string& body) {
             s_timePending = false;
             onServerDateReply(succeeded, body);
         });
    return true;
}

bool timeRequestPending()
{
    return s_timePending;
}

const TServerDate& serverDate()
{
    return s_date;
}

void setNoticeClientTimeouts(int connectSeconds, int readSeconds)
{
    s_connectSeconds = connectSeconds;
    s_readSeconds = readSeconds;
}

void resetNoticeClient()
{
    ++s_generation;
    s_noticePending = false;
    s_timePending = false;
    s_date = {};
    s_connectSeconds = kDefaultConnectSeconds;
    s_readSeconds = kDefaultReadSeconds;
}

const std::vector<TNoticeInfo>& noticeList()
{
    return s_notices;
}

void setNoticeList(std::vector<TNoticeInfo> notices)
{
    s_notices = std::move(notices);
}

void setNoticeListListener(std::function<void()> listener)
{
    s_listener = std::move(listener);
}

bool onNoticeListReply(bool succeeded, const std::string& body)
{
    if (!succeeded || body.size() < kShortestReply) {
        cocos2d::log("+++++++++++++++++++++++ get notice error code = %d", succeeded ? 3 : 2);
        return false;
    }
    rapidjson::Document reply;
    reply.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
    if (reply.HasParseError() || !reply.IsObject()) {
        cocos2d::log("notice: the reply is no JSON object");
        return false;
    }
    if (!reply.HasMember("0"))
        return false;
    const rapidjson::Value& member = reply["0"];
    std::vector<TNoticeInfo> notices;
    if (member.IsArray()) {
        int index = 0;
        for (const rapidjson::Value& element : member.GetArray()) {
            TNoticeInfo notice;
            notice.index = index++;
            if (!element.IsObject() || !stringMember(element, "name", notice.name) ||
                !stringMember(element, "caption", notice.caption) || !stringMember(element, "desc", notice.desc)) {
                cocos2d::log("notice: element %d skipped, it needs the texts name, caption and desc", notice.index);
                continue;
            }
            notices.push_back(std::move(notice));
        }
    }
    s_notices = std::move(notices);
    if (s_listener)
        s_listener();
    return true;
}

void onServerDateReply(bool succeeded, const std::string& body)
{
    cocos2d::log("+++++++++++++++++++++++ timeserver 2");
    if (!succeeded) {
        cocos2d::log("+++++++++++++++++++++++ timeserver 3");
        cocos2d::log("+++++++++++++++++++++++ timeserver error code = %d", 2);
        return;
    }
    cocos2d::log("+++++++++++++++++++++++ timeserver 4");
    if (body.size() <= 5 || body.compare(0, 4, "date") != 0) {
        cocos2d::log("+++++++++++++++++++++++ timeserver error code = %d", 3);
        return;
    }
    TServerDate date;
    std::sscanf(body.c_str(), "date:%d.%d.%d", &date.year, &date.month, &date.day);
    s_date = date;
}
