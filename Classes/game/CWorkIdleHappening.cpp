#include "general/CWork.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "game/WorkAwards.h"
#include "game/works/AwayText.h"
#include "game/works/CityMoves.h"
#include "general/CGeneral.h"
#include "general/CItemCityTable.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>

namespace {

using awaytext::text;

const TItemPresentType* presentRow(int kind)
{
    const auto& types = CItemPresentTables::getInstance()->getTypes();
    return kind >= 0 && kind < CItemPresentTables::kPresentKinds ? &types[static_cast<std::size_t>(kind)] : nullptr;
}

struct Development {
    int ability;
    int textId;
    void (CCity::*add)(int);
};

// Kinds 1..5: the city value the officer raises and the ability that measures it.
const Development kDevelopments[5] = {{18, 8359, &CCity::addAgriculture},
                                      {19, 8360, &CCity::addBusiness},
                                      {20, 8361, &CCity::addIrrigation},
                                      {22, 8362, &CCity::addSafety},
                                      {21, 8363, &CCity::addDefence}};

} // namespace

void CWork::startIdleHappening()
{
    setType(20);
    typeData = TIdleHappeningData{};
    posx += randomRange(-20, 20);
    posy += randomRange(-16, 16);
    resetMotion();
}

int CWork::endDayIdleHappening(int day)
{
    if (day != 30)
        return 0;
    CCity* city = getCity();
    if (general && CCamp::isValid(general->getCamp()) && CCity::isValid(city)) {
        const int n = city->countOfficersWithWork(20);
        const float p = std::max(1.1f - static_cast<float>(n) / 100.0f, 0.7f);
        if (p >= randomUnit()) {
            const int draw = randomRange(0, 10000);
            const int kind = CItemPresentTables::getInstance()->kindForDraw(draw);
            if (kind >= 0) {
                if (auto* d = data<TIdleHappeningData>())
                    d->itempresenttype = kind;
                applyHappening(kind);
            }
        }
        general->addExp(randomRange(30, 50));
    }
    reset();
    return 0;
}

bool CWork::passQuietDay(int day)
{
    // Before day 30 an idle happening's frame only says it is done and its day's end neither reads nor draws
    // anything (endDayIdleHappening): the day is its begin and its figure's move. Most busy generals of a
    // month are at one.
    if (type != 20 || day == 30)
        return false;
    beginDay(day);
    moveAtDayEnd();
    dozeIfStill();
    return true;
}

void CWork::applyHappening(int kind)
{
    const TItemPresentType* row = presentRow(kind);
    CCity* city = getCity();
    if (!row || !general || !CCity::isValid(city))
        return;
    const int e = row->GeneralExp;
    // A happening whose amount came to nothing (a row without food or money for its kind) changed nothing: it
    // is not told as a gain of "+0". The name is only written out for a happening that is told.
    auto report = [&](int textId, int amount) {
        if (amount != 0 && isPlayerCapitalCity(city)) {
            char name[256];
            char line[1024];
            general->getFullName(name, sizeof name);
            reportToCity(city, formatText(line, sizeof line, text(textId), name, city->getName(), amount));
        }
    };
    if (kind >= 1 && kind <= 5) {
        const Development& dev = kDevelopments[kind - 1];
        const int g = presentAmountByAbility(dev.ability, general);
        (city->*dev.add)(g);
        general->addAbilityExp(dev.ability, randomBelow(e));
        report(dev.textId, g);
    } else if (kind == 6) {
        learnAbilityFromOfficer(e);
    } else if (kind == 7) {
        learnSkillFromOfficer(e);
    } else if (kind == 8 || kind == 9) {
        const int ability = kind == 8 ? 25 : 24;
        const int y = presentAmountScaled(general->getAbility(ability), row->Food);
        city->addCityFood(y, 0);
        city->addFoodIncomeStat(12, std::abs(y));
        general->addAbilityExp(ability, randomBelow(e));
        report(kind == 8 ? 8368 : 8369, y);
    } else if (kind == 10) {
        findPresentItem(e);
    } else if (kind == 11 || kind == 12) {
        const int y = presentAmountScaled(general->getAbility(29), row->Money);
        city->addCityMoney(y, 0);
        city->addMoneyIncomeStat(12, y);
        general->addAbilityExp(29, randomBelow(e));
        report(kind == 11 ? 8370 : 8371, y);
    }
}
