/*
 * Decides whether an attack would hit a friendly camp and puts the question to the player. The two
 * functions are independent: a caller tests with isFriendlyTarget(), then asks with
 * warnFriendlyAttack().
 */
#include "gui/dialogs/FriendlyAttackQuery.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/ReportLog.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <cstdint>

bool isFriendlyTarget(const CCity* source, const CCity* target)
{
    const CCamp* owner = target ? target->getCityOwner() : nullptr;
    if (!CCamp::isValid(owner))
        return false;
    const CCamp* from = source ? source->getCityOwner() : nullptr;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    // Alliance state 0 means allied and settles the matter whatever the relation level; otherwise
    // levels 0 and 1 are friendly and level 2 is not.
    if (relations->getAllianceState(from, owner) == 0)
        return true;
    const int level = relations->getRelationLevel(from, owner);
    return level == 0 || level == 1;
}

bool warnFriendlyAttack(const CCity* source, const CCity* target)
{
    const CCamp* from = source ? source->getCityOwner() : nullptr;
    const CCamp* owner = target ? target->getCityOwner() : nullptr;
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    // Tested before the box is touched, since both camps are dereferenced below.
    if (!CCamp::isValid(from) || !CCamp::isValid(owner) || box == nullptr)
        return false;
    const bool allied = CCampRelationManager::getInstance()->getAllianceState(from, owner) == 0;
    char name[256] = "";
    const CGeneral* leader = owner->getLeader();
    const char* question = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(allied ? 8796 : 8795));
    char words[1024];
    formatText(words, sizeof words, question, leader ? leader->getFullName(name, sizeof name) : "");
    box->setQueryGeneral(from->getDs(), "", 0);
    box->setMarkup(reportLineMarkup(words).c_str());
    box->showQuery();
    // Removes an earlier question's callback so it cannot receive this answer. A caller must
    // therefore install its own after this function returns true.
    box->setResultCallback(nullptr);
    return true;
}
