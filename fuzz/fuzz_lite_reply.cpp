// Hands arbitrary replies to the data-center agent's reply handler: either the bytes as the reply itself or
// the bytes packed as the payload of a well-formed reply under an arbitrary key, so the command dispatch is
// reached as well. Whatever arrives, exactly one of the two kinds of answer is heard, never both.
#include "litedataserver/LiteAgent.h"
#include "litedataserver/LiteCodec.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool wrap = in.ConsumeBool();
    const std::int32_t key = in.ConsumeIntegral<std::int32_t>();
    std::string body = in.ConsumeRemainingBytesAsString();
    if (wrap && !body.empty()) {
        std::string text;
        int length = 0;
        encodeLitePayload(text, length, body.data(), static_cast<int>(body.size()), key);
        body = "{\"QELT\":\"" + text + "\",\"key\":" + std::to_string(key) + "}";
    }
    int errors = 0;
    int commands = 0;
    handleLiteReply(
        true, 200, "", body, [&](int, const rapidjson::Value&) { ++commands; },
        [&](int code, const char*) {
            if (code >= 0)
                std::abort();
            ++errors;
        });
    if (errors > 1 || (errors == 1 && commands > 0) || liteAgentIdle() != 1)
        std::abort();
    return 0;
}
