// Loyalty, prestige, notoriety, office, health, posts, names and voice of a general.
#include "general/CGeneral.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/CPortraitManager.h"
#include "general/CSpecialAttributeManager.h"
#include "general/GeneralLinks.h"
#include "platform/CPlatformSdk.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr int kPrestigeMilestone = 100000;
constexpr int kOfficeLevelRelationStep = 8;
// Indexed by soundtype, so the order is part of the data: 0 is "mn" and 5 is "nw".
constexpr const char* kVoiceFolders[] = {"mn", "zn", "nwu", "mj", "nvw", "nw"};
// Child portraits by age group (0..2, 3..8, 9..15): son, daughter.
constexpr int kChildPortraits[3][2] = {{4001, 4002}, {4003, 4004}, {4005, 4006}};

struct AttributeSums {
    int prestige = 0;
    int notoriety = 0;
};

// Adds up what the active special attributes give. Prestige and notoriety are stored without these
// bonuses, so the methods that take or return a total use this to convert.
AttributeSums attributeSums(const CGeneral& g)
{
    const TGeneralSpecialAttribute* active[CGeneral::kSpecialAttrSlots];
    int n = g.collectActiveSpecialAttributes(active);
    AttributeSums sums;
    for (int k = 0; k < n; ++k) {
        sums.prestige += active[k]->PRESTIGE;
        sums.notoriety += active[k]->Notoriety;
    }
    return sums;
}

int clampLoyalty(int value)
{
    return std::clamp(value, 0, 100);
}

// In 64 bits: a stage's or a save's number at its top plus a gain cannot wrap.
int fameSum(long long value, long long delta, long long low = 0)
{
    return static_cast<int>(std::clamp<long long>(value + delta, low, CGeneral::kFameLimit));
}

} // namespace

// The check looks at the stored prestige after the change: exactly 100000 reports nothing, 100001
// does, and so does each later call that leaves him above it.
void CGeneral::addPrestige(int delta)
{
    prestige = fameSum(prestige, delta);
    if (prestige > kPrestigeMilestone && isCampLeader() && isInPlayerCamp())
        CPlatformSdk::getInstance()->reportMilestone(CPlatformSdk::kPrestigeMilestone);
}

// Stores the total less the attribute bonus: a total of 500 with a bonus of 120 stores 380. If the
// bonus is larger than the wanted total, 0 is stored and the total stays at the bonus.
void CGeneral::setTotalPrestige(int value)
{
    prestige = fameSum(value, -static_cast<long long>(attributeSums(*this).prestige));
}

int CGeneral::getTotalNotoriety() const
{
    return notoriety + attributeSums(*this).notoriety;
}

// Keeps the total from falling below zero, not the stored part. With 10 stored, a bonus of 20 and
// a delta of -50 the total would be -20, so -20 is stored and the total reads 0.
void CGeneral::adjustNotoriety(int delta)
{
    const long long bonus = attributeSums(*this).notoriety;
    if (static_cast<long long>(notoriety) + delta + bonus <= 0)
        notoriety = fameSum(-bonus, 0, -CGeneral::kFameLimit);
    else
        notoriety = fameSum(notoriety, delta, -CGeneral::kFameLimit);
}

// The stored part may go negative: a total of 5 with a bonus of 20 stores -15, and
// getTotalNotoriety gives 5 again.
void CGeneral::setTotalNotoriety(int value)
{
    notoriety = fameSum(value, -static_cast<long long>(attributeSums(*this).notoriety));
}

// Takes back the old office's loyalty before the pointer changes, then adds the new one's; null
// means no office. From 95, leaving an office worth 10 and taking one worth 20 gives 85, then 105
// clamped to 100.
void CGeneral::setOfficial(COfficial* office)
{
    int before = 0;
    if (official) {
        loyalty = clampLoyalty(loyalty - official->Loyalty);
        before = std::max(official->Level, 0);
    }
    official = office;
    int after = 0;
    if (official) {
        loyalty = clampLoyalty(loyalty + official->Loyalty);
        after = std::max(official->Level, 0);
    }
    // Rising from level 1 to 3 adds 8 * 2 = 16 to the relation with the leader, and falling back
    // takes 16 away. Negative levels count as 0, like having no office. The leader is left out, as
    // the relation would be with himself.
    if (before != after && generalLinks().isValidCamp(camp) && !isCampLeader())
        addRelationWithLeader(kOfficeLevelRelationStep * (after - before));
}

bool CGeneral::isSystemUnit() const
{
    return id >= kFirstSystemId;
}

// 0 means no subcamp, which covers a general without a valid camp or without a city;
// holdsSubcampPost depends on that.
int CGeneral::getCitySubcampId() const
{
    return generalLinks().isValidCamp(camp) && city ? generalLinks().subcampOf(city) : 0;
}

// Posts 0 to 3 ask for that one post, -1 asks whether he holds at least one of the four, and other
// numbers give false.
bool CGeneral::holdsSubcampPost(int post) const
{
    int subcampId = getCitySubcampId();
    if (subcampId == 0)
        return false;
    CGeneral* holders[4] = {};
    for (int n = 0; n < 4; ++n)
        holders[n] = generalLinks().subcampPostHolder(camp, subcampId, n);
    if (post >= 0 && post < 4)
        return holders[post] == this;
    return post == -1 && std::find(std::begin(holders), std::end(holders), this) != std::end(holders);
}

// The stored names serve as text keys, so both parts are looked up before they are joined. The
// text is written into the caller's buffer.
const char* CGeneral::getFullName(char* buffer, std::size_t size) const
{
    CLanguageManager* texts = CLanguageManager::getInstance();
    const std::string joined =
        joinPersonName(texts->getTextForKey(strsurname.c_str()), texts->getTextForKey(strname.c_str()));
    return formatText(buffer, size, "%s", joined.c_str());
}

char* CGeneral::getSurnameChar(char* buffer, std::size_t size) const
{
    return CLanguageManager::firstCharacter(CLanguageManager::getInstance()->getTextForKey(strsurname.c_str()), buffer,
                                            size);
}

std::string CGeneral::getSurnameInitial() const
{
    return firstCharacterOfText(strsurname.c_str());
}

// Goes through UTF-16 because a Chinese character takes three bytes in UTF-8 but one unit there,
// so taking the first unit doesn't split it. A null key is treated as an empty one.
std::string firstCharacterOfText(const char* key)
{
    std::u16string units = utf8ToUtf16(CLanguageManager::getInstance()->getTextForKey(key ? key : ""));
    return units.empty() ? std::string() : utf16ToUtf8(units.substr(0, 1));
}

// Generic child portraits are used for ages 0 to 15 when asked for: a son of 8 gets 4003, a
// daughter of 9 gets 4006. From 16 on, or with a negative age, his own icon is used. Generals
// below kFirstCreatedId whose state lies between kFree and kDead keep their icon at any age.
int CGeneral::getPortraitId(bool generic) const
{
    if (!generic || (id < kFirstCreatedId && personalstate >= kFree && personalstate <= kDead))
        return icon;
    int age = getAge();
    int group = age < 0 ? -1 : age <= 2 ? 0 : age <= 8 ? 1 : age <= 15 ? 2 : -1;
    return group < 0 ? icon : kChildPortraits[group][sex == 0 ? 1 : 0];
}

cocos2d::Texture2D* CGeneral::getPortraitTexture() const
{
    CPortraitManager* manager = CPortraitManager::getInstance();
    return manager ? manager->getPortraitTexture(icon) : nullptr;
}

// Voice type 2 with n = 5 plays "sound/generalsound/nwu/5.ogg". A type outside the folder table
// plays nothing, which also keeps the index inside it.
void CGeneral::playVoice(int n) const
{
    if (soundtype < 0 || soundtype >= static_cast<int>(std::size(kVoiceFolders)))
        return;
    char path[64];
    formatText(path, sizeof path, "sound/generalsound/%s/%d.ogg", kVoiceFolders[soundtype], n);
    SoundManager::getInstance()->playSpeech(path, false, nullptr);
}
