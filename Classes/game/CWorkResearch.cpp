/*
 * Runs two kinds of work, researching a technology and training a unit. Research is paid for at
 * the start, completes on the day its working days match the required number, and then rewards the
 * general and his assistant. Training gives its gains on day 30, and the month's end decides
 * whether it goes on.
 */
#include "general/CWork.h"

#include "common/FormatText.h"
#include "general/CArmyUnit.h"
#include "game/CityFormulas.h"
#include "game/DiplomacyChances.h"
#include "game/WorkAwards.h"
#include "game/works/AwayText.h"
#include "game/works/CityMoves.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

#include <algorithm>

namespace {

using awaytext::text;

// A missing row or a text id of zero or less gives an empty name, so messages can still be
// formatted.
const char* techName(int techid)
{
    const TTechnology* row = CTechnologyTable::getInstance()->find(techid);
    return row && row->Name > 0 ? text(static_cast<std::uint32_t>(row->Name)) : "";
}

} // namespace

void CWork::startResearch(CGeneral* assistant, int techid)
{
    setType(9);
    resetMotion();
    auto& d = typeData.emplace<TResearchData>();
    d.assistant = assistant;
    // A general named as his own assistant is not made a follower, which would replace the
    // research just set up.
    if (assistant && assistant != general)
        assistant->getWork()->startResearchAssistant(general);
    d.techid = techid;
    const TTechnology* row = CTechnologyTable::getInstance()->find(techid);
    d.neceday = row ? row->Day : 0;
    // The price is kept in money, from which cancelResearch refunds it.
    money = researchCost(general, assistant, techid);
    payFromCity(getCity(), money);
}

int CWork::getResearchMonthsLeft() const
{
    const auto* d = data<TResearchData>();
    // Whole months, rounded down: 90 days needed and 40 worked leave 50 days, shown as 1.
    return d ? (d->neceday - workday) / 30 : 0;
}

int CWork::cancelResearch()
{
    if (state == 0)
        refundToCity(getCity(), money);
    if (const auto* d = data<TResearchData>(); d && d->assistant) {
        CWork* helper = d->assistant->getWork();
        // The helper is released only if he still assists this very work; he may have moved on to
        // another.
        if (helper->type == 23 && helper->getMasterWork() == this)
            helper->reset();
    }
    return reset();
}

int CWork::endDayResearch()
{
    const auto* d = data<TResearchData>();
    // Tests for the exact day, so the research completes once and not again on later days.
    if (!d || workday != d->neceday)
        return 0;
    // Runs before the resets because it reads the technology and the assistant from this work's
    // data.
    completeResearch();
    if (d->assistant) {
        CWork* helper = d->assistant->getWork();
        if (helper->type == 23 && helper->getMasterWork() == this)
            helper->reset();
    }
    reset();
    return 0;
}

void CWork::completeResearch()
{
    const auto* d = data<TResearchData>();
    CGeneral* assistant = d ? d->assistant : nullptr;
    if (!d || !general)
        return;
    char r[256] = "";
    char a[256] = "";
    general->getFullName(r, sizeof r);
    if (assistant)
        assistant->getFullName(a, sizeof a);
    char line[1024];
    if (isPlayerCapitalCity(getCity()))
        reportToCity(getCity(), formatText(line, sizeof line, text(2322), r, a, techName(d->techid)));
    CCamp* camp = general->getCamp();
    if (CCamp::isValid(camp) && d->techid >= 0 && d->techid < CCamp::kTechCount)
        camp->setTech(d->techid, 1);
    // Whole months count, five points each: 90 days give 15 and so do 100. The experience factor
    // further down keeps the fraction, 3.33 for 100 days.
    const int f = d->neceday / 30 * 5;
    if (assistant) {
        general->addRelationWith(assistant, f);
        assistant->addRelationWith(general, f);
    }
    if (CCamp::isValid(camp) && camp->isPlayerCamp()) {
        char names[512];
        char part[256];
        formatText(names, sizeof names, text(5130), r, a);
        formatText(part, sizeof part, text(5137), std::abs(f));
        reportToCity(nullptr, formatText(line, sizeof line, text(5139), names, techName(d->techid), part));
    }
    // The technology's row names the abilities its research trains; a vanished row trains none.
    const TTechnology* row = CTechnologyTable::getInstance()->find(d->techid);
    const int ability0 = row ? row->GeneralAbility0 : -1;
    const int ability1 = row ? row->GeneralAbility1 : -1;
    const float factor = static_cast<float>(d->neceday) / 30.0f;
    awardAffairExpWithAbilities(16, general, ability0, ability1, factor);
    if (assistant)
        awardAffairExpWithAbilities(16, assistant, ability0, ability1, factor);
}

void CWork::startTraining(CArmyUnit* unit, int persistent)
{
    setType(16);
    auto& d = typeData.emplace<TTrainingData>();
    d.persistent = persistent;
    resetMotion();
    d.unit = unit;
    d.armytype = unit ? unit->armyType : 0;
    money = 0;
}

int CWork::endDayTraining(int day)
{
    auto* d = data<TTrainingData>();
    if (day != 30 || !d || !d->unit || !general)
        return 0;
    CArmyUnit* unit = d->unit;
    const int e = getTrainingExpGain(general, unit);
    const int m = getTrainingMoraleGain(general, unit);
    // Experience stops at 100: a unit at 95 with a gain of 10 gets 5.
    const int expGain = unit->exp > 100 ? 0 : std::min(e, 100 - unit->exp);
    // Morale is brought to exactly 100 when the sum would pass it: 95 with a gain of 10 gets 5.
    const int moraleGain = unit->morale + m > 100 ? 100 - unit->morale : m;
    unit->exp += expGain;
    unit->morale += moraleGain;
    const CArmyType* kind = CArmyTypeManager::getInstance()->getArmyType(unit->armyType);
    const int armyClass = kind ? kind->Class : 0;
    if (armyClass >= 1 && armyClass <= 3) {
        // Army classes 1 to 3 map to award kinds 11 to 13; other classes earn no award.
        const int n = 10 + armyClass;
        const float w = getTrainingAwardFactor(general, unit);
        awardAffairExp(static_cast<unsigned>(n), general, w + 6.0f);
        // The satrap receives a twentieth of the trainer's share: with w at 4 the trainer gets 10
        // and the satrap 0.5.
        if (CCity* city = getCity(); CCity::isValid(city) && city->getSatrap())
            awardAffairExp(static_cast<unsigned>(n), city->getSatrap(), (w + 6.0f) * 0.05f);
    }
    char name[256];
    char line[1024];
    general->getFullName(name, sizeof name);
    const char* typeName = kind ? kind->getName() : "";
    const bool report = isPlayerCapitalCity(getCity());
    if (report)
        reportToCity(getCity(), formatText(line, sizeof line, text(1732), name, typeName, moraleGain, expGain));
    if (unit->exp >= 100 && unit->morale >= 100) {
        if (report)
            reportToCity(getCity(), formatText(line, sizeof line, text(1762), typeName, name));
        // Nothing is left to train, so monthEndTraining will end the work.
        d->persistent = 0;
    }
    return 0;
}

int CWork::monthEndTraining()
{
    const auto* d = data<TTrainingData>();
    // Goes on for another month only while persistent is 1 and experience or morale is still below
    // 100.
    if (d && d->persistent == 1 && d->unit && (d->unit->exp < 100 || d->unit->morale < 100))
        return 0;
    reset();
    return 0;
}

int CWork::cancelTraining()
{
    if (workday == 0)
        refundToCity(getCity(), money);
    return reset();
}
