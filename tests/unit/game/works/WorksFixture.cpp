/*
 * Saves, loads and steps a single work for the tests, making the same begin, update and end calls
 * for each day.
 */
#include "WorksFixture.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"

std::string WorksFixture::saved(const CWork& work)
{
    CTextBuffer out;
    work.save(out);
    return std::string(out.data(), out.size());
}

void WorksFixture::loadInto(CWork& work, const std::string& text)
{
    CXMLDocment doc(text.c_str());
    ASSERT_TRUE(doc.loaded()) << text;
    work.load(doc.firstElement("work"));
}

int WorksFixture::runDay(CWork& work, int day)
{
    work.beginDay(day);
    int answer = CWork::kCallAgain;
    // The cap ends the loop when a held screen keeps asking for another call; 1000 frames of 0.016
    // make 16 seconds against a one-second work day.
    for (int frames = 0; answer == CWork::kCallAgain && frames < 1000; ++frames)
        answer = work.update(day, 0.016f);
    work.endDay(day);
    return answer;
}

bool WorksFixture::logged(const std::string& part) const
{
    for (const std::string& line : logLines)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}
