/*
 * Hands out the installed affairs AI and battle screen, or static default objects while none is
 * set, so neither getter returns null.
 */
#include "game/AffairsServices.h"

namespace {

IAffairsAI s_defaultAI;
IAffairsBattleScreen s_defaultBattleScreen;
IAffairsAI* s_ai = nullptr;
IAffairsBattleScreen* s_battleScreen = nullptr;

} // namespace

namespace affairsservices {

IAffairsAI* ai()
{
    return s_ai ? s_ai : &s_defaultAI;
}

IAffairsBattleScreen* battleScreen()
{
    return s_battleScreen ? s_battleScreen : &s_defaultBattleScreen;
}

void setAI(IAffairsAI* ai)
{
    s_ai = ai;
}

void setBattleScreen(IAffairsBattleScreen* screen)
{
    s_battleScreen = screen;
}

} // namespace affairsservices
