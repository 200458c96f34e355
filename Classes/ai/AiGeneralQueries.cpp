/*
 * Reads generals into flat records for the AI, offers small null-tolerant operations on them, and
 * ranks lists of generals by a numeric code. Both record readers go through one helper that clears
 * the record and fills abilities and skills; the full reader then adds the rest. Ranking turns
 * each general into an entry with one value, sorts the entries and writes the generals back. The
 * entry buffer is kept between calls, so the ranking relies on only one running at a time.
 */
#include "ai/AiGeneralQueries.h"

#include "common/DebugLog.h"
#include "game/CityFormulas.h"
#include "world/ArmyTypeItems.h"
#include "general/RelationRules.h"
#include "general/CGeneral.h"
#include "general/EffectiveFigures.h"
#include "general/CGeneralManager.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kFirstSkillCode = 30;
constexpr int kLeadersFirstCode = 55;
constexpr int kCommandCode = 56;

bool leadsFirst(const CGeneral* g)
{
    return g->isCampLeader() || g->holdsSubcampPost(0);
}

// The class abilities, the only ones a fight exchange reads: 0, 1, 2 and 8, 10, 11.
constexpr int kFightAbilities[] = {0, 1, 2, 8, 10, 11};
// Built from kAbilities at compile time, so the full list follows the count by itself.
constexpr auto kAllAbilities = [] {
    std::array<int, GeneralInfo::kAbilities> all{};
    for (int k = 0; k < GeneralInfo::kAbilities; ++k)
        all[static_cast<std::size_t>(k)] = k;
    return all;
}();

// The abilities parameter decides which ability values are read; those not listed keep the cleared
// value. With a null general or record nothing is written.
GeneralInfo* readGeneral(CGeneral* general, GeneralInfo* out, std::span<const int> abilities)
{
    // The record and the general must agree on both counts, because the record's arrays are
    // indexed by the general's ability and skill numbers.
    static_assert(GeneralInfo::kAbilities == CGeneral::kAbilityCount && GeneralInfo::kSkills == CGeneral::kSkillCount);
    if (!general || !out)
        return nullptr;
    *out = GeneralInfo{};
    out->general = general;
    out->id = general->getId();
    readEffectiveAbilities(*general, abilities, out->abilities);
    readSkillLevels(*general, out->skills);
    return out;
}

} // namespace

GeneralInfo* aiGetGeneralFightInfo(CGeneral* general, GeneralInfo* out)
{
    return readGeneral(general, out, kFightAbilities);
}

GeneralInfo* aiGetGeneralInfo(CGeneral* general, GeneralInfo* out)
{
    // This also serves as the null check for both pointers, which are used freely below.
    if (!readGeneral(general, out, kAllAbilities))
        return nullptr;
    general->getFullName(out->name, sizeof out->name);
    // Ends the name inside the buffer even if it fills all of it.
    out->name[sizeof out->name - 1] = '\0';
    out->personality[0] = general->individuality[0];
    out->personality[1] = general->individuality[1];
    out->personality[2] = general->compatibility;
    out->camp = general->getCamp();
    out->city = general->getCity();
    out->maxSoldiers = general->getMaxSoldiers();
    out->conscriptCapacity = getConscriptCapacity(general);
    out->score = general->score;
    out->officialType = general->officialtype;
    out->loyalty = general->getLoyalty();
    out->prestige = general->getTotalPrestige();
    out->notoriety = general->getTotalNotoriety();
    for (int k = 0; k < 3; ++k)
        out->commandRatings[k] = general->getAiAbilityWeight(k);
    out->isCampLeader = general->isCampLeader() ? 1 : 0;
    for (int post = 0; post < 4; ++post)
        out->subcampPosts[post] = general->holdsSubcampPost(post) ? 1 : 0;
    out->subcampId = general->getCitySubcampId();
    return out;
}

int aiConscriptCapacity(const CGeneral* general)
{
    return getConscriptCapacity(general);
}

GeneralInfo* aiGetGeneralInfoById(int id, GeneralInfo* out)
{
    return aiGetGeneralInfo(CGeneralManager::getInstance()->getGeneral(id), out);
}

// This and the following aptitude readers ask the general himself through the record's pointer.
// The answer is therefore his present value, not one from the time the record was filled.
int aiMilitaryAptitude(const GeneralInfo* info)
{
    return info && info->general ? info->general->getMilitaryAptitude() : 0;
}

int aiMartialAptitude(const GeneralInfo* info)
{
    return info && info->general ? info->general->getMartialAptitude() : 0;
}

int aiStrategyAptitude(const GeneralInfo* info)
{
    return info && info->general ? info->general->getStrategyAptitude() : 0;
}

int aiAdministrationAptitude(const GeneralInfo* info)
{
    return info && info->general ? info->general->getAdministrationAptitude() : 0;
}

int aiDiplomacyAptitude(const GeneralInfo* info)
{
    return info && info->general ? info->general->getDiplomacyAptitude() : 0;
}

int aiRecruitAptitude(const GeneralInfo* info)
{
    return info && info->general ? info->general->getRecruitAptitude() : 0;
}

// Only the first general's relation toward the second is changed by this call; a mutual change
// needs a second call with the two swapped.
void aiAddRelation(const GeneralInfo* from, const GeneralInfo* toward, int delta)
{
    if (from && toward && from->general && toward->general)
        from->general->addRelationWith(toward->general, delta);
}

int aiRelationLevel(const CGeneral* general, const CGeneral* other)
{
    return general && other ? getRelationLevel(general, other) : 0;
}

int aiCanLeadArmyType(CGeneral* general, int armyType, int flag)
{
    return general && hasArmyTypeItem(general, armyType, flag != 0) ? 1 : 0;
}

CWork* aiGetGeneralWork(CGeneral* general)
{
    return general ? general->getWork() : nullptr;
}

void aiAddSkillExp(CGeneral* general, int skill, int amount)
{
    // A skill number out of range is ignored without a message.
    if (general && skill >= 0 && skill < GeneralInfo::kSkills)
        general->addSkillExp(skill, amount);
}

// The general must not be null; the ranking drops null entries before it calls this. A code that
// matches nothing gives 0.
int aiRankValue(const CGeneral* g, int code)
{
    if (code >= 0 && code < kFirstSkillCode)
        return g->getAbility(code);
    // This range is tested before the switch, so it must end below 49. With more than 19 skills,
    // code 49 would be read as a skill level.
    if (code >= kFirstSkillCode && code < kFirstSkillCode + GeneralInfo::kSkills)
        return g->getSkillLevel(code - kFirstSkillCode);
    switch (code) {
    case 49:
    case kLeadersFirstCode:
        return g->getMilitaryAptitude();
    case 50:
        return g->getMartialAptitude();
    case 51:
    case 54: // the same criterion under a second code
        return g->getStrategyAptitude();
    case 52:
        return g->getAdministrationAptitude();
    case 53:
        return g->getDiplomacyAptitude();
    case kCommandCode: {
        // Each of the three weights is cut to a whole number before the comparison, so 71.9 counts
        // as 71.
        int best = static_cast<int>(g->getAiAbilityWeight(0));
        for (int kind = 1; kind < 3; ++kind)
            best = std::max(best, static_cast<int>(g->getAiAbilityWeight(kind)));
        return best;
    }
    default:
        return 0;
    }
}

// Null generals are dropped, so the output can be shorter than the input. The input is fully read
// before the output is cleared, so both may be the same vector.
bool aiRankGenerals(const std::vector<CGeneral*>& input, int code, std::vector<CGeneral*>& output)
{
    if (code < 0 || code >= kRankCodeCount) {
        debugLog("error!!");
        return false;
    }
    struct Entry {
        CGeneral* general;
        int value;
        bool first;
    };
    // Ranked many times a month: the entries keep their room from one ranking to the next.
    static std::vector<Entry> entries;
    entries.clear();
    entries.reserve(input.size());
    for (CGeneral* g : input) {
        if (!g)
            continue;
        // The flag can be set only for code 55; for all other codes the order rests on the value
        // alone.
        entries.push_back({g, aiRankValue(g, code), code == kLeadersFirstCode && leadsFirst(g)});
    }
    // A stable order: equal values keep their input order, so a seeded game ranks the same in every build.
    auto before = [](const Entry& a, const Entry& b) {
        // Flagged generals come before the rest, and among themselves they run from lowest to
        // highest, while the others run from highest to lowest. Under code 55, leaders with 80 and
        // 60 and others with 50 and 90 come out as 60, 80, 90, 50.
        if (a.first != b.first)
            return a.first;
        return a.first ? a.value < b.value : a.value > b.value;
    };
    // A city's few generals are ranked many times a month: sorted in place, the same stable order without the
    // merge buffer.
    constexpr std::size_t kInPlace = 32;
    if (entries.size() <= kInPlace) {
        for (std::size_t i = 1; i < entries.size(); ++i) {
            const Entry moving = entries[i];
            std::size_t j = i;
            // The shift stops at an equal entry, because before is false for equals, and that
            // keeps the sort stable. A loosened comparison would swap generals of equal value.
            for (; j > 0 && before(moving, entries[j - 1]); --j)
                entries[j] = entries[j - 1];
            entries[j] = moving;
        }
    } else {
        std::stable_sort(entries.begin(), entries.end(), before);
    }
    output.clear();
    output.reserve(entries.size());
    for (const Entry& e : entries)
        output.push_back(e.general);
    return true;
}
