#include "litedataserver/LiteAgent.h"

#include "litedataserver/LiteCodec.h"

#include "base/CCConsole.h"
#include "common/Scrambler.h"
#include "platform/CPlatformSdk.h"
#include "platform/FileIO.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"

#include <cstring>
#include <ctime>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>
#include <vector>

namespace {

constexpr const char* kRequestTag = "qbnorthwindApp6049";
constexpr const char* kQeltHead = "{\"QELT\":";
constexpr int kConnectSeconds = 30;
constexpr int kReadSeconds = 60;

int s_idle = 1;
int s_loaded = 1;
unsigned s_requests = 0;
bool s_dumpBodies = false;

void fail(const LiteErrorCallback& onError, int code, const char* text = nullptr)
{
    if (onError)
        onError(code, text);
}

} // namespace

void CCommonLiteAgent::init()
{
    s_loaded = 1;
    cocos2d::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("GameDataCenterLoadDone");
}

int CCommonLiteAgent::send(const std::string& url, const char* body, LiteCommandCallback onCommand,
                           LiteErrorCallback onError)
{
    using cocos2d::network::HttpRequest;
    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setRequestType(body != nullptr ? HttpRequest::Type::POST : HttpRequest::Type::GET);
    request->setHeaders({"Content-Type: application/octet-stream", liteCodecConfig().flagHeader});
    request->setTag(kRequestTag);
    const std::size_t bodyLength = body != nullptr ? std::strlen(body) : 0;
    if (body != nullptr)
        request->setRequestData(body, bodyLength);
    const unsigned number = s_requests++;
    cocos2d::log(" Send URL(%u) %s, %zu bytes", number, url.c_str(), bodyLength);
    if (s_dumpBodies && body != nullptr)
        cocos2d::log(" Send Data  %s", body);
    request->setResponseCallback(
        [command = std::move(onCommand), error = std::move(onError)](cocos2d::network::HttpClient* client,
                                                                   cocos2d::network::HttpResponse* response) {
            onLiteResponse(client, response, command, error);
        });
    cocos2d::network::HttpClient* http = cocos2d::network::HttpClient::getInstance();
    http->setTimeoutForConnect(kConnectSeconds);
    http->setTimeoutForRead(kReadSeconds);
    http->send(request);
    request->release();
    s_idle = 0;
    return 1;
}

LiteAgentHolder* getLiteAgent()
{
    static LiteAgentHolder* holder = [] {
        auto* made = new LiteAgentHolder();
        auto* agent = new CCommonLiteAgent();
        made->agent = agent;
        agent->init();
        return made;
    }();
    return holder;
}

int sendLiteRequest(LiteAgentHolder* holder, const std::string& url, const char* body, LiteCommandCallback onCommand,
                    LiteErrorCallback onError)
{
    if (s_idle == 0 || holder == nullptr || holder->agent == nullptr) {
        fail(onError, kLiteBusy);
        return 0;
    }
    holder->agent->send(url, body, std::move(onCommand), std::move(onError));
    return 1;
}

void onLiteResponse(cocos2d::network::HttpClient*, cocos2d::network::HttpResponse* response,
                    const LiteCommandCallback& onCommand, const LiteErrorCallback& onError)
{
    if (response == nullptr) {
        s_idle = 1;
        fail(onError, -1, "no response");
        return;
    }
    const std::vector<char>& data = *response->getResponseData();
    handleLiteReply(response->isSucceed(), response->getResponseCode(), response->getErrorBuffer(),
                    std::string(data.begin(), data.end()), onCommand, onError);
}

void handleLiteReply(bool succeeded, long httpCode, const char* errorText, const std::string& body,
                     const LiteCommandCallback& onCommand, const LiteErrorCallback& onError)
{
    // Idle again before any callback runs, so that a callback may send the next request.
    s_idle = 1;
    if (!succeeded) {
        cocos2d::log(" OnRecv ResponseText 11 Response error code:%ld", httpCode);
        fail(onError, static_cast<int>(httpCode), errorText);
        return;
    }
    cocos2d::log(" OnRecv ResponseText 1, %zu bytes", body.size());
    if (body.size() >= kLiteReplyLimit) {
        cocos2d::log(" OnRecv Error  1");
        fail(onError, kLiteTooLong);
        return;
    }
    if (s_dumpBodies)
        cocos2d::log(" OnRecv ResponseText 2 %s", body.c_str());
    if (body.compare(0, std::strlen(kQeltHead), kQeltHead) != 0) {
        cocos2d::log(" OnRecv ResponseText 10");
        fail(onError, kLiteNoQeltHead);
        return;
    }
    rapidjson::Document reply;
    reply.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
    if (reply.HasParseError() || !reply.IsObject()) {
        cocos2d::log(" OnRecv ResponseText 5");
        fail(onError, kLiteNotObject);
        return;
    }
    if (!reply.HasMember("QELT") || !reply["QELT"].IsString()) {
        cocos2d::log(" OnRecv ResponseText 9");
        fail(onError, kLitePayloadKind);
        return;
    }
    if (!reply.HasMember("key") || !reply["key"].IsInt()) {
        cocos2d::log(" OnRecv ResponseText 8: \"key\" is missing or no 32-bit integer");
        fail(onError, kLiteNoPayload);
        return;
    }
    std::vector<char> payload(kLiteReplyLimit);
    int length = static_cast<int>(payload.size());
    const rapidjson::Value& qelt = reply["QELT"];
    if (LiteDecryptData(payload.data(), &length, qelt.GetString(), static_cast<int>(qelt.GetStringLength()),
                        reply["key"].GetInt()) != 0) {
        cocos2d::log(" LiteDecryptData error");
        fail(onError, kLiteNoPayload);
        return;
    }
    cocos2d::log("_strResponseContent: payload of %d bytes", length);
    if (s_dumpBodies)
        cocos2d::log("reqData : %s", payload.data());
    rapidjson::Document commands;
    commands.Parse<rapidjson::kParseIterativeFlag>(payload.data(), static_cast<std::size_t>(length));
    if (commands.HasParseError() || !commands.IsArray()) {
        cocos2d::log(" OnRecv ResponseText 91");
        fail(onError, kLiteNotArray);
        return;
    }
    cocos2d::log(" OnRecv ResponseText 7");
    int position = 0;
    for (const rapidjson::Value& element : commands.GetArray()) {
        const int at = position++;
        if (!element.IsObject()) {
            cocos2d::log(" OnRecv Cmd skipped: element %d is no object", at);
            continue;
        }
        if (!element.HasMember("pcmd") || !element["pcmd"].IsInt() || !element.HasMember("pret")) {
            cocos2d::log(" OnRecv Cmd skipped: element %d lacks an integer \"pcmd\" or a \"pret\"", at);
            continue;
        }
        const int command = element["pcmd"].GetInt();
        cocos2d::log(" OnRecv Cmd 8  %d", command);
        if (onCommand)
            onCommand(command, element["pret"]);
    }
}

int liteAgentIdle()
{
    return s_idle;
}

int liteDataCenterLoaded()
{
    return s_loaded;
}

unsigned liteRequestCount()
{
    return s_requests;
}

void setLiteAgentDumpsBodies(bool dump)
{
    s_dumpBodies = dump;
}

void resetLiteAgent()
{
    s_idle = 1;
}

namespace {

constexpr std::size_t kRecordPathLimit = 1023;

std::string recordPath(const std::string& fileName)
{
    CPlatformSdk* platform = CPlatformSdk::getInstance();
    const std::string path = (platform != nullptr ? platform->getWritablePath() : writablePath()) + fileName;
    return path.size() <= kRecordPathLimit ? path : std::string();
}

bool recordAuth(const std::string& text, std::int64_t& auth)
{
    rapidjson::Document record;
    record.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (record.HasParseError() || !record.IsObject() || !record.HasMember("auth") || !record["auth"].IsInt64())
        return false;
    auth = record["auth"].GetInt64();
    return true;
}

} // namespace

std::string makeLiteRecord(const std::string& text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("auth");
    writer.Int(static_cast<std::int32_t>(std::time(nullptr)));
    writer.Key("data");
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool writeLiteRecordFile(const std::string& content, const std::string& fileName)
{
    const std::string path = recordPath(fileName);
    if (path.empty())
        return false;
    std::string scrambled = content;
    scrambleBuffer(scrambled.data(), scrambled.size());
    return replaceFileContents(path, scrambled.data(), scrambled.size());
}

void readLiteRecordFile(std::string& out, const std::string& fileName)
{
    const std::string path = recordPath(fileName);
    std::string text;
    if (path.empty() || !fileExists(path) || readWholeFile(path, text) != 0)
        return;
    scrambleBuffer(text.data(), text.size());
    out = std::move(text);
}

void pickNewerLiteRecord(std::string& text, const std::string& fileName)
{
    std::string stored;
    bool found = false;
    {
        const std::string path = recordPath(fileName);
        found = !path.empty() && fileExists(path);
    }
    if (!found)
        return;
    readLiteRecordFile(stored, fileName);
    std::int64_t given = 0;
    std::int64_t kept = 0;
    if (recordAuth(text, given) && recordAuth(stored, kept) && given >= kept)
        return;
    text = std::move(stored);
}
