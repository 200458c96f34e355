// A tutorial file is data and the talk box's calls 109 to 116 come from scripts: any file gives steps whose
// texts stay inside their fields or none, and any call keeps the box's slots and files inside their bounds.
// The input is split at its first zero byte: the file before it, the calls after it (a call number, then four
// argument bytes and a short text each).
#include "ai/AiGuideServices.h"
#include "gui/guide/CGuideConfig.h"
#include "gui/guide/CNoviceGuidanceTalkUI.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <string_view>

namespace {

int arg(const std::uint8_t* at)
{
    return static_cast<int>(static_cast<std::int8_t>(*at)) * 3;
}

void checkBox()
{
    const TGuideTalkBox& box = guideTalkBox();
    for (int k = 0; k < TGuideTalkBox::kSlots; ++k)
        for (const TGuideElement* e : {&box.pictures[k], &box.animations[k]})
            if (e->visible && (e->file.empty() || e->file[0] == '/' || e->file.find("..") != std::string::npos))
                __builtin_trap(); // a script's file outside the resource folder was taken
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t fileSize = end ? static_cast<std::size_t>(end - data) : size;
    std::list<TGuideStep> steps;
    CGuideConfig::parseSteps(std::string_view(reinterpret_cast<const char*>(data), fileSize), steps);
    for (const TGuideStep& s : steps)
        for (const std::string* p : {&s.Parame0, &s.Parame1, &s.Parame2, &s.Parame3, &s.Parame4})
            if (p->size() >= TGuideStep::kParamBytes)
                __builtin_trap(); // a text ran past its field
    resetGuideTalkBoxRecord();
    std::size_t at = fileSize + 1;
    constexpr std::size_t kCall = 1 + 4 + 8;
    while (at + kCall <= size) {
        const std::uint8_t* c = data + at;
        const std::string text(reinterpret_cast<const char*>(c + 5), 8);
        const char* words = text.c_str();
        switch (109 + c[0] % 8) {
        case 109:
            aiGuideShow();
            break;
        case 110:
            aiGuideHide();
            break;
        case 111:
            aiGuideReset();
            break;
        case 113:
            aiGuideSpeak(nullptr, words, arg(c + 1), arg(c + 2), arg(c + 3));
            break;
        case 114:
            aiGuideShowPicture(arg(c + 1), words, arg(c + 2), arg(c + 3), arg(c + 4));
            break;
        case 115:
            aiGuideShowAnimation(arg(c + 1), words, arg(c + 2), arg(c + 3), arg(c + 4));
            break;
        case 116:
            aiGuideSetTexts(c[1] & 1 ? words : nullptr, arg(c + 2), c[1] & 2 ? words : nullptr, arg(c + 3));
            break;
        default:
            break;
        }
        const std::string path = CNoviceGuidanceTalkUI::resourcePathOf(text);
        if (!path.empty() && (path[0] == '/' || path.find("..") != std::string::npos))
            __builtin_trap();
        checkBox();
        at += kCall;
    }
    return 0;
}
