/*
 * Gives the general's order its shared life. setType starts an order from a clean state, and the
 * daily, month-end, cancel and lookup calls go to the handlers in the row that workTypeRow returns
 * for the type; a missing row or handler gives a neutral result such as 0 or null. Positions exist
 * twice: posx and posy are the map position, while curposx and curposy are where the figure is
 * drawn. beginDay stores the start, endDay works out the motion to the new position, and animate
 * plays it frame by frame.
 */
#include "general/CWork.h"

#include "base/CCConsole.h"
#include "common/Geometry.h"
#include "game/WorkBufferText.h"
#include "game/AwayWorkSteps.h"
#include "game/WorkTypeStarter.h"
#include "game/WorkTypeTable.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/ReportLog.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by all works: moveAtDayEnd divides by it, so it has to stay above zero, which
// setDaySeconds ensures.
float daySeconds = CWork::kDefaultDaySeconds;

// Every general's order reaches the work types through this starter from the start of the program.
const bool kStarterInstalled = installWorkTypeStarter();

bool isKnownType(int type)
{
    return type >= CWork::kIdle && type <= CWork::kLastType;
}

int classOfType(int type)
{
    switch (type) {
    case -1: case 0: case 1: case 2: case 3: case 4: case 8: case 9: case 11: case 18: case 22: case 23:
        return 1;
    case 12: case 13: case 14: case 17: case 19: case 20: case 38: case 39:
        return 2;
    case 5: case 6: case 7: case 10: case 16: case 21:
        return 3;
    case 24: case 25: case 26: case 27: case 28: case 34: case 35:
        return 4;
    case 29: case 30: case 31: case 32: case 36: case 37:
        return 5;
    default: // 15, 33
        return 6;
    }
}

// Title and task text of each type 0..39; 0 = none. The followers (21..23) take their master's and the
// mission (15) its mission's own name.
constexpr int kTitleIds[40] = {7002, 7002, 7002, 7002, 7002, 7004, 7004, 7004, 7002, 7002, 7004, 7002, 1712, 7003,
                               7003, 7001, 7004, 7003, 7003, 7003, 1712, 0,    0,    0,    7005, 7005, 7005, 7005,
                               7005, 7006, 7006, 7006, 1712, 79,   7005, 0,    7006, 7006, 7003, 7003};
constexpr int kTaskIds[40] = {8084, 8084, 8084, 8084, 8084, 18,   17,   3038, 817,  9,    6028, 11,  90,    13,
                              12,   0,    194,  14,   222,  8293, 567,  0,    0,    0,    8145, 8142, 8146, 8147,
                              8143, 27,   29,   30,   14,   5659, 7005, 0,    71897, 71927, 80931, 80931};

// Sector of 45 degrees around the direction of the move, as the figure's sheets are ordered.
int facingForAngle(float angle)
{
    // Upper limits of the sectors, tested in rising order. An angle of 100 first falls below 112.5
    // at index 2 and gives facing 4.
    static constexpr float kLimits[8] = {22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f};
    static constexpr int kFacings[8] = {2, 3, 4, 5, 6, 7, 0, 1};
    for (int k = 0; k < 8; ++k)
        if (angle < kLimits[k])
            return kFacings[k];
    // Angles from 337.5 up belong to the same sector as those below 22.5, as it straddles zero.
    return 2;
}

using workbuffer::writeText;
using workbuffer::writeTextId;

} // namespace

void CWork::setType(int newType)
{
    // The old order is released while type and typeData still describe it; clearing them first
    // would leave releaseOwned nothing to go by.
    if (type != kIdle) {
        cocos2d::log("work of general %d: order %d replaces running order %d", generalId, newType, type);
        releaseOwned();
    }
    typeData = std::monostate{};
    type = newType;
    noteTypeChanged();
    phase = 0;
    // An unknown type keeps the class of the order before it.
    if (isKnownType(newType))
        workClass = classOfType(newType);
    state = 0;
    workday = 0;
    money = 0;
    food = 0;
    // Without a valid city the work keeps its last position, and resetMotion below uses whatever
    // posx and posy then hold.
    if (const CCity* city = getCity(); CCity::isValid(city)) {
        posx = city->getMapPosition().first;
        posy = city->getMapPosition().second;
    }
    // A new order's figure starts still where it stands: what the last order left of its motion is not
    // saved with an idle work, so a restored game would start the order otherwise.
    resetMotion();
}

// Puts the figure on the map position, so posx and posy must be set before the call.
void CWork::resetMotion()
{
    startx = endposx = curposx = static_cast<float>(posx);
    starty = endposy = curposy = static_cast<float>(posy);
    movedeltax = movedeltay = movespeed = targetdistance = 0;
    moved = 0;
    facing = 4;
    facingDue = false;
}

int CWork::beginDay(int day)
{
    (void)day;
    wake();
    // The count stops at kMaxWorkday instead of growing without end.
    workday = std::min(workday + 1, kMaxWorkday);
    // Remembers where the day began, before the day's steps change posx and posy; moveAtDayEnd
    // takes the direction from it.
    startx = static_cast<float>(posx);
    starty = static_cast<float>(posy);
    return 0;
}

int CWork::update(int day, float frameSeconds)
{
    const TWorkTypeRow* row = workTypeRow(type);
    return row && row->update ? row->update(*this, day, frameSeconds) : 0;
}

int CWork::getFacing() const
{
    // The angle is worked out only when somebody asks, from the end points kept by moveAtDayEnd,
    // so frames drawn in between don't alter it.
    if (facingDue) {
        facing = facingForAngle(angleDegrees(facingFrom[0], facingFrom[1], facingFrom[2], facingFrom[3]));
        facingDue = false;
    }
    return facing;
}

int CWork::endDay(int day)
{
    const TWorkTypeRow* row = workTypeRow(type);
    // Types that stand at day's end skip both the motion and their own endDay handler.
    if (!row || row->standsAtDayEnd)
        return 0;
    moveAtDayEnd();
    return row->endDay ? row->endDay(*this, day) : 0;
}

// Turns the day's change of position into a motion lasting one day. From (0,0) to (30,40) d2 is
// 2500 and dist 50, so the direction is (0.6, 0.8) and the speed 50 / daySeconds.
void CWork::moveAtDayEnd()
{
    endposx = static_cast<float>(posx);
    endposy = static_cast<float>(posy);
    const float dx = endposx - curposx;
    const float dy = endposy - curposy;
    const float d2 = dx * dx + dy * dy;
    targetdistance = d2;
    // Distances are compared squared: a step of about 14 units or less isn't animated.
    if (d2 > 200.0f) {
        facingFrom[0] = curposx;
        facingFrom[1] = curposy;
        facingFrom[2] = endposx;
        facingFrom[3] = endposy;
        facingDue = true;
        moved = 1;
        const float dist = std::sqrt(d2);
        movespeed = dist / daySeconds;
        movedeltax = (endposx - startx) / dist;
        movedeltay = (endposy - starty) / dist;
    } else {
        moved = 0;
    }
    // A figure more than 20 units away from the day's start jumps there, so lag from earlier days
    // doesn't build up.
    const float sx = startx - curposx;
    const float sy = starty - curposy;
    if (sx * sx + sy * sy > 400.0f) {
        curposx = startx;
        curposy = starty;
    }
}

int CWork::monthEnd()
{
    const TWorkTypeRow* row = workTypeRow(type);
    return row && row->monthEnd ? row->monthEnd(*this) : 0;
}

int CWork::cancelByType()
{
    const TWorkTypeRow* row = workTypeRow(type);
    return row && row->cancel ? row->cancel(*this) : 0;
}

void CWork::animate(float t)
{
    if (moved != 1)
        return;
    curposx += t * movespeed * movedeltax;
    curposy += t * movespeed * movedeltay;
    const float dx = endposx - curposx;
    const float dy = endposy - curposy;
    const float d2 = dx * dx + dy * dy;
    // targetdistance holds the squared distance left after the previous frame. Once it no longer
    // shrinks, the figure has reached or passed the end and stops; it is set exactly on the end
    // only if it is more than 20 units off.
    if (d2 >= targetdistance) {
        if (d2 > 400.0f) {
            curposx = endposx;
            curposy = endposy;
        }
        moved = 0;
    } else {
        targetdistance = d2;
    }
}

void CWork::setDaySeconds(float seconds)
{
    // Zero and negative lengths are ignored and the previous value stays.
    if (seconds > 0)
        daySeconds = seconds;
}

float CWork::getDaySeconds()
{
    return daySeconds;
}

const CWork::TileList* CWork::pathByType() const
{
    const TWorkTypeRow* row = workTypeRow(type);
    return row && row->path ? row->path(*this) : nullptr;
}

CCity* CWork::getTargetCity() const
{
    const TWorkTypeRow* row = workTypeRow(type);
    return row && row->targetCity ? row->targetCity(*this) : nullptr;
}

int CWork::getTitleTextId() const
{
    if (isFollowerType(type)) {
        const CWork* master = getMasterWork();
        // The master is asked only if he is no follower himself, so two works following each other
        // can't recurse forever; the title is then 0.
        return master && !isFollowerType(master->type) ? master->getTitleTextId() : 0;
    }
    return type >= 0 && type <= kLastType ? kTitleIds[type] : 0;
}

int CWork::getTaskTextId() const
{
    if (isFollowerType(type)) {
        const CWork* master = getMasterWork();
        return master && !isFollowerType(master->type) ? master->getTaskTextId() : 0;
    }
    if (type == 15)
        return AwayWorkSteps::taskTextId(*this);
    return type >= 0 && type <= kLastType ? kTaskIds[type] : 0;
}

char* CWork::getTitle(char* buffer, std::size_t size) const
{
    return writeTextId(buffer, size, getTitleTextId());
}

char* CWork::getTaskText(char* buffer, std::size_t size) const
{
    return writeTextId(buffer, size, getTaskTextId());
}

char* CWork::getTargetText(char* buffer, std::size_t size) const
{
    const TWorkTypeRow* row = workTypeRow(type);
    // A type without its own target text yields an empty string.
    return row && row->targetText ? row->targetText(*this, buffer, size) : writeText(buffer, size, "");
}

// Books the cost twice: an amount of 100 takes 100 from the city's money and adds 100 to expense
// entry 7. refundToCity reverses both, so a refunded order leaves the statistic unchanged.
void CWork::payFromCity(CCity* city, int amount)
{
    if (!CCity::isValid(city))
        return;
    city->addCityMoney(-amount, 0);
    city->addMoneyExpenseStat(7, std::abs(amount));
}

void CWork::refundToCity(CCity* city, int amount)
{
    if (!CCity::isValid(city))
        return;
    city->addCityMoney(amount, 1);
    city->addMoneyExpenseStat(7, -std::abs(amount));
}

void CWork::reportToCity(const CCity* city, const char* text) const
{
    // The report is filed under the class that setType chose for the order.
    CReportLog::getInstance()->addReport(city, workClass, text, false);
}
