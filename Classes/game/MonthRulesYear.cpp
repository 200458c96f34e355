// The rules of the calendar: the December strengthening of the camps, the tenth year's pictures and the
// children of the player's camp taught by and growing closer to their teachers.
#include "game/MonthRules.h"

#include "ai/CampAiAnswers.h"
#include "common/GameRandom.h"
#include "game/CampEvents.h"
#include "world/CampaignInPlay.h"
#include "game/TurnAnnouncements.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <vector>

namespace monthrules {

void decemberCampStep()
{
    const std::vector<CCamp*> camps = CCampManager::getInstance()->getCampsInPlay();
    for (CCamp* camp : camps)
        if (CCamp::isValid(camp))
            growStrength(camp);
}

void tenthYearEvent()
{
    CCampManager* camps = CCampManager::getInstance();
    if (!camps->isDlcEnabled(0) || !camps->getPlayerCamp())
        return;
    std::vector<int>& pictures = announcements::queues().fourPictures;
    pictures.clear();
    if (campaignInPlay().getMonthsElapsed() == 120)
        pictures = {9620, 9608, 9604, 9619};
}

void childrenRelations()
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (!CCamp::isValid(player))
        return;
    CGeneralManager::getInstance()->forEachInPlay(1, CGeneral::kFirstSystemId, [player](CGeneral* child) {
        if (child->getPersonalState() != CGeneral::kChild || !child->getCity() || child->getCamp() != player ||
            child->getAge() < 5 || child->getAge() > 15)
            return;
        campAiAnswers().educateChild(child);
        for (int slot = 0; slot < CCamp::kTeacherSlots; ++slot) {
            CGeneral* teacher = player->getTeacher(slot);
            if (!teacher || !randomChance(0.2f))
                continue;
            child->addRelationWith(teacher, 1);
            teacher->addRelationWith(child, 1);
        }
        if (CGeneral* leader = player->getLeader(); leader && randomChance(0.2f))
            child->addRelationWith(leader, 1);
    });
}

void resetMonthlyCounters()
{
    CCampaignCounters& counters = CCampManager::getInstance()->counters;
    counters.itemtype1 = 0;
    // The banquet counter is not one of them: the quarter's settlement raises it and each banquet spends one, so
    // a reset here would leave the banquet page with none to hold.
    counters.itemtype4 = 0;
    counters.itemtype5 = 0;
}

} // namespace monthrules
