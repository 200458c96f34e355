// The run-time services as system calls: formatting, memory, sorting, maths, random numbers, the clock, texts
// and the tutorial talk box.

#include "ai/AiGuideServices.h"
#include "ai/AiRuntime.h"
#include "common/LanguageManager.h"
#include "vm/SystemCallRecords.h"
#include "vm/SystemCallSupport.h"
#include "vm/SystemCalls.h"
#include "vm/VmFormat.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kPrintBuffer = 1024;
constexpr std::uint32_t kTextBuffer = 2048;
constexpr std::uint32_t kGuideTextLimit = 4096;

// Cells are signed, so a negative count would turn into a huge unsigned one if simply cast. It
// becomes 0 instead: -1 gives 0, not 4294967295.
std::uint32_t countOf(std::int32_t cell)
{
    return cell < 0 ? 0u : static_cast<std::uint32_t>(cell);
}

// The formatted text stays in the local buffer and ends with the call. The program gets back only
// what vmFormat answers.
std::int32_t sysPrint(TVmMachine& vm, const TSysCallArgs& a, int)
{
    char buffer[kPrintBuffer] = {};
    return vmFormat(vm, buffer, sizeof buffer, a);
}

// The value is cut to its low byte, so 0x1FF fills with 0xFF. The answer is 0 whether or not the
// range was accepted.
std::int32_t sysMemset(TVmMachine& vm, const TSysCallArgs& a, int)
{
    if (std::uint8_t* p = vm.memory.translate(a[0], countOf(a[2])))
        std::memset(p, a[1] & 0xff, countOf(a[2]));
    return 0;
}

std::int32_t sysMemcpy(TVmMachine& vm, const TSysCallArgs& a, int)
{
    // Both ranges are translated for the full count before a byte moves, so a bad source leaves
    // the destination untouched. Source and destination lie in the same memory block and may
    // overlap, hence memmove.
    std::uint8_t* to = vm.memory.translate(a[0], countOf(a[2]));
    const std::uint8_t* from = vm.memory.translate(a[1], countOf(a[2]));
    if (to && from)
        std::memmove(to, from, countOf(a[2]));
    return 0;
}

// Shared by slots 13, 90, 107 and 112, which read no argument and have no effect.
std::int32_t sysZero(TVmMachine&, const TSysCallArgs&, int)
{
    return 0;
}

std::int32_t sysSqrt(TVmMachine&, const TSysCallArgs& a, int)
{
    // A handler can return only an integer cell, so a float result is passed through
    // floatResultBits. The other float maths and random calls below do the same.
    return floatResultBits(aiSqrt(a.real(0)));
}

std::int32_t sysAlloc(TVmMachine& vm, const TSysCallArgs& a, int)
{
    return vm.memory.allocate(a[0]);
}

std::int32_t sysFree(TVmMachine& vm, const TSysCallArgs& a, int)
{
    vm.memory.release(a[0]);
    return 0;
}

std::int32_t sysSortPairs(TVmMachine& vm, const TSysCallArgs& a, int)
{
    // The product is formed in 64 bits so that a large count cannot wrap round to a small size. It
    // is compared with the block size before being narrowed for translate.
    const std::uint64_t bytes = static_cast<std::uint64_t>(countOf(a[1])) * kSortPairBytes;
    if (bytes == 0 || bytes > vm.memory.size())
        return 0;
    if (std::uint8_t* p = vm.memory.translate(a[0], static_cast<std::uint32_t>(bytes)))
        aiSortPairs(p, a[1], a[2]);
    return 0;
}

// No host object of the game is plain bytes a program may overwrite (they hold references and lists), so a
// copy into one is refused.
std::int32_t sysCopyToHost(TVmMachine&, const TSysCallArgs&, int)
{
    return 0;
}

// The program gets its copy of the handle's record, never more than that record holds.
std::int32_t sysCopyFromHost(TVmMachine& vm, const TSysCallArgs& a, int)
{
    const std::vector<std::uint8_t> image = recordImage(vm, a[1]);
    const std::uint32_t count = countOf(a[2]);
    // The sign of a[2] is tested separately because countOf turns a negative count into 0, which
    // would pass the size test. A count above the image is refused whole, not shortened: for an
    // image of 352 bytes, 352 is accepted and 353 answers 0.
    if (image.empty() || a[2] < 0 || count > image.size())
        return 0;
    std::uint8_t* to = vm.memory.translate(a[0], count);
    if (!to)
        return 0;
    std::memcpy(to, image.data(), count);
    // Success answers the destination address, so the program can tell it from a refusal's 0.
    return a[0];
}

std::int32_t sysRandomBelow(TVmMachine&, const TSysCallArgs& a, int)
{
    return aiRandomBelow(a[0]);
}

std::int32_t sysRandomRange(TVmMachine&, const TSysCallArgs& a, int)
{
    return aiRandomRange(a[0], a[1]);
}

std::int32_t sysShuffle(TVmMachine& vm, const TSysCallArgs& a, int)
{
    // In 32 bits a count of 0x40000000 times 4 would wrap to 0; in 64 bits it stays 4294967296 and
    // is compared with the block size at its true value.
    const std::uint64_t bytes = static_cast<std::uint64_t>(countOf(a[1])) * kCellBytes;
    if (bytes == 0 || bytes > vm.memory.size())
        return 0;
    if (std::uint8_t* p = vm.memory.translate(a[0], static_cast<std::uint32_t>(bytes))) {
        // The cells are copied out and back so that aiShuffle works on a real int array, not on
        // block bytes whose alignment is not checked here.
        std::vector<int> values(countOf(a[1]));
        std::memcpy(values.data(), p, bytes);
        aiShuffle(values.data(), a[1]);
        std::memcpy(p, values.data(), bytes);
    }
    return 0;
}

std::int32_t sysRandomUnit(TVmMachine&, const TSysCallArgs&, int)
{
    return floatResultBits(aiRandomUnit());
}

std::int32_t sysRandomFloatBelow(TVmMachine&, const TSysCallArgs& a, int)
{
    return floatResultBits(aiRandomFloatBelow(a.real(0)));
}

std::int32_t sysRandomFloatRange(TVmMachine&, const TSysCallArgs& a, int)
{
    return floatResultBits(aiRandomFloatRange(a.real(0), a.real(1)));
}

std::int32_t sysMonthsElapsed(TVmMachine&, const TSysCallArgs&, int)
{
    return aiMonthsElapsed();
}

std::int32_t sysDistance(TVmMachine&, const TSysCallArgs& a, int)
{
    return aiDistance(a[0], a[1], a[2], a[3]);
}

// The text goes into the program's buffer of 2048 bytes, cut where the block ends.
std::int32_t sysGetText(TVmMachine& vm, const TSysCallArgs& a, int)
{
    // Bytes left from the address to the end of the block, or 0 for an address outside it. With a
    // block of 65536 bytes and address 65000, room and capacity are both 536, so at most 535 bytes
    // of text and the terminator are written.
    const std::uint32_t room = vm.memory.contains(a[1], 1) ? vm.memory.size() - static_cast<std::uint32_t>(a[1]) : 0;
    const std::uint32_t capacity = std::min(kTextBuffer, room);
    std::uint8_t* to = capacity > 0 ? vm.memory.translate(a[1], capacity) : nullptr;
    if (!to)
        return 0;
    const char* text = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(a[0]));
    // One byte is kept back for the terminator. A null text counts as length 0, so the program
    // then receives an empty string and still gets its address back.
    const std::size_t length = text ? strnlen(text, capacity - 1) : 0;
    if (length)
        std::memcpy(to, text, length);
    to[length] = 0;
    return a[1];
}

std::int32_t sysGuideShow(TVmMachine&, const TSysCallArgs&, int)
{
    return aiGuideShow();
}

std::int32_t sysGuideHide(TVmMachine&, const TSysCallArgs&, int)
{
    return aiGuideHide();
}

std::int32_t sysGuideReset(TVmMachine&, const TSysCallArgs&, int)
{
    return aiGuideReset();
}

// A text cell of the tutorial: read inside the block only; null for an address outside it.
bool guideText(TVmMachine& vm, std::int32_t address, std::string& text)
{
    bool ok = false;
    // The string is assigned even when the read fails, so callers must go by the returned flag and
    // not by the content.
    text = std::string(vm.memory.readString(address, kGuideTextLimit, ok));
    return ok;
}

std::int32_t sysGuideSpeak(TVmMachine& vm, const TSysCallArgs& a, int)
{
    std::string text;
    CGeneral* general = liveGeneral(vm, a[0]);
    if (!general || !guideText(vm, a[1], text))
        return 0;
    return aiGuideSpeak(general, text.c_str(), a[2], a[3], a[4]);
}

// Serves 114 and 115, which take the same arguments; the call number picks picture or animation.
// The file name is read first, and a failed read shows neither.
std::int32_t sysGuideSlot(TVmMachine& vm, const TSysCallArgs& a, int number)
{
    std::string file;
    if (!guideText(vm, a[1], file))
        return 0;
    if (number == 114)
        aiGuideShowPicture(a[0], file.c_str(), a[2], a[3], a[4]);
    else
        aiGuideShowAnimation(a[0], file.c_str(), a[2], a[3], a[4]);
    return 0;
}

// Unlike sysGuideSpeak, an unreadable text does not end the call here. It is passed on as null,
// and the other text is still handed over.
std::int32_t sysGuideSetTexts(TVmMachine& vm, const TSysCallArgs& a, int)
{
    std::string title, body;
    const bool hasTitle = guideText(vm, a[0], title);
    const bool hasBody = guideText(vm, a[2], body);
    return aiGuideSetTexts(hasTitle ? title.c_str() : nullptr, a[1], hasBody ? body.c_str() : nullptr, a[3]);
}

std::int32_t sysPow(TVmMachine&, const TSysCallArgs& a, int)
{
    return floatResultBits(aiPow(a.real(0), a.real(1)));
}

} // namespace

// The index is the number a program calls, so moving a handler to another slot changes what
// existing bytecode reaches. sysGuideSlot also compares its number with 114, so its slots and that
// test must change together.
void bindServiceSystemCalls(SystemCallHandler* t)
{
    t[10] = sysPrint;
    t[11] = sysMemset;
    t[12] = sysMemcpy;
    t[13] = sysZero; // aiNop
    t[14] = sysSqrt;
    t[15] = sysAlloc;
    t[16] = sysFree;
    t[17] = sysSortPairs;
    t[18] = sysCopyToHost;
    t[19] = sysCopyFromHost;
    t[20] = sysRandomBelow;
    t[21] = sysRandomRange;
    t[22] = sysShuffle;
    t[23] = sysRandomUnit;
    t[24] = sysRandomFloatBelow;
    t[25] = sysRandomFloatRange;
    t[90] = sysZero;
    t[95] = sysMonthsElapsed;
    t[106] = sysDistance;
    t[107] = sysZero;
    t[108] = sysGetText;
    t[109] = sysGuideShow;
    t[110] = sysGuideHide;
    t[111] = sysGuideReset;
    t[112] = sysZero; // aiGuideIgnore
    t[113] = sysGuideSpeak;
    t[114] = sysGuideSlot;
    t[115] = sysGuideSlot;
    t[116] = sysGuideSetTexts;
    t[118] = sysPow;
}
