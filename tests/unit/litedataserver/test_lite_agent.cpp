// The data-center agent against a loopback server: one table of reply fixtures and the codes they give, the
// request's method and headers, one request at a time, and a log that keeps the payloads out.
#include "LoopbackHttpServer.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCEventCustom.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerCustom.h"
#include "base/CCScheduler.h"
#include "litedataserver/LiteAgent.h"
#include "litedataserver/LiteCodec.h"
#include "platform/CPlatformSdk.h"
#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using testing_net::LoopbackHttpServer;

namespace {

constexpr int kNoError = 0;

bool pumpUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 2000 && !done(); ++i) {
        cocos2d::Director::getInstance()->getScheduler()->update(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

std::string packed(const std::string& payload, int key)
{
    std::string text;
    int length = 0;
    encodeLitePayload(text, length, payload.data(), static_cast<int>(payload.size()), key);
    return text;
}

std::string reply(const std::string& payload, int key = 9)
{
    return "{\"QELT\":\"" + packed(payload, key) + "\",\"key\":" + std::to_string(key) + "}";
}

struct Heard {
    bool any = false;
    int code = kNoError;
    std::string text;
    std::vector<std::pair<int, std::string>> commands;
};

class LiteAgentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLiteCodecConfig(LiteCodecConfig::defaults());
        resetLiteAgent();
    }
    void TearDown() override
    {
        resetLiteAgent();
        resetLiteCodecConfig();
    }

    // Sends one request to a server that answers `status` and `body`; waits for its answer.
    Heard exchange(int status, const std::string& body, const char* requestBody = nullptr,
                   std::vector<LoopbackHttpServer::Request>* seen = nullptr)
    {
        LoopbackHttpServer server([&](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Reply answer;
            answer.status = status;
            answer.body = body;
            return answer;
        });
        Heard heard;
        bool done = false;
        EXPECT_EQ(sendLiteRequest(
                      getLiteAgent(), server.url("/dc"), requestBody,
                      [&](int command, const rapidjson::Value& result) {
                          heard.any = true;
                          heard.commands.emplace_back(command, result.IsString() ? result.GetString() : "?");
                      },
                      [&](int code, const char* text) {
                          heard.any = true;
                          done = true;
                          heard.code = code;
                          heard.text = text != nullptr ? text : "";
                      }),
                  1);
        pumpUntil([&] { return done || liteAgentIdle() == 1; });
        if (seen != nullptr)
            *seen = server.requests();
        return heard;
    }
};

} // namespace

TEST_F(LiteAgentTest, EachReplyFixtureGivesItsCodeOrItsCommands)
{
    std::string longest = reply("[{\"pcmd\":1,\"pret\":\"a\"}]");
    longest.append(kLiteReplyLimit - 1 - longest.size(), ' ');
    std::string tooLong = longest + " ";
    struct Case {
        const char* name;
        int status;
        std::string body;
        int code;
        std::vector<std::pair<int, std::string>> commands;
    };
    const std::vector<Case> cases = {
        {"two commands", 200, reply("[{\"pcmd\":3,\"pret\":\"x\"},{\"pcmd\":-4,\"pret\":\"y\"}]"), kNoError, {{3, "x"}, {-4, "y"}}},
        {"compressed payload", 200, reply("[{\"pcmd\":12,\"pret\":\"" + std::string(700, 'z') + "\"}]"), kNoError,
         {{12, std::string(700, 'z')}}},
        {"one byte under the limit", 200, longest, kNoError, {{1, "a"}}},
        {"the limit", 200, tooLong, kLiteTooLong, {}},
        {"space after the brace", 200, "{ \"QELT\":\"AAAA\",\"key\":1}", kLiteNoQeltHead, {}},
        {"other first member", 200, "{\"key\":1,\"QELT\":\"AAAA\"}", kLiteNoQeltHead, {}},
        {"head but no JSON", 200, "{\"QELT\":", kLiteNotObject, {}},
        {"numeric QELT", 200, "{\"QELT\":5,\"key\":1}", kLitePayloadKind, {}},
        {"key missing", 200, "{\"QELT\":\"" + packed("[]", 9) + "\"}", kLiteNoPayload, {}},
        {"key a text", 200, "{\"QELT\":\"" + packed("[]", 9) + "\",\"key\":\"9\"}", kLiteNoPayload, {}},
        {"key past 32 bits", 200, "{\"QELT\":\"" + packed("[]", 9) + "\",\"key\":4294967305}", kLiteNoPayload, {}},
        {"wrong key", 200, "{\"QELT\":\"" + packed("[]", 9) + "\",\"key\":10}", kLiteNoPayload, {}},
        {"unpacked object", 200, reply("{\"pcmd\":1,\"pret\":\"a\"}"), kLiteNotArray, {}},
        {"empty array", 200, reply("[]"), kNoError, {}},
        {"malformed elements skipped", 200,
         reply("[7,{\"pcmd\":\"1\",\"pret\":\"a\"},{\"pcmd\":2},{\"pcmd\":1.5,\"pret\":\"b\"},{\"pcmd\":5,\"pret\":\"ok\"}]"),
         kNoError, {{5, "ok"}}},
    };
    for (const Case& c : cases) {
        const Heard heard = exchange(c.status, c.body);
        EXPECT_EQ(heard.code, c.code) << c.name;
        EXPECT_EQ(heard.commands, c.commands) << c.name;
        if (c.code == kNoError && c.commands.empty()) {
            EXPECT_FALSE(heard.any) << c.name << ": neither callback is called";
        }
        EXPECT_EQ(liteAgentIdle(), 1) << c.name;
    }
}

TEST_F(LiteAgentTest, AnHttpFailurePassesItsCodeAndErrorText)
{
    const Heard heard = exchange(404, "missing");
    EXPECT_EQ(heard.code, 404);
    EXPECT_EQ(heard.text, "HTTP status 404");
    EXPECT_TRUE(heard.commands.empty());
}

TEST_F(LiteAgentTest, RequestsCarryTheFlagHeaderOfTheSettingAndPostTheirBody)
{
    LiteCodecConfig config = LiteCodecConfig::defaults();
    config.flagHeader = "x-check: from-the-setting";
    setLiteCodecConfig(config);
    std::vector<LoopbackHttpServer::Request> seen;
    exchange(200, "{\"QELT\":5}", "{\"ask\":1}", &seen);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "{\"ask\":1}");
    EXPECT_EQ(seen[0].headers["x-check"], "from-the-setting");
    EXPECT_EQ(seen[0].headers["content-type"], "application/octet-stream");

    setLiteCodecConfig(LiteCodecConfig::defaults());
    exchange(200, "{\"QELT\":5}", nullptr, &seen);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].headers["vonkmark"], "northwindApp80716");
}

TEST_F(LiteAgentTest, ASecondSendWhileOneIsInFlightIsRefusedAtOnce)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply answer;
        answer.silentMs = 300;
        return answer;
    });
    int firstCode = kNoError;
    bool firstDone = false;
    ASSERT_EQ(sendLiteRequest(getLiteAgent(), server.url("/dc"), nullptr, nullptr,
                              [&](int code, const char*) {
                                  firstCode = code;
                                  firstDone = true;
                              }),
              1);
    EXPECT_EQ(liteAgentIdle(), 0);
    int secondCode = kNoError;
    EXPECT_EQ(sendLiteRequest(getLiteAgent(), server.url("/dc"), nullptr, nullptr,
                              [&](int code, const char*) { secondCode = code; }),
              0);
    EXPECT_EQ(secondCode, kLiteBusy);
    EXPECT_FALSE(firstDone) << "the refusal leaves the request in flight alone";
    ASSERT_TRUE(pumpUntil([&] { return firstDone; }));
    EXPECT_NE(firstCode, kNoError);
    EXPECT_EQ(liteAgentIdle(), 1);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(LiteAgentTest, TheLogShowsLengthsAndCommandsButNoPayloadUnlessAsked)
{
    std::vector<std::string> lines;
    const cocos2d::LogSink before = cocos2d::setLogSink([&](const std::string& line) { lines.push_back(line); });
    handleLiteReply(true, 200, "", reply("[{\"pcmd\":31,\"pret\":\"secret-payload\"}]"), nullptr, nullptr);
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    EXPECT_EQ(all.find("secret-payload"), std::string::npos) << all;
    EXPECT_NE(all.find(" OnRecv Cmd 8  31"), std::string::npos) << all;

    lines.clear();
    setLiteAgentDumpsBodies(true);
    handleLiteReply(true, 200, "", reply("[{\"pcmd\":31,\"pret\":\"secret-payload\"}]"), nullptr, nullptr);
    setLiteAgentDumpsBodies(false);
    cocos2d::setLogSink(before);
    all.clear();
    for (const std::string& line : lines)
        all += line + "\n";
    EXPECT_NE(all.find("secret-payload"), std::string::npos) << all;
}

TEST_F(LiteAgentTest, InitTellsTheLoadDoneEvent)
{
    int told = 0;
    auto* listener = cocos2d::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "GameDataCenterLoadDone", [&](cocos2d::EventCustom*) { ++told; });
    CCommonLiteAgent agent;
    agent.init();
    cocos2d::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(liteDataCenterLoaded(), 1);
}

namespace {

class FolderPlatform : public CPlatformSdk {
public:
    std::string folder;
    std::string getWritablePath() const override { return folder; }
};

} // namespace

TEST(LiteRecord, AScrambledCopyIsReadBackAndTheNewerRecordIsKept)
{
    FolderPlatform platform;
    platform.folder = (std::filesystem::temp_directory_path() / ("s6i-lite-" + std::to_string(::getpid()))).string() + "/";
    std::filesystem::create_directories(platform.folder);
    CPlatformSdk* previous = CPlatformSdk::setInstance(&platform);

    const std::string record = makeLiteRecord("payload \"text\"");
    EXPECT_EQ(record.rfind("{\"auth\":", 0), 0u) << record;
    EXPECT_NE(record.find(",\"data\":\"payload \\\"text\\\"\"}"), std::string::npos) << record;
    std::string missing = "kept";
    readLiteRecordFile(missing, "record.dat");
    EXPECT_EQ(missing, "kept");
    pickNewerLiteRecord(missing, "record.dat");
    EXPECT_EQ(missing, "kept");

    const std::string stored = "{\"auth\":100,\"data\":\"old\"}";
    ASSERT_TRUE(writeLiteRecordFile(stored, "record.dat"));
    std::string raw;
    ASSERT_EQ(readWholeFile(platform.folder + "record.dat", raw), 0);
    EXPECT_NE(raw, stored) << "the file is scrambled";
    std::string read;
    readLiteRecordFile(read, "record.dat");
    EXPECT_EQ(read, stored);

    const struct {
        std::string given;
        std::string kept;
    } cases[] = {{"{\"auth\":100,\"data\":\"same age\"}", "{\"auth\":100,\"data\":\"same age\"}"},
                 {"{\"auth\":99,\"data\":\"older\"}", stored},
                 {"{\"data\":\"no auth\"}", stored},
                 {"not json", stored}};
    for (const auto& c : cases) {
        std::string text = c.given;
        pickNewerLiteRecord(text, "record.dat");
        EXPECT_EQ(text, c.kept) << c.given;
    }
    CPlatformSdk::setInstance(previous);
    std::filesystem::remove_all(platform.folder);
}
