#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <functional>
#include <string>

namespace cocos2d {
namespace network {
class HttpClient;
class HttpResponse;
} // namespace network
} // namespace cocos2d

// The data-center client: one request at a time, each reply checked and unpacked (litedataserver/LiteCodec.h),
// then every command result of the reply handed to the caller's command callback, or a code to its error
// callback: the HTTP code with the error text for a failed exchange, or one of the codes below.
// Nothing in the game sends through it yet; the caller gives the full address of every request.
using LiteCommandCallback = std::function<void(int command, const rapidjson::Value& result)>;
using LiteErrorCallback = std::function<void(int code, const char* text)>;

enum LiteReplyError {
    kLiteBusy = -1,        // another request is in flight
    kLiteTooLong = -2,     // a reply of kLiteReplyLimit bytes or more
    kLiteNotObject = -3,   // the reply is not a JSON object
    kLiteNoQeltHead = -4,  // the reply does not begin with {"QELT":
    kLiteNoPayload = -5,   // the payload does not unpack (also: "key" missing or not an integer)
    kLitePayloadKind = -6, // "QELT" is not a string
    kLiteNotArray = -7,    // the unpacked payload is not a JSON array
};

constexpr std::size_t kLiteReplyLimit = 524288;

class ILiteAgent {
public:
    virtual void init() = 0;
    virtual int send(const std::string& url, const char* body, LiteCommandCallback onCommand,
                     LiteErrorCallback onError) = 0;

protected:
    ~ILiteAgent() = default;
};

class CCommonLiteAgent final : public ILiteAgent {
public:
    // Marks the data center loaded and tells "GameDataCenterLoadDone".
    void init() override;
    // POST with a body, GET without; the content type and the flag header of the codec's configuration.
    int send(const std::string& url, const char* body, LiteCommandCallback onCommand, LiteErrorCallback onError) override;
};

struct LiteAgentHolder {
    ILiteAgent* agent = nullptr;
};

// The process-wide agent, made and initialised on first use and kept to the end of the run.
LiteAgentHolder* getLiteAgent();
// 1 when the request went out; 0 when one is in flight (the error callback then hears kLiteBusy).
int sendLiteRequest(LiteAgentHolder* holder, const std::string& url, const char* body, LiteCommandCallback onCommand,
                    LiteErrorCallback onError);

// The reply of a request; runs on the main thread.
void onLiteResponse(cocos2d::network::HttpClient* client, cocos2d::network::HttpResponse* response,
                    const LiteCommandCallback& onCommand, const LiteErrorCallback& onError);
// The checks and the dispatch of one reply (the fuzz target's entry as well).
void handleLiteReply(bool succeeded, long httpCode, const char* errorText, const std::string& body,
                     const LiteCommandCallback& onCommand, const LiteErrorCallback& onError);

// 1 while no request is in flight.
int liteAgentIdle();
// 1 once the data center is loaded (it is from the start: nothing waits for it).
int liteDataCenterLoaded();
// Requests sent this run.
unsigned liteRequestCount();
// The log shows lengths and command numbers only; with the switch on it also dumps the request body, the reply
// and the unpacked payload (off by default: they may hold the player's data).
void setLiteAgentDumpsBodies(bool dump);
// Forgets the request in flight (tests).
void resetLiteAgent();

// A copy of a data-center record kept in the writable folder, scrambled with the data-file scrambler. It has
// no integrity check: the scrambling and a time stamp ("auth") are all it carries.
// The record text: {"auth":<seconds now>,"data":"<text>"}.
std::string makeLiteRecord(const std::string& text);
bool writeLiteRecordFile(const std::string& content, const std::string& fileName);
// Leaves `out` as it was when the file is missing.
void readLiteRecordFile(std::string& out, const std::string& fileName);
// Keeps `text` when its "auth" is not older than the file's, else takes the file's; a text or file without
// "auth" takes the file's. Nothing changes when the file is missing.
void pickNewerLiteRecord(std::string& text, const std::string& fileName);
