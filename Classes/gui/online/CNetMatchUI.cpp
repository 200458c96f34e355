/*
 * Asks for a card game opponent, sending the chosen general's id and the sum of two abilities.
 * When the server names both generals, the screen closes, dropping its handlers, and the card game
 * starts with them.
 */
#include "gui/online/CNetMatchUI.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/framework/ScreenSingleton.h"

#include <new>
#include <string>

namespace {

constexpr CNetMatchScreen::THall kCardHall = {"NetMatch.csb", "leavecardgamehall", 3002, 3004, 3012, 2, 4, 6, false};
// The card game splits the deck by these two abilities, so the server pairs players by their sum.
constexpr int kFirstAbility = 27;
constexpr int kSecondAbility = 26;

CNetMatchUI* s_cardMatch = nullptr;

} // namespace

// Two ability lines, no item slots, table kind 4 and sort column 68; with no slots the item loops
// of the base class do nothing.
CNetMatchUI::CNetMatchUI()
    : CNetGeneralMatchScreen(kCardHall, TPick{{{6036, kFirstAbility}, {6035, kSecondAbility}}, 0, 4, 68})
{
}

CNetMatchUI* CNetMatchUI::getInstance()
{
    return screenSingleton(
        s_cardMatch, [] { return new (std::nothrow) CNetMatchUI(); },
        [](CNetMatchUI* screen) { return screen->initMatchScreen(); });
}

void CNetMatchUI::destroyInstance()
{
    if (s_cardMatch != nullptr)
        s_cardMatch->close();
    dropScreenSingleton(s_cardMatch);
}

void CNetMatchUI::onMatchClicked()
{
    CGeneral* general = CGeneralManager::getInstance()->getGeneral(chosenGeneral());
    if (chosenGeneral() == 0 || general == nullptr)
        return;
    // Abilities of 70 and 55 are sent as generalability "125".
    const int weight = general->getAbility(kFirstAbility) + general->getAbility(kSecondAbility);
    queueCommand("cardgamematch",
                 {{"generalid", std::to_string(chosenGeneral())}, {"generalability", std::to_string(weight)}});
}

void CNetMatchUI::onKindMessage(int code, const rapidjson::Value& reply)
{
    CGeneral* self = nullptr;
    CGeneral* enemy = nullptr;
    // Other codes and replies that readMatch rejects leave the screen as it is, including a
    // running wait.
    if (code != 3006 || !readMatch(code, reply, self, enemy))
        return;
    close();
    if (netMatchStarts().leafCards)
        netMatchStarts().leafCards(self, enemy);
}
