#include "gui/officers/CHandleUI.h"

#include "common/FormatText.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/reports/CCityTaskReport.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"

#include <algorithm>
#include <string>

namespace {

CHandleUI s_own;
CHandleUI* s_handleUI = &s_own;

constexpr int kExecutedIllustration = 64;
constexpr int kReleasedIllustration = 68;
// A relation of 200 or more is relation level 4 and up: a close friend never forgives an execution.
constexpr int kCloseRelation = 200;

CGeneral* playerLeader()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    return camp ? camp->getLeader() : nullptr;
}

std::string nameOf(const CGeneral* g)
{
    char name[256] = "";
    return g ? g->getFullName(name, sizeof name) : "";
}

// The living generals G knows (his relation list) and his family, each once.
std::vector<CGeneral*> circleOf(const CGeneral* g)
{
    std::vector<CGeneral*> circle;
    auto add = [&](CGeneral* other) {
        if (other && other != g && other->getPersonalState() != CGeneral::kDead &&
            std::find(circle.begin(), circle.end(), other) == circle.end())
            circle.push_back(other);
    };
    for (const auto& [id, value] : g->getRelationMap())
        add(CGeneralManager::getInstance()->getGeneral(id));
    for (CGeneral* relative : {g->father, g->mother})
        add(relative);
    for (const auto* family : {&g->child, &g->brother, &g->wife})
        for (CGeneral* relative : *family)
            add(relative);
    return circle;
}

void changeCampRelation(const CCamp* a, const CCamp* b, int delta)
{
    if (!CCamp::isValid(a) || !CCamp::isValid(b) || a == b)
        return;
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(a, b, std::clamp(relations->getRelationValue(a, b) + delta, -100, 100));
}

void report(int textId, const std::string& a, const std::string& b)
{
    char line[1024] = "";
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId)), a, b);
    CCityTaskReport::getInstance()->addReport(nullptr, 1, line, true);
}

} // namespace

CHandleUI* CHandleUI::getInstance()
{
    return s_handleUI;
}

CHandleUI* CHandleUI::replaceInstance(CHandleUI* instance)
{
    CHandleUI* old = s_handleUI;
    s_handleUI = instance ? instance : &s_own;
    return old;
}

void CHandleUI::executeGenerals(const std::vector<CGeneral*>& generals, int announce)
{
    CGeneral* leader = playerLeader();
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    for (CGeneral* g : generals) {
        if (g == nullptr)
            continue;
        if (leader)
            for (CGeneral* other : circleOf(g))
                other->addRelationWith(leader, g->getRelation(other->getId()) >= kCloseRelation ? -9999 : -300);
        changeCampRelation(player, g->getCamp(), -5);
        CCamp* camp = g->getCamp();
        CGeneral* hisLeader = CCamp::isValid(camp) ? camp->getLeader() : nullptr;
        CCampManager::getInstance()->onGeneralDeath(g);
        if (announce) {
            CIllustrationManager::getInstance()->showIllustration(kExecutedIllustration);
            if (hisLeader && leader)
                hisLeader->addRelationWith(leader, -10);
            report(5156, nameOf(leader), nameOf(g));
        }
    }
    if (leader) {
        leader->addPrestige(-50 * handledCount);
        leader->notoriety += 50 * static_cast<int>(generals.size());
    }
}

void CHandleUI::releaseGenerals(const std::vector<CGeneral*>& generals, int announce)
{
    CGeneral* leader = playerLeader();
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    for (CGeneral* g : generals) {
        if (g == nullptr)
            continue;
        if (leader)
            leader->addPrestige(25);
        changeCampRelation(player, g->getCamp(), 3);
        CCampManager::getInstance()->releaseGeneral(g);
        if (leader) {
            g->addRelationWith(leader, 20);
            for (CGeneral* other : circleOf(g))
                if (g->getRelation(other->getId()) >= kCloseRelation)
                    other->addRelationWith(leader, 15);
        }
        if (announce) {
            CIllustrationManager::getInstance()->showIllustration(kReleasedIllustration);
            report(5157, nameOf(leader), nameOf(g));
        }
    }
    if (leader)
        leader->notoriety = std::max(0, leader->notoriety - 10 * static_cast<int>(generals.size()));
}
