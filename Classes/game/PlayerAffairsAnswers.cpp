/*
 * Answers the questions put to the player's side about marches, sorties, battles and
 * interceptions. A question is settled at once with a code, or handed to a screen whose callback
 * sends the code later; either way the code ends in one of the reply slots of the CAffairs object
 * passed in. Callbacks hold that object by address, so it has to outlive the open screen. The
 * battle is the exception to answering once: its two slots are kept and called again after every
 * round.
 */
#include "game/CCampTurnController.h"
#include "game/PlayerAffairsAnswers.h"

#include "base/CCConsole.h"
#include "battlefield/CBattleFieldInfoManager.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "game/AffairsServices.h"
#include "general/CWork.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

// Shared by sortie and intercept through nextAlertNumber, so both kinds of alert draw on one run
// of numbers.
int s_alertCounter = 0;
// The comparison in intercept is strict: a city with 10000 soldiers lets the march pass, one with
// 10001 strikes.
constexpr int kStrikingSoldiers = 10000;

bool isPlayerCamp(const CCamp* camp)
{
    return camp && camp == CCampManager::getInstance()->getPlayerCamp();
}

// Compares camps as pointers, so a city without an owner and a work without a camp count as
// belonging together.
bool ownsCity(const CWork* work, const CCity* city)
{
    return work && city && city->getCityOwner() == work->getCamp();
}

// The screen's answer goes to whatever delegate the member holds when the player closes it.
std::function<void(int)> replyTo(CAffairs::QuerySlot CAffairs::*member, CAffairs& affairs)
{
    // Captures the member pointer, not the slot's present content, so the slot is looked up when
    // the code arrives. A delegate set while the screen is open is therefore the one that gets the
    // answer.
    return [&affairs, member](int code) { CAffairs::answerOnce(affairs.*member, code); };
}

// Takes the same path as a screen's answer, so the slot is treated alike whether or not the player
// was asked.
void answerNow(CAffairs::QuerySlot CAffairs::*member, CAffairs& affairs, int code)
{
    replyTo(member, affairs)(code);
}

// Where the battle is fought: the city's battlefield and walls, or the field record of the work's tile; the
// battle map file and the water flag come from the battlefield's map record.
TBattleSite battleSite(const CWork* work, CCity* city)
{
    // Work positions are in pixels and the field records are looked up by tile: posx 100 gives
    // tile 2.
    constexpr int kTilePixels = 36;
    constexpr int kLargestLevel = 4;
    TBattleSite site;
    if (city) {
        site.map = city->BFMap;
        site.name = city->getName();
        site.defence = city->getEffectiveDefence();
        site.area = city->Area;
        // A minor site is marked by -1, apart from the levels 0..4; a larger dim is held at 4, so
        // dim 6 gives 4.
        site.level = city->isMinorSite() ? -1 : std::clamp(city->dim, 0, kLargestLevel);
        site.city = city;
    } else {
        site.inField = 1;
        // Without a work, or without a record at its tile, the site keeps its default map, name
        // and area and is marked only as a field battle.
        const TBattleFieldInfo* field =
            work ? CBattleFieldInfoManager::getInstance()->findAt(work->posx / kTilePixels, work->posy / kTilePixels)
                 : nullptr;
        if (field) {
            site.map = field->bfMap;
            site.name = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(field->id));
            site.area = field->weatherArea;
        }
    }
    // Runs for city and field alike, so it has to follow both branches that set site.map.
    if (const TBattleFieldMapInfo* record = CBattleFieldInfoManager::getInstance()->getMapInfo(site.map)) {
        site.mapFile = record->fileName;
        site.waterBattle = record->waterBattle;
    }
    return site;
}

} // namespace

namespace playeranswers {

int nextAlertNumber()
{
    return ++s_alertCounter;
}

bool decidesWithoutPlayer(const CCity* city)
{
    // An open battle comes first and settles it for any city, even a null one. Otherwise a null
    // city, another camp's city and a player city in sub-camp 1 all give false, which leads to the
    // screen.
    if (campaignInPlay().battleWork)
        return true;
    return city && isPlayerCamp(city->getCityOwner()) && city->subcampid != 1;
}

void marchNotice(CAffairs& affairs, CWork* work, CCity* city, bool skipIndirect)
{
    if (skipIndirect && city && isPlayerCamp(city->getCityOwner()) && city->subcampid != 1) {
        answerNow(&CAffairs::marchNoticeReply, affairs, FWQ_ACKNOWLEDGED);
        return;
    }
    char name[128] = "";
    if (work && work->getGeneral())
        work->getGeneral()->getFullName(name, sizeof name);
    // A null work still gives a notice, with an empty name and 0 soldiers.
    const int soldiers = work ? work->troops.getSoldierTotal() : 0;
    // The march estimate comes with the battlefield tables; without it the notice gives no days.
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(549), name, city ? city->getName() : "",
               soldiers);
    CGeneral* speaker = affairs.camp ? affairs.camp->getGov() : nullptr;
    // The code is sent when the talk box closes, not when it opens, so the affairs wait for the
    // player.
    turnservices::screens()->talkText(
        text, speaker, [&affairs] { answerNow(&CAffairs::marchNoticeReply, affairs, FWQ_ACKNOWLEDGED); });
}

void sortie(CAffairs& affairs, CWork* work, CCity* city, int)
{
    // Has to come before the other tests: a city does not resist a work of its own camp, and no
    // alert should open for it.
    if (ownsCity(work, city)) {
        answerNow(&CAffairs::sortieReply, affairs, FWQ_NO_RESISTANCE);
        return;
    }
    if (decidesWithoutPlayer(city)) {
        // Resistance is reported only if a force really left; a null city, possible while a battle
        // is open, sends none.
        const bool sent = city && affairsservices::ai()->sendSortieForce(city, work);
        answerNow(&CAffairs::sortieReply, affairs, sent ? FWQ_RESIST : FWQ_NO_RESISTANCE);
        return;
    }
    // The third argument tells the two uses of the alert apart: 0 here, 1 in intercept.
    turnservices::screens()->attackAlert(city, work, 0, nextAlertNumber(), replyTo(&CAffairs::sortieReply, affairs));
}

void afterBattle(CAffairs& affairs, CWork* work, CWork* other, int side, int atCity, int outcome, int flag)
{
    // The side whose city belongs to the player; if both qualify, work wins because it is looked
    // at first. If neither does, own stays null and a non-null work is taken as the opposing side
    // below.
    CWork* own = nullptr;
    for (CWork* w : {work, other})
        if (!own && w && w->getCity() && isPlayerCamp(w->getCity()->getCityOwner()))
            own = w;
    CWork* opposing = own == work ? other : work;
    const CCamp* opposingCamp = opposing ? opposing->getCamp() : nullptr;
    const bool specialCapital =
        opposingCamp && opposingCamp->getCapital() && opposingCamp->getCapital()->isSpecialCity();
    // With own null and no battle open, the statement screen is still shown.
    if (campaignInPlay().battleWork || (own && own->getCity()->subcampid != 1)) {
        // Example with atCity 1 and no special capital: side 1 with outcome 3 gives FWQ_GARRISON,
        // side 1 with another outcome gives FWQ_RETREAT, and another side gives FWQ_NO_ANSWER.
        // Away from a city, side 1 with outcome 3 gives FWQ_NO_ANSWER and the rest FWQ_RETREAT.
        int code;
        if (atCity != 1)
            code = outcome == 3 && side == 1 ? FWQ_NO_ANSWER : FWQ_RETREAT;
        else if (specialCapital || (outcome != 3 && side == 1))
            code = FWQ_RETREAT;
        else
            code = side == 1 ? FWQ_GARRISON : FWQ_NO_ANSWER;
        answerNow(&CAffairs::afterBattleReply, affairs, code);
        return;
    }
    turnservices::screens()->battleStatement(work, other, side, atCity, outcome, flag, specialCapital,
                                             replyTo(&CAffairs::afterBattleReply, affairs));
}

void formation(CAffairs& affairs, CWork* work, CWork* other, int value)
{
    // When work is not the player's, other is taken without checking its camp.
    CWork* side = work && isPlayerCamp(work->getCamp()) ? work : other;
    const CCity* city = side ? side->getCity() : nullptr;
    // The player arranges his troops only for a side whose city is in sub-camp 1; a side without a
    // city fights automatically.
    if (campaignInPlay().battleWork || !city || city->subcampid != 1) {
        answerNow(&CAffairs::formationReply, affairs, FWQ_AUTO_FIGHT);
        return;
    }
    turnservices::screens()->formation(work, other, value, replyTo(&CAffairs::formationReply, affairs));
}

void intercept(CAffairs& affairs, CCity* city, CWork* work)
{
    if (ownsCity(work, city)) {
        answerNow(&CAffairs::interceptReply, affairs, FWQ_NO_RESISTANCE);
        return;
    }
    if (decidesWithoutPlayer(city)) {
        // Unasked, only a strong city strikes at a march going past.
        const bool strikes = city && city->getTotalTroops() > kStrikingSoldiers;
        // Unlike in sortie, the answer follows from the troop count alone and not from the result
        // of the dispatch.
        if (strikes)
            affairsservices::ai()->sendAttackForce(city, work);
        answerNow(&CAffairs::interceptReply, affairs, strikes ? FWQ_NO_ANSWER : FWQ_NO_RESISTANCE);
        return;
    }
    // The alert names the city the march threatens: its layout and the dispatch's source are that city's.
    turnservices::screens()->attackAlert(city, work, 1, nextAlertNumber(), replyTo(&CAffairs::interceptReply, affairs));
}

void confirm(CAffairs& affairs)
{
    // This question goes to the screen even while a battle is open, and its code is passed
    // straight to the delegate rather than through answerOnce.
    turnservices::screens()->affairsQuery([&affairs](int code) {
        affairs.confirmReply.call(static_cast<unsigned>(code));
    });
}

int battleModeCode(int mode)
{
    // Result 0 and unknown values become FR_UNDECIDED, the one code that leaves the battle screen
    // open in battleMode.
    switch (mode) {
    case 1:
        return FR_ATTACKER_WON;
    case 2:
        return FR_ATTACKER_LOST;
    case 3:
        return FR_FINISH_AUTOMATICALLY;
    default:
        return FR_UNDECIDED;
    }
}

void battleMode(CAffairs& affairs, CWork* work, CWork* other, CCity* city, CCombatStatistics* stats)
{
    const TBattleSite site = battleSite(work, city);
    // Stays true unless the opponent's affairs turn out to be this very object. The opposing
    // work's camp is asked first, and the city's owner only if that camp is missing or invalid.
    bool otherElsewhere = true;
    if (other && CCamp::isValid(other->getCamp()))
        otherElsewhere = campTurnController(other->getCamp()).getAffairsForCity(other->getCity()) != &affairs;
    else if (city && CCamp::isValid(city->getCityOwner()))
        otherElsewhere = campTurnController(city->getCityOwner()).getAffairsForCity(city) != &affairs;
    IAffairsBattleScreen* screen = affairsservices::battleScreen();
    CAffairs* asked = &affairs;
    // Both answers stay in place: the battle answers again after every round.
    const bool opened = screen->openBattle(site, otherElsewhere, work, other, stats, [asked](int mode) {
        // The end of the day is answered before the result. On a final code the screen is closed
        // in between, so whoever receives the result finds it already closed.
        CAffairs::answerKeep(asked->battleResultReply, FR_DAY_OVER);
        const int code = battleModeCode(mode);
        if (code == FR_ATTACKER_LOST || code == FR_ATTACKER_WON || code == FR_FINISH_AUTOMATICALLY)
            affairsservices::battleScreen()->closeBattle();
        CAffairs::answerKeep(asked->battleModeReply, static_cast<EFIGHTRESULT>(code));
    });
    if (!opened) {
        // No battle screen to fight on: the fight is settled automatically.
        cocos2d::log("battle: no battle screen for the fight of general %d; it is fought automatically",
                     work ? work->getGeneralId() : 0);
        // The same two answers in the same order as from the screen, so the affairs carry on as
        // after a round that ended in automatic fighting.
        CAffairs::answerKeep(affairs.battleResultReply, FR_DAY_OVER);
        CAffairs::answerKeep(affairs.battleModeReply, FR_FINISH_AUTOMATICALLY);
        return;
    }
    // Unhidden only after openBattle has accepted the site and the callback.
    screen->setHidden(0);
}

} // namespace playeranswers
