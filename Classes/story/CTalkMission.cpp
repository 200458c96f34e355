/*
 * Opens the speech box with the operands' current texts and waits on m_running until the box's
 * callback clears it.
 */
#include "story/CTalkMission.h"

#include "story/MissionScreens.h"

#include <charconv>

int CTalkMission::speakerIdOf(const std::string& text)
{
    int id = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars alone would take a minus sign; with this test "-5" gives -1, as do "12a" and
    // numbers past the int range.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return -1;
    const auto [end, error] = std::from_chars(first, last, id);
    return error == std::errc() && end == last ? id : -1;
}

void CTalkMission::enter()
{
    m_running = 1;
    missionscreens::screens()->talk(speakerIdOf(getText(operand(kIcon))), getText(operand(kText)),
                                    guard([this] { m_running = 0; }));
}

void CTalkMission::leave()
{
    missionscreens::screens()->hideTalk();
}
