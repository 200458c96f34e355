#pragma once

#include <utility>
#include <vector>

class CCamp;

// What the campaign's edit pages change while editing is allowed: a camp's relations with another camp and
// its technologies. Every stored edit marks the campaign as edited, which turns achievements off.
namespace orders {

// The alliance state a relation edit asks for; kKeep leaves the months as they are.
enum class AllianceChoice { kKeep, kNeutral, kHostile, kAllied };

// A declared hostility runs this many months, as an attack declares it.
constexpr int kEditedHostileMonths = -3;
// An alliance the page sets runs at least a month and no longer than a month counter keeps elsewhere.
constexpr int kEditedAllianceMonthsMax = 99999;

struct TRelationEditOrder {
    CCamp* camp = nullptr;
    CCamp* other = nullptr;
    // Kept within -100..100, as the relation records keep it.
    int value = 0;
    AllianceChoice alliance = AllianceChoice::kKeep;
    // For kAllied: kept within 1..kEditedAllianceMonthsMax.
    int months = 1;
};

// Sets the pair's relation value and alliance months; nothing without both camps or for a camp with itself.
void editCampRelation(const TRelationEditOrder& order);

// The relation slider's and the months slider's edits, which act at once.
void setEditedRelationValue(CCamp* camp, CCamp* other, int value);
void setEditedAllianceMonths(CCamp* camp, CCamp* other, int months);

// One pair's relation as it stands, by the camps' ids.
struct TCampRelationRecord {
    int campA = 0;
    int campB = 0;
    int value = 0;
    int months = 0;
};

// The pairs of the camp with every other camp in play, in the camp manager's order.
std::vector<TCampRelationRecord> currentCampRelations(const CCamp* camp);
// Sets every pair back; pairs whose camps are no longer in play are skipped.
void restoreCampRelations(const std::vector<TCampRelationRecord>& records);

struct TTechnologyEditOrder {
    CCamp* camp = nullptr;
    // Technology index and whether the camp owns it; only these are written, and indexes outside 1..81 are
    // skipped (0 holds the table's defaults).
    std::vector<std::pair<int, bool>> technologies;
};

// Writes the listed technologies and marks the campaign as edited, also when none changed (the page's save
// stores its relation edits too).
void saveCampEdits(const TTechnologyEditOrder& order);

// The mark of a stored edit: achievements stay off for the campaign.
void markCampaignEdited();

} // namespace orders
