// Fills the notice client's list with arbitrary names, captions and bodies (markup or not, any bytes, any
// length) and refreshes the notice board from the shipped screen file on a headless director, then selects
// each tab; whatever the notices hold, showing them must not fault.
#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "gui/flow/CGameNoticeUI.h"
#include "platform/CCGLViewHeadless.h"
#include "platform/NoticeRequest.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

CGameNoticeUI* board()
{
    static CGameNoticeUI* made = [] {
        cocos2d::Director* director = cocos2d::Director::getInstance();
        cocos2d::GLViewHeadless* view = cocos2d::GLViewHeadless::create("fuzz", 1280, 720);
        director->setOpenGLView(view);
        director->runWithScene(cocos2d::Scene::create());
        director->mainLoop(1.f / 60);
        CGameNoticeUI* b = CGameNoticeUI::getInstance();
        if (b == nullptr)
            std::abort(); // the shipped screen file must build the board
        return b;
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CGameNoticeUI* shown = board();
    FuzzedDataProvider in(data, size);
    std::vector<TNoticeInfo> notices;
    const int count = in.ConsumeIntegralInRange<int>(0, 7);
    for (int k = 0; k < count; ++k) {
        TNoticeInfo notice;
        notice.index = k;
        notice.name = in.ConsumeRandomLengthString(64);
        notice.caption = in.ConsumeRandomLengthString(128);
        notice.desc = in.ConsumeRandomLengthString(4096);
        notices.push_back(std::move(notice));
    }
    setNoticeList(std::move(notices));
    shown->refreshNotices();
    for (int tab = 0; tab < CGameNoticeUI::kTabs; ++tab)
        shown->selectTab(tab);
    return 0;
}
