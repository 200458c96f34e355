// Hands arbitrary bodies to the notice client's and the time client's reply handlers: whatever arrives, the
// list holds only entries in reply order, each with its place in the array, and the date is read or left 0.
#include "platform/NoticeRequest.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool succeeded = in.ConsumeBool();
    const bool dateReply = in.ConsumeBool();
    const std::string body = in.ConsumeRemainingBytesAsString();
    if (dateReply) {
        onServerDateReply(succeeded, body);
        if (body.compare(0, 5, "date:") != 0 && (serverDate().year != 0 || serverDate().month != 0))
            std::abort();
        resetNoticeClient();
        return 0;
    }
    setNoticeList({});
    onNoticeListReply(succeeded, body);
    int last = -1;
    for (const TNoticeInfo& notice : noticeList()) {
        if (notice.index <= last)
            std::abort();
        last = notice.index;
    }
    return 0;
}
