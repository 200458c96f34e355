/*
 * Hands out the installed demonstrations, or a static recorder while none are installed. The
 * recorder opens no screen: it keeps each call as a text line and holds the flower-card callback
 * until endFlowerCards fires it.
 */
#include "gui/guide/GuideDemos.h"

#include <utility>

namespace {
CRecordingGuideDemos s_recording;
IGuideDemos* s_installed = nullptr;

// A negative c is left out, so the default of -1 gives two numbers.
std::string line(const char* what, int a, int b, int c = -1)
{
    std::string out = what;
    const auto add = [&out](int value) {
        out += ' ';
        out += std::to_string(value);
    };
    add(a);
    add(b);
    // The negotiation names two people; the card games a mode and two players.
    if (c >= 0)
        add(c);
    return out;
}
} // namespace

void CRecordingGuideDemos::openNegotiation(int envoyId, int targetCampId)
{
    calls.push_back(line("negotiation", envoyId, targetCampId));
}

void CRecordingGuideDemos::startFlowerCards(int mode, int firstGeneralId, int secondGeneralId,
                                            std::function<void(int)> onEnd)
{
    calls.push_back(line("flower", mode, firstGeneralId, secondGeneralId));
    m_onEnd = std::move(onEnd);
}

void CRecordingGuideDemos::startLeafCards(int mode, int firstGeneralId, int secondGeneralId)
{
    calls.push_back(line("leaf", mode, firstGeneralId, secondGeneralId));
}

bool CRecordingGuideDemos::endFlowerCards(int result)
{
    if (!m_onEnd)
        return false;
    // The callback is moved out and the member cleared before the call, so onEnd can start another
    // game without losing the new callback. A second end returns false.
    std::function<void(int)> onEnd = std::move(m_onEnd);
    m_onEnd = nullptr;
    onEnd(result);
    return true;
}

IGuideDemos& guideDemos()
{
    return s_installed ? *s_installed : s_recording;
}

void setGuideDemos(IGuideDemos* demos)
{
    s_installed = demos;
}

CRecordingGuideDemos& recordingGuideDemos()
{
    return s_recording;
}
