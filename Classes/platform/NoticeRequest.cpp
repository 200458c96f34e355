#include "platform/NoticeRequest.h"

#include "base/CCConsole.h"

namespace {

int s_sent = 0;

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
