/*
 * Sends named page calls to the installed opener, or to the recording default while none is
 * installed. Only the opener's pointer is stored, so it must stay alive until it is replaced.
 */
#include "gui/pages/PageOpener.h"

#include "base/CCConsole.h"

namespace pages {
namespace {

RecordingPageOpener s_recording;
IPageOpener* s_installed = nullptr;

} // namespace

void RecordingPageOpener::open(const PageCall& call)
{
    cocos2d::log("page %s is not built yet", call.page.c_str());
    // With 64 calls kept, the 65th first drops the oldest, at the front.
    if (m_calls.size() >= kKept)
        m_calls.erase(m_calls.begin());
    m_calls.push_back(call);
}

void setPageOpener(IPageOpener* opener)
{
    s_installed = opener;
}

IPageOpener& pageOpener()
{
    return s_installed ? *s_installed : s_recording;
}

RecordingPageOpener& recordingOpener()
{
    return s_recording;
}

void openPage(const std::string& page, std::vector<int> numbers, std::vector<const void*> records,
              std::vector<void*> list)
{
    pageOpener().open(PageCall{page, std::move(numbers), std::move(records), std::move(list)});
}

} // namespace pages
