#include "world/CCamp.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCity.h"
#include "world/ProduceAttributes.h"
#include "world/StoreItemLinks.h"
#include "world/TechnologyTable.h"

#include <algorithm>

namespace {

constexpr int kExtraSlotClass = 11;
constexpr int kNotEquipment = 7;
constexpr int kProduceReportText = 8746;

// The item each produce attribute 179..193 yields.
constexpr int kProduceItems[kProduceAttributeCount] = {524, 529, 522, 525, 530, 521, 528, 527,
                                                       532, 526, 531, 520, 534, 523, 533};

const TTechnology* techRow(int index)
{
    return CTechnologyTable::getInstance()->find(index);
}

} // namespace

void CCamp::addItemById(int itemId, int n)
{
    if (CGameItem* item = storeItemLinks().findItem(itemId))
        addItem(item, n);
}

void CCamp::addItem(CGameItem* item, int n)
{
    if (!item)
        return;
    IStoreItemLinks& links = storeItemLinks();
    for (CampItemEntry& line : items) {
        links.setOwnerCamp(line.item, this);
        links.setOwner(line.item, nullptr);
        if (line.item != item)
            continue;
        if (!links.isUnique(item))
            line.count = links.itemId(item) >= CGameItemManager::kCreatedIdBase
                             ? 1
                             : heldCount(static_cast<long long>(line.count) + n);
        return;
    }
    items.push_back({item, heldCount(n)});
    if (links.isUnique(item)) {
        links.setOwnerCamp(item, this);
        links.setOwner(item, nullptr);
    }
}

void CCamp::takeOverItem(CGameItem* item)
{
    if (!item)
        return;
    IStoreItemLinks& links = storeItemLinks();
    if (links.isUnique(item)) {
        CCamp* before = links.ownerCamp(item);
        if (before && before != this && isValid(before))
            before->removeItemById(links.itemId(item), 1);
        links.releaseFromHolder(item);
    }
    addItem(item, 1);
}

void CCamp::claimStoredItems()
{
    IStoreItemLinks& links = storeItemLinks();
    for (CampItemEntry& line : items) {
        links.setOwnerCamp(line.item, this);
        links.setOwner(line.item, nullptr);
    }
}

void CCamp::removeItemById(int itemId, int n)
{
    IStoreItemLinks& links = storeItemLinks();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (links.itemId(it->item) != itemId)
            continue;
        if (links.isUnique(it->item))
            links.setOwnerCamp(it->item, nullptr);
        else if (n < it->count) {
            it->count -= n;
            return;
        }
        items.erase(it);
        return;
    }
}

void CCamp::giveItemToGeneral(CGameItem* item, CGeneral* general, int flag)
{
    IStoreItemLinks& links = storeItemLinks();
    auto it = std::find_if(items.begin(), items.end(), [item](const CampItemEntry& line) { return line.item == item; });
    if (!item || it == items.end())
        return;
    if (links.isUnique(item) || it->count < 2)
        items.erase(it);
    else
        --it->count;
    if (links.itemClass(item) == kExtraSlotClass)
        links.receiveExtraItem(general, item);
    else
        links.receiveItem(general, item, flag != 0);
}

CGameItem* CCamp::findStoreItemForSlot(int slot, const CGeneral* general) const
{
    IStoreItemLinks& links = storeItemLinks();
    for (const CampItemEntry& line : items) {
        if (line.count <= 0 || links.itemClass(line.item) == kExtraSlotClass)
            continue;
        if (slot == 0) {
            if (general && weaponKind(links.itemType(line.item)) == weaponKind(general->itemmainweapontype))
                return line.item;
        } else if (links.equipSlot(line.item) == slot) {
            return line.item;
        }
    }
    return nullptr;
}

void CCamp::equipOfficers()
{
    IStoreItemLinks& links = storeItemLinks();
    std::vector<CGeneral*> candidates;
    appendOfficers(candidates);
    std::erase_if(candidates, [](const CGeneral* g) { return !g || g->getLoyalty() > 100 || g->score <= 0; });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CGeneral* a, const CGeneral* b) { return a->score > b->score; });
    std::stable_sort(items.begin(), items.end(), [&links](const CampItemEntry& a, const CampItemEntry& b) {
        return links.level(a.item) > links.level(b.item);
    });
    for (CGeneral* general : candidates) {
        if (items.empty())
            break;
        for (int slot = 0; slot < CGeneral::kEquipSlots; ++slot) {
            CGameItem* stored = findStoreItemForSlot(slot, general);
            if (!stored)
                continue;
            const CGameItem* worn = general->getEquippedItem(slot);
            if (!worn || links.level(worn) <= links.level(stored))
                giveItemToGeneral(stored, general, 1);
        }
        for (const CampItemEntry& line : items) {
            if (line.count > 0 && links.equipSlot(line.item) == kNotEquipment &&
                links.itemClass(line.item) != kExtraSlotClass) {
                giveItemToGeneral(line.item, general, 1);
                break;
            }
        }
    }
}

void CCamp::grantSpecialProduce()
{
    const bool player = isPlayerCamp();
    int totals[kProduceAttributeCount] = {};
    for (CCity* city : citys) {
        if (!city)
            continue;
        for (int i = 0; i < kProduceAttributeCount; ++i) {
            const int attribute = kFirstProduceAttribute + i;
            const int grade = city->hasSpecialAttribute(attribute) ? city->getSpecialAttributeGrade(attribute) : 0;
            if (grade <= 0)
                continue;
            if (!player) {
                totals[i] += grade;
                continue;
            }
            // The player gets each city's produce once, when the attribute first counts.
            auto flag = city->specialAttributeFlags.find(attribute);
            if (flag != city->specialAttributeFlags.end() && flag->second == 0) {
                totals[i] += grade;
                flag->second = 1;
            }
        }
    }
    IStoreItemLinks& links = storeItemLinks();
    for (int i = 0; i < kProduceAttributeCount; ++i) {
        if (totals[i] == 0)
            continue;
        const int added = player ? std::max(totals[i], 0) : totals[i] - extitem[i];
        if (added <= 0)
            continue;
        extitem[i] += added;
        CGameItem* item = links.findItem(kProduceItems[i]);
        addItem(item, added);
        if (player) {
            char name[256], line[kFormatBufferSize];
            links.itemName(item, name, sizeof name);
            formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kProduceReportText), added, name);
            CReportLog::getInstance()->addReport(nullptr, 3, line, false);
        }
    }
}

void CCamp::researchTech(int index)
{
    if (index >= 0 && index < kTechCount)
        techs[index] = 1;
}

int CCamp::collectResearchableTechs(std::vector<int>& list) const
{
    const auto researched = [this](int index) { return index >= 0 && index < kTechCount && techs[index] != 0; };
    for (int index = 0; index < kTechCount; ++index) {
        const TTechnology* row = techRow(index);
        if (researched(index) || !row || row->NoOpen == 0)
            continue;
        if (researched(row->Parent0) && researched(row->Parent1))
            list.push_back(index);
    }
    return static_cast<int>(list.size());
}

float CCamp::getTechPlus(int type) const
{
    static_assert(kTechCount == CTechnologyTable::kMaxId + 1, "a camp marks each technology the table may hold");
    float sum = 0;
    // By rising id, as the sum over every researched technology adds them.
    for (const TTechnology* row : CTechnologyTable::getInstance()->withPlusType(type))
        if (techs[row->ID])
            sum += row->PlusValue;
    return sum;
}
