#pragma once

// Stand-in answers for the general records: a null city, a neutral camp, a player camp, camp leaders and
// capitals, and the clock, installed for the life of the object. Camps and cities are only addresses here.

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/GeneralLinks.h"

#include <map>
#include <set>
#include <vector>

namespace gentest {

class Links : public IGeneralLinks {
public:
    Links() { _previous = setGeneralLinks(this); }
    ~Links() override { setGeneralLinks(_previous); }
    Links(const Links&) = delete;
    Links& operator=(const Links&) = delete;

    CCity* nullCity() override { return nullCityRecord; }
    CCamp* neutralCamp() override { return neutralCampRecord; }
    CCamp* playerCamp() override { return player; }
    bool isValidCamp(const CCamp* camp) override { return camp && camp != neutralCampRecord && valid.count(camp); }
    CGeneral* leaderOf(const CCamp* camp) override
    {
        auto it = leaders.find(camp);
        return it == leaders.end() ? nullptr : it->second;
    }
    CCity* capitalOf(const CCamp* camp) override
    {
        auto it = capitals.find(camp);
        return it == capitals.end() ? nullptr : it->second;
    }
    CGeneral* satrapOf(const CCity* city) override
    {
        auto it = satraps.find(city);
        return it == satraps.end() ? nullptr : it->second;
    }
    int cityId(const CCity* city) override { return cityIds.count(city) ? cityIds.at(city) : 0; }
    bool isCityEnabled(const CCity* city) override { return enabled.count(city) > 0; }
    void clearPlayerPosts(CGeneral* general) override { cleared.push_back(general); }
    int currentYear() override { return year; }
    int monthsElapsed() override { return months; }
    float expFactor() override { return factor; }
    float growthFactor() override { return growth; }
    float lifeSettingYears() override { return lifeYears; }

    CCity* nullCityRecord = reinterpret_cast<CCity*>(&_nullCity);
    CCamp* neutralCampRecord = reinterpret_cast<CCamp*>(&_neutralCamp);
    CCamp* player = nullptr;
    std::set<const CCamp*> valid;
    std::map<const CCamp*, CGeneral*> leaders;
    std::map<const CCamp*, CCity*> capitals;
    std::map<const CCity*, CGeneral*> satraps;
    std::map<const CCity*, int> cityIds;
    std::set<const CCity*> enabled;
    std::vector<CGeneral*> cleared;
    int year = 200;
    int months = 0;
    float factor = 1.0f;
    float growth = 1.0f;
    float lifeYears = 0.0f;

private:
    IGeneralLinks* _previous = nullptr;
    char _nullCity = 0;
    char _neutralCamp = 0;
};

// Addresses for stand-in camps and cities: members of one array, never dereferenced.
struct Places {
    char storage[16] = {};
    CCamp* camp(int n) { return reinterpret_cast<CCamp*>(&storage[n]); }
    CCity* city(int n) { return reinterpret_cast<CCity*>(&storage[8 + n]); }
};

// Takes generals of the shared manager into play for one test and clears every slot it used afterwards.
class Slots {
public:
    ~Slots()
    {
        for (CGeneral* g : _used) {
            CGeneralManager::getInstance()->getSlots()[static_cast<size_t>(g->id)] = nullptr;
            g->reset();
        }
    }
    CGeneral* put(int id)
    {
        CGeneral* g = CGeneralManager::getInstance()->getPooledGeneral(id);
        g->reset();
        CGeneralManager::getInstance()->getSlots()[static_cast<size_t>(id)] = g;
        _used.push_back(g);
        return g;
    }

private:
    std::vector<CGeneral*> _used;
};

} // namespace gentest
