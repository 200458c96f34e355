/*
 * Answers the general records' questions about camps, cities, posts and campaign time by asking
 * the world's managers. installWorldGeneralLinks hands one shared object to setGeneralLinks, and
 * the calls then arrive through the IGeneralLinks interface. The object has no state of its own,
 * so its answers follow the managers' current records.
 */
#include "world/WorldGeneralLinks.h"

#include "world/CampaignInPlay.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "general/GeneralLinks.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CSubcamp.h"

#include <algorithm>

namespace {

class CWorldGeneralLinks final : public IGeneralLinks {
public:
    CCity* nullCity() override { return CCityManager::getInstance()->getNullCity(); }
    CCamp* neutralCamp() override { return CCampManager::getInstance()->getNeutralCamp(); }
    CCamp* playerCamp() override { return CCampManager::getInstance()->getPlayerCamp(); }
    bool isValidCamp(const CCamp* camp) override { return CCamp::isValid(camp); }
    // Here and in the lookups below, a null camp or city gives null, 0 or false, so callers need
    // not test first.
    CGeneral* leaderOf(const CCamp* camp) override { return camp ? camp->getLeader() : nullptr; }
    CCity* capitalOf(const CCamp* camp) override { return camp ? camp->getCapital() : nullptr; }
    CGeneral* satrapOf(const CCity* city) override { return city ? city->getSatrap() : nullptr; }
    int cityId(const CCity* city) override { return city ? city->getId() : 0; }
    bool isCityEnabled(const CCity* city) override { return city && city->isEnabled(); }
    int subcampOf(const CCity* city) override { return city ? city->subcampid : 0; }
    CGeneral* subcampPostHolder(const CCamp* camp, int subcampId, int post) override
    {
        // The post indexes the four-entry array below, so the range must be checked before it is
        // used.
        if (!camp || post < 0 || post > 3)
            return nullptr;
        // Subcamp 1 is answered from the camp's own posts, not from its subcamp list: post 0 is
        // the leader and post 3 is getGov().
        if (subcampId == 1) {
            CGeneral* const court[4] = {camp->getLeader(), camp->getDs(), camp->getIm(), camp->getGov()};
            return court[post];
        }
        // Stays null when the camp has no subcamp of that id.
        CGeneral* holder = nullptr;
        for (const auto& subcamp : camp->subcamps)
            if (subcamp && subcamp->getId() == subcampId)
                holder = subcamp->getSubcampOfficer(post);
        return holder;
    }
    void storeItem(CCamp* camp, CGameItem* item) override
    {
        if (camp)
            camp->addItem(item, 1);
    }
    bool isInAStorehouse(const CGameItem* item) override
    {
        for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay()) {
            if (!camp || !camp->active)
                continue;
            const std::vector<CampItemEntry>& store = camp->getItemList();
            // Compares item pointers, so a different instance of the same kind of item does not
            // count as stored.
            if (std::any_of(store.begin(), store.end(), [item](const CampItemEntry& e) { return e.item == item; }))
                return true;
        }
        return false;
    }
    void clearPlayerPosts(CGeneral* general) override
    {
        CCampManager* camps = CCampManager::getInstance();
        if (!general || !camps->getPlayerCamp() || general->getCamp() != camps->getPlayerCamp())
            return;
        // Matching entries are set to 0 rather than erased, so the other ids keep their places in
        // the order.
        for (int& id : camps->inheritorder)
            if (id == general->getId())
                id = 0;
    }
    int currentYear() override { return campaignInPlay().year; }
    int monthsElapsed() override { return campaignInPlay().getMonthsElapsed(); }
    // This and the next two read kinds 10, 9 and 8, which ignore the side argument; a kGameLife of
    // 2, for instance, makes lifeSettingYears 20.
    float expFactor() override { return getSettingFactor(10, true); }
    float growthFactor() override { return getSettingFactor(9, true); }
    float lifeSettingYears() override { return getSettingFactor(8, true); }
};

} // namespace

void installWorldGeneralLinks()
{
    // Static, because the pointer passed on must stay valid after this function returns; a
    // repeated call passes the same object.
    static CWorldGeneralLinks links;
    setGeneralLinks(&links);
}
