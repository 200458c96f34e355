/*
 * Pays generals for finished work from a table with one row per work type, and draws the random
 * amounts of officers' training and presents. A loader fills the rows first; both award functions
 * then look up the row by work type and do nothing when the general or the row is missing. Ability
 * experience goes straight to the general, while exploit and prestige may wait on his city. The
 * random helpers use the game generator, so the number and order of their draws affect later
 * results.
 */
#include "game/WorkAwards.h"

#include "common/ConfigTable.h"
#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

// Row position is the key find() uses; TaskID is stored but not consulted, so the text's row order
// must follow the work types.
void fillRows(const CConfigTable& table, std::vector<AffairExpRow>& rows)
{
    rows.clear();
    for (int n = 0; n < table.rowCount(); ++n) {
        const CConfigRow r = table.row(n);
        AffairExpRow row;
        row.TaskID = r.getInt("TaskID");
        row.Attribute0 = r.getInt("Attribute0");
        row.Attribute0Ratio = r.getFloat("Attribute0Ratio");
        row.Attribute1 = r.getInt("Attribute1");
        row.Attribute1Ratio = r.getFloat("Attribute1Ratio");
        row.Exploit = r.getFloat("Exploit");
        row.Prestige = r.getFloat("Prestige");
        rows.push_back(row);
    }
}

// Pays the ratios as plain amounts, cut to whole numbers and untouched by the award factor; a
// negative ability index is skipped.
void payRowAbilities(CGeneral* general, const AffairExpRow& row)
{
    if (row.Attribute0 >= 0)
        general->addAbilityExp(row.Attribute0, static_cast<int>(row.Attribute0Ratio));
    if (row.Attribute1 >= 0)
        general->addAbilityExp(row.Attribute1, static_cast<int>(row.Attribute1Ratio));
}

// Truncates toward zero: factor 0.5 on 15 gives 7.
int scaled(float factor, float value)
{
    return static_cast<int>(factor * value);
}

bool queuedOnCity(unsigned int workType)
{
    return workType <= 5 || workType == 16;
}

// Null without a player camp or capital; awardAffairExp then treats every city as away from the
// capital.
const CCity* playerCapital()
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player ? player->getCapital() : nullptr;
}

} // namespace

CAffairExpTable* CAffairExpTable::getInstance()
{
    static CAffairExpTable table;
    return &table;
}

void CAffairExpTable::load()
{
    fillRows(CConfigTable::load(kPath), m_rows);
}

bool CAffairExpTable::loadFromText(std::string_view text)
{
    CConfigTable table;
    const bool ok = table.parse(text);
    fillRows(table, m_rows);
    return ok;
}

// The type is unsigned, so a negative one wraps to a huge index and finds no row.
const AffairExpRow* CAffairExpTable::find(unsigned int workType) const
{
    return workType < m_rows.size() ? &m_rows[workType] : nullptr;
}

void awardAffairExp(unsigned int workType, CGeneral* general, float factor)
{
    const AffairExpRow* row = CAffairExpTable::getInstance()->find(workType);
    if (!general || !row)
        return;
    payRowAbilities(general, *row);
    CCity* city = general->getCity();
    const int exploit = scaled(factor, row->Exploit);
    const int prestige = scaled(factor, row->Prestige);
    // The queued pair names no general; only the two amounts wait on the city. Ability experience
    // has already been paid above.
    if (city && city != playerCapital() && queuedOnCity(workType)) {
        city->pooledRewards.emplace_back(exploit, prestige);
        return;
    }
    general->addExp(exploit);
    general->addPrestige(prestige);
}

void awardAffairExpWithAbilities(unsigned int workType, CGeneral* general, int ability0, int ability1, float factor)
{
    const AffairExpRow* row = CAffairExpTable::getInstance()->find(workType);
    if (!general || !row)
        return;
    // Only type 16 trains the abilities passed in, and ability0 must be valid because only
    // ability1 is tested.
    if (workType == 16) {
        general->addAbilityExp(ability0, scaled(factor, row->Attribute0Ratio));
        if (ability1 >= 0)
            general->addAbilityExp(ability1, scaled(factor, row->Attribute1Ratio));
    } else {
        payRowAbilities(general, *row);
    }
    general->addExp(scaled(factor, row->Exploit));
    general->addPrestige(scaled(factor, row->Prestige));
}

void distributeAbilityExp(CGeneral* general, std::vector<int>& trained)
{
    static const std::vector<int> kGroups[6] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 17},
        {8, 9, 10, 11, 12},
        {13, 14, 1, 15, 17, 26},
        {7, 18, 19, 20, 21, 22, 23},
        {17, 26, 27, 28, 29},
        {24, 25, 26, 28, 29},
    };
    trained.clear();
    if (!general)
        return;
    // A copy, since the shuffle reorders it and the shared groups must stay intact. The smallest
    // group has five entries, just enough for the loop below.
    std::vector<int> group = kGroups[randomBelow(6)];
    // The order decides which abilities get the larger shares, so it is a game draw.
    shuffleWithGameRandom(group.data(), static_cast<int>(group.size()));
    int pool = 10000;
    for (int j = 0; j < 5; ++j) {
        // Each draw is taken from what is left and the fifth share takes the rest, so the sum
        // stays 10000: 6000, 1000, 2500 and 400 leave 100.
        const int amount = j < 4 ? randomBelow(pool) : pool;
        general->addAbilityExp(group[j], amount);
        trained.push_back(group[j]);
        pool -= amount;
    }
}

// Ability 57 gives q = 5 and a draw from 1 to 5; below 20, or without a general, the result is 1
// and no draw is used.
int presentAmountByAbility(int abilityIndex, const CGeneral* general)
{
    const int q = general ? static_cast<int>(static_cast<float>(general->getAbility(abilityIndex)) / 10.0f) : 0;
    return q < 2 ? 1 : randomRange(1, q);
}

// With a = 100 the middle factor is 1, so b = 50 yields roughly 40 to 60; a = 0 leaves a fifth of
// b before the random spread.
int presentAmountScaled(int a, int b)
{
    return static_cast<int>(randomFloatRange(0.8f, 1.2f) * (static_cast<float>(a) / 125.0f + 0.2f) *
                            static_cast<float>(b));
}
