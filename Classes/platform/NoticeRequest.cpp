#include "platform/NoticeRequest.h"

#include "base/CCConsole.h"
#include <rapidjson/document.h>

#include <utility>

namespace {

int s_sent = 0;
std::vector<TNoticeInfo> s_notices;
std::function<void()> s_listener;

constexpr std::size_t kShortestReply = 6;

std::string stringMember(const rapidjson::Value& element, const char* name)
{
    if (!element.HasMember(name) || !element[name].IsString())
        return {};
    const rapidjson::Value& text = element[name];
    return std::string(text.GetString(), text.GetStringLength());
}

} // namespace

void requestNotice()
{
    if (s_sent > 0)
        return;
    s_sent = 1;
    cocos2d::log("notice: no notice server in this build");
}

int noticeRequestsSent()
{
    return s_sent;
}

void resetNoticeRequest()
{
    s_sent = 0;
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
    if (reply.HasParseError() || !reply.IsObject())
        return false;
    if (!reply.HasMember("0"))
        return false;
    const rapidjson::Value& member = reply["0"];
    std::vector<TNoticeInfo> notices;
    if (member.IsArray()) {
        int index = 0;
        for (const rapidjson::Value& element : member.GetArray()) {
            if (element.IsObject())
                notices.push_back({index, stringMember(element, "name"), stringMember(element, "caption"),
                                   stringMember(element, "desc")});
            ++index;
        }
    }
    s_notices = std::move(notices);
    if (s_listener)
        s_listener();
    return true;
}
