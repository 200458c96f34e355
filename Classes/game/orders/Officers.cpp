/*
 * Applies orders already made up by the caller to the live camp, general and city records. The
 * order structs are checked for the pointers they need before anything is written, and
 * records::noteChanged follows the changes. Heir changes run through removed and placed into
 * regard, which looks the general up by id in CGeneralManager, shifts his relation with the camp's
 * leader and files the report line. Nothing is kept here between calls.
 */
#include "game/orders/Officers.h"

#include "common/ReportLog.h"
#include "game/orders/OrderTexts.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CWork.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CSubcamp.h"
#include "world/RecordsChanged.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace orders {

namespace {

using texts::line;
using texts::nameOf;

constexpr int kHeirReportKind = 6;
// A change uses two language texts: the Text one takes both names and the amount, and the result
// goes as the last argument into the Line one.
constexpr int kRemovedText = 5132;
constexpr int kRemovedLine = 5174;
constexpr int kPlacedText = 5136;
constexpr int kPlacedLine = 5154;
constexpr int kMainSubcamp = 1;

void regard(CCamp* camp, int id, int delta, int firstText, int secondText)
{
    CGeneral* g = CGeneralManager::getInstance()->getGeneral(id);
    CGeneral* leader = camp->getLeader();
    // An unknown id or a camp without a leader ends here, with neither a relation change nor a
    // report.
    if (g == nullptr || leader == nullptr)
        return;
    g->addRelationWith(leader, delta);
    const std::string first = line(firstText, nameOf(g), nameOf(leader), std::abs(delta));
    CReportLog::getInstance()->addReport(nullptr, kHeirReportKind, line(secondText, nameOf(g), first).c_str(), false);
}

void removed(CCamp* camp, int id, int rank)
{
    regard(camp, id, -kHeirPlacingRegard[rank], kRemovedText, kRemovedLine);
}

void placed(CCamp* camp, int id, int rank)
{
    regard(camp, id, kHeirPlacingRegard[rank], kPlacedText, kPlacedLine);
}

} // namespace

void setHeirOrder(const THeirOrder& order)
{
    CCamp* camp = order.camp;
    if (camp == nullptr)
        return;
    // The old order is copied before inheritorder is overwritten, because both comparisons below
    // need it; id 0 stands for an empty rank.
    int before[kHeirSlots];
    int after[kHeirSlots];
    for (int i = 0; i < kHeirSlots; ++i) {
        before[i] = camp->inheritorder[i];
        after[i] = order.heirs[static_cast<std::size_t>(i)] ? order.heirs[static_cast<std::size_t>(i)]->getId() : 0;
    }
    for (int i = 0; i < kHeirSlots; ++i)
        if (before[i] > 0 && before[i] != after[i])
            removed(camp, before[i], i);
    for (int i = 0; i < kHeirSlots; ++i)
        if (after[i] > 0 && after[i] != before[i])
            placed(camp, after[i], i);
    // The order keeps no gaps: a heir below an empty rank moves up, paying the move as a removal and a new
    // placement.
    struct Move {
        int id, from, to;
    };
    // The number of moves so far gives the closed-up rank. With before {11, 12, 0, 0} and after
    // {11, 0, 12, 0}, general 12 first loses 70 and gains 40, then moves from 2 to 1, losing 40
    // and gaining 70, so his net change is 0.
    std::vector<Move> moves;
    for (int i = 0; i < kHeirSlots; ++i)
        if (after[i] != 0)
            moves.push_back({after[i], i, static_cast<int>(moves.size())});
    for (int i = 0; i < kHeirSlots; ++i)
        camp->inheritorder[i] = 0;
    for (const Move& m : moves)
        camp->inheritorder[m.to] = m.id;
    for (const Move& m : moves)
        if (m.to < m.from) {
            removed(camp, m.id, m.from);
            placed(camp, m.id, m.to);
        }
    camp->inheritorder[kHeirSlots] = 0;
    records::noteChanged();
}

std::vector<TOfficerMoved> moveOfficers(const TOfficerMoveOrder& order)
{
    std::vector<TOfficerMoved> sent;
    CCity* destination = order.destination;
    if (destination == nullptr)
        return sent;
    for (CGeneral* officer : order.officers) {
        CCity* from = officer ? officer->getCity() : nullptr;
        if (from == nullptr)
            continue;
        const int subcamp = from->subcampid;
        // A post of a further sub-camp is held from its cities; the camp's own posts go wherever he goes.
        if (subcamp != destination->subcampid && subcamp != kMainSubcamp)
            if (CCamp* camp = officer->getCamp())
                if (CSubcamp* record = camp->findSubcamp(subcamp))
                    for (int post = 1; post <= 3; ++post)
                        if (record->getSubcampOfficer(post) == officer)
                            camp->clearSubcampPost(subcamp, post);
        // Calling work off may still leave him busy, so the idle test comes after it; work he is
        // away on is not cancelled.
        if (!officer->isAwayOnWork())
            officer->getWork()->cancel();
        if (!officer->isIdle())
            continue;
        officer->startGoToCityWork(destination);
        sent.push_back({officer, from});
    }
    if (!sent.empty())
        records::noteChanged();
    return sent;
}

void setTeachers(const TTeachersOrder& order)
{
    if (order.camp == nullptr)
        return;
    const std::size_t slots = std::min<std::size_t>(order.teachers.size(), CCamp::kTeacherSlots);
    for (std::size_t n = 0; n < slots; ++n)
        order.camp->setTeacher(static_cast<int>(n), order.teachers[n]);
    records::noteChanged();
}

bool teachLesson(const TLessonOrder& order)
{
    if (order.camp == nullptr || order.student == nullptr || order.camp->getStrengthenSize() <= 0)
        return false;
    // A skill number of 0 or more wins over the ability, so 0 is a real skill and only negative
    // numbers mean none. With neither, false is returned before a strengthening is spent.
    if (order.skill >= 0)
        order.student->addSkillExp(order.skill, order.experience);
    else if (order.ability >= 0)
        order.student->addAbilityExp(order.ability, order.experience);
    else
        return false;
    order.camp->setStrengthenSize(order.camp->getStrengthenSize() - 1);
    records::noteChanged();
    return true;
}

void renameGeneral(CGeneral* general, const std::string& name)
{
    if (general == nullptr)
        return;
    general->strname = name;
    records::noteChanged();
}

bool makeBond(const TBondOrder& order)
{
    const std::vector<TBonded>& in = order.generals;
    const std::size_t wanted = order.kind == BondKind::kSwornBrothers ? 3 : 2;
    if (order.camp == nullptr || in.size() != wanted ||
        std::any_of(in.begin(), in.end(), [](const TBonded& b) { return b.general == nullptr; }))
        return false;
    order.camp->removeItemById(order.giftId, 1);
    if (order.kind == BondKind::kSwornBrothers)
        makeSwornBrothers(in[0].general, in[1].general, in[2].general);
    else
        marryGenerals(in[0].general, in[1].general);
    // Gains are added straight into the ability array, so g.ability must be a valid index; two
    // gains for one ability add up.
    for (const TBonded& bonded : in)
        for (const TBondGain& g : bonded.gains)
            bonded.general->ability[g.ability] += g.gain;
    records::noteChanged();
    return true;
}

void seatHall(const std::vector<CGeneral*>& seats)
{
    auto& hall = CGeneralManager::getInstance()->getLfgGenerals();
    // Seats beyond the hall's size are ignored, and hall places beyond the list keep their
    // generals.
    for (std::size_t n = 0; n < seats.size() && n < hall.size(); ++n) {
        CGeneral* seated = seats[n];
        if (seated != nullptr) {
            // The replaced general's sign is cleared before the new one is set: if the same
            // general keeps the seat, the other order would leave him with 0.
            if (hall[n] != nullptr)
                hall[n]->setAnimalSign(0);
            seated->setAnimalSign(static_cast<int>(n) + 1);
        }
        hall[n] = seated;
    }
    records::noteChanged();
}

} // namespace orders
