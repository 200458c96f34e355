#include "world/CCamp.h"

#include "general/CWork.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr int kMaxFurtherSubcamps = 6;
constexpr int kFirstFurtherId = 2;
constexpr int kLastFurtherId = 6;
constexpr int kMarchWork = 6;

} // namespace

void CCamp::refreshMainSubcamp()
{
    mainSubcamp.id = 1;
    mainSubcamp.setSeat(capital);
    mainSubcamp.setOwner(this);
    CGeneral* const holders[4] = {leader, ds, im, gov};
    mainSubcamp.setSubcampOfficers(holders);
}

CSubcamp* CCamp::findSubcamp(int id)
{
    if (id == 1) {
        refreshMainSubcamp();
        return &mainSubcamp;
    }
    for (const std::unique_ptr<CSubcamp>& subcamp : subcamps)
        if (subcamp->id == id)
            return subcamp.get();
    return nullptr;
}

CCity* CCamp::getSubcampSeat(int id)
{
    const CSubcamp* subcamp = findSubcamp(id);
    return subcamp ? subcamp->getSeat() : nullptr;
}

int CCamp::collectSubcamps(std::vector<CSubcamp*>& list)
{
    refreshMainSubcamp();
    list.push_back(&mainSubcamp);
    return copySubcampList(list);
}

int CCamp::copySubcampList(std::vector<CSubcamp*>& list) const
{
    for (const std::unique_ptr<CSubcamp>& subcamp : subcamps)
        list.push_back(subcamp.get());
    return static_cast<int>(list.size());
}

int CCamp::collectSubcampCities(int id, std::vector<CCity*>& list)
{
    return collectSubcampCitiesOf(findSubcamp(id), list);
}

int CCamp::collectSubcampCitiesOf(const CSubcamp* subcamp, std::vector<CCity*>& list) const
{
    if (subcamp)
        for (CCity* city : citys)
            if (city && city->subcampid == subcamp->id)
                list.push_back(city);
    return static_cast<int>(list.size());
}

int CCamp::countSubcampCities(int id) const
{
    return static_cast<int>(
        std::count_if(citys.begin(), citys.end(), [id](const CCity* city) { return city && city->subcampid == id; }));
}

int CCamp::nextFreeSubcampId() const
{
    if (static_cast<int>(subcamps.size()) >= kMaxFurtherSubcamps)
        return 0;
    for (int id = kFirstFurtherId; id <= kLastFurtherId; ++id)
        if (std::none_of(subcamps.begin(), subcamps.end(), [id](const auto& s) { return s->id == id; }))
            return id;
    return kFirstFurtherId;
}

CSubcamp* CCamp::createSubcamp(CGeneral* const holders[4], const std::vector<CCity*>& cities)
{
    const int id = nextFreeSubcampId();
    if (id == 0)
        return nullptr;
    auto subcamp = std::make_unique<CSubcamp>(id);
    subcamp->setOwner(this);
    subcamp->setSubcampOfficers(holders);
    for (CCity* city : cities) {
        if (!city)
            continue;
        city->clearSubcampValues();
        city->setSubcampId(id);
    }
    subcamps.push_back(std::move(subcamp));
    return subcamps.back().get();
}

void CCamp::removeSubcamp(int id)
{
    if (id == 1)
        return;
    auto it = std::find_if(subcamps.begin(), subcamps.end(), [id](const auto& s) { return s->id == id; });
    if (it == subcamps.end())
        return;
    std::unique_ptr<CSubcamp> record = std::move(*it);
    subcamps.erase(it);
    freeSubcamp(record.get());
}

void CCamp::freeSubcamp(CSubcamp* subcamp)
{
    if (!subcamp)
        return;
    subcamp->clearPosts();
    subcamp->setSeat(nullptr);
    for (CCity* city : citys)
        if (city && city->subcampid == subcamp->id)
            removeCityFromSubcamp(city);
}

void CCamp::removeCityFromSubcamp(CCity* city)
{
    if (!city)
        return;
    if (CSubcamp* subcamp = findSubcamp(city->subcampid)) {
        for (CGeneral*& post : subcamp->posts)
            if (post && post->getCity() == city)
                post = nullptr;
        if (subcamp->getSeat() == city)
            subcamp->seat = nullptr;
    }
    city->joinMainDomain();
    city->clearSubcampValues();
}

void CCamp::assignCityToSubcamp(CSubcamp* subcamp, CCity* city)
{
    if (!subcamp || !city)
        return;
    city->clearSubcampValues();
    city->setSubcampId(subcamp->id);
}

void CCamp::assignSeatToSubcamp(CSubcamp* subcamp, CCity* city)
{
    assignCityToSubcamp(subcamp, city);
    if (subcamp && city)
        subcamp->setSeat(city);
}

void CCamp::clearSubcampPost(int id, int post)
{
    if (CSubcamp* subcamp = findSubcamp(id))
        subcamp->setSubcampOfficer(post, nullptr);
}

void CCamp::setSubcampPost(CSubcamp* subcamp, int post, CGeneral* general)
{
    if (subcamp)
        subcamp->setSubcampOfficer(post, general);
}

void CCamp::subcampMonthStep()
{
    std::vector<CSubcamp*> records;
    if (isPlayerCamp())
        copySubcampList(records);
    else
        collectSubcamps(records);
    for (CSubcamp* subcamp : records)
        subcamp->monthStep();
}

int CCamp::sumSubcampCities(int id, int (*value)(const CCity&))
{
    if (!findSubcamp(id))
        return 0;
    int sum = 0;
    for (const CCity* city : citys)
        if (city && city->subcampid == id)
            sum += value(*city);
    return sum;
}

int CCamp::getSubcampTroops(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.getTotalTroops(); });
}

int CCamp::getSubcampWounded(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.getTotalWounded(); });
}

int CCamp::getSubcampConscripts(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.soldiers; });
}

int CCamp::getSubcampMoney(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.getEffectiveMoney(); });
}

int CCamp::getSubcampFood(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.getEffectiveFood(); });
}

int CCamp::getSubcampOfficerCount(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.getOfficerCount(); });
}

int CCamp::getSubcampMoneyRevenue(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.mmr; });
}

int CCamp::getSubcampMoneyExpense(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.mme; });
}

int CCamp::getSubcampFoodRevenue(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.mfr; });
}

int CCamp::getSubcampFoodExpense(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.mfe; });
}

int CCamp::getSubcampSoldiersValue(int id)
{
    return sumSubcampCities(id, [](const CCity& c) { return c.getSoldiers(); });
}

int CCamp::getSubcampMarchingSoldiers(int id)
{
    if (!findSubcamp(id))
        return 0;
    int sum = 0;
    for (const CWork* w : campaignInPlay().works)
        if (w && w->type == kMarchWork && w->general && w->general->getCamp() == this && w->general->getCity() &&
            w->general->getCity()->subcampid == id)
            sum += w->troops.getSoldierCount();
    return sum;
}
