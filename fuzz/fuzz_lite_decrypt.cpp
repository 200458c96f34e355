// Unpacks arbitrary text as a data-center payload, under an arbitrary key and capacity, without a zero after
// the text: the decoder must stay inside the text and the capacity, end the payload with a zero byte inside
// the capacity, and give back what it was packed from when the text is one of its own.
#include "litedataserver/LiteCodec.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::int32_t key = in.ConsumeIntegral<std::int32_t>();
    const int capacity = in.ConsumeIntegralInRange<int>(1, 70000);
    const bool packFirst = in.ConsumeBool();
    const std::vector<std::uint8_t> rest = in.ConsumeRemainingBytes<std::uint8_t>();
    std::vector<char> text(rest.begin(), rest.end());
    if (packFirst && !rest.empty()) {
        std::string packed;
        int packedLength = 0;
        if (encodeLitePayload(packed, packedLength, text.data(), static_cast<int>(text.size()), key) != 0 ||
            packedLength != static_cast<int>(packed.size()))
            std::abort();
        text.assign(packed.begin(), packed.end());
    }
    std::vector<char> out(static_cast<std::size_t>(capacity));
    int length = capacity;
    const int status = LiteDecryptData(out.data(), &length, text.empty() ? nullptr : text.data(),
                                       static_cast<int>(text.size()), key);
    if (out[0] != 0 && status != 0)
        std::abort();
    if (status == 0) {
        if (length <= 0 || length >= capacity || out[static_cast<std::size_t>(length)] != 0)
            std::abort();
        if (packFirst && (static_cast<std::size_t>(length) != rest.size() || std::memcmp(out.data(), rest.data(), rest.size()) != 0))
            std::abort();
    } else if (status != -1 && status != -2 && status != -5) {
        std::abort();
    }
    return 0;
}
