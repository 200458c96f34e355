/*
 * Each note call raises its counter, then tells the installed achievement object, whose pointer is
 * kept outside the singleton, so clear() leaves it installed.
 */
#include "world/WorldNotices.h"

namespace {

IWorldAchievementNotes s_quietNotes;
IWorldAchievementNotes* s_notes = &s_quietNotes;

} // namespace

CWorldNotices* CWorldNotices::getInstance()
{
    static CWorldNotices instance;
    return &instance;
}

void CWorldNotices::clear()
{
    *this = CWorldNotices{};
}

void CWorldNotices::setAchievementNotes(IWorldAchievementNotes* notes)
{
    // Never null, so the note calls use it unchecked.
    s_notes = notes ? notes : &s_quietNotes;
}

IWorldAchievementNotes* CWorldNotices::achievementNotes()
{
    return s_notes;
}

void CWorldNotices::noteCityTaken()
{
    ++citiesTakenNoted;
    s_notes->cityTaken();
}

void CWorldNotices::noteCampEnded()
{
    ++campsEndedNoted;
    s_notes->campEnded();
}
