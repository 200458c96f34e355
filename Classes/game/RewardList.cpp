/*
 * Hands out the entries of a reward list to a city, a general and the leader of the city's camp,
 * and writes a report of them into the caller's buffer. applyRewardList settles who receives what,
 * applyEntry carries out one entry and returns its line, and CodeListWriter collects the lines
 * between an opening and a closing tag. Effects and report are separate: a missing or full buffer
 * loses lines, not rewards.
 */
#include "game/RewardList.h"

#include "game/works/AwayText.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "world/SettingFactor.h"
#include "game/works/AwayServices.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using awaytext::fullName;
using awaytext::text;

constexpr const char* kOpen = "<codelist>";
constexpr const char* kClose = "</codelist>";
// The abilities of the experience keys 8..14.
constexpr int kExpAbility[7] = {8, 18, 19, 20, 22, 21, 23};

// Appends whole pieces while they fit with the closing tag still behind them.
class CodeListWriter {
public:
    // A null buffer is allowed: the first append marks the writer full and nothing is written.
    CodeListWriter(char* out, std::size_t size) : m_out(out), m_size(size)
    {
        if (m_out && m_size > 0)
            m_out[0] = '\0';
        append(kOpen);
    }
    void append(const std::string& piece) { append(piece.c_str()); }
    void append(const char* piece)
    {
        const std::size_t n = std::strlen(piece);
        // Reserves room for the closing tag and the terminator: a buffer of 64 takes 52
        // characters, opening tag included. m_full stays set, so a short later line cannot slip in
        // after a longer one was dropped.
        if (!m_out || m_full || m_length + n + std::strlen(kClose) + 1 > m_size) {
            m_full = true;
            return;
        }
        // The extra byte copies the terminator, so the buffer is a complete string after every
        // piece.
        std::memcpy(m_out + m_length, piece, n + 1);
        m_length += n;
    }
    void close()
    {
        if (m_out && m_length + std::strlen(kClose) + 1 <= m_size)
            std::memcpy(m_out + m_length, kClose, std::strlen(kClose) + 1);
    }

private:
    char* m_out;
    std::size_t m_size;
    std::size_t m_length = 0;
    bool m_full = false;
};

std::string numberLine(int textId, int value)
{
    char line[1024];
    // A negative value brings its own minus sign and 0 gets none, so only the plus has to be
    // supplied.
    return formatText(line, sizeof line, text(textId), value > 0 ? "+" : "", value);
}

std::string healthLine(const CGeneral* g)
{
    char health[256] = "";
    awayservices::rules()->healthText(g, health, sizeof health);
    char line[1024];
    return formatText(line, sizeof line, text(1815), fullName(g), health);
}

// The general and the leader can be null and the city invalid; applyEntry tests them where a key
// needs them. The factor applies to keys 0 to 4, the other keys use the plain value.
struct RewardTarget {
    CCity* city;
    CGeneral* general;
    CGeneral* leader;
    float factor;
};

// The effect of one entry and its line (empty for none).
std::string applyEntry(const RewardTarget& t, int key, int v)
{
    CCity* x = t.city;
    CGeneral* g = t.general;
    CGeneral* l = t.leader;
    // The cast cuts toward zero: 5 at a factor of 1.5 gives 7, and -5 gives -7.
    const int scaled = static_cast<int>(static_cast<float>(v) * t.factor);
    // Guards the keys below that use x without a test of their own.
    if (key <= 7 && !CCity::isValid(x))
        return {};
    switch (key) {
    case 0:
        x->addAgriculture(scaled);
        return numberLine(1742, scaled);
    case 1:
        x->addBusiness(scaled);
        return numberLine(1743, scaled);
    case 2:
        x->addIrrigation(scaled);
        return numberLine(1744, scaled);
    case 3:
        x->addSafety(scaled);
        return numberLine(1745, scaled);
    case 4:
        x->addDefence(scaled);
        return numberLine(1746, scaled);
    case 5:
        x->addSupport(v);
        return numberLine(1747, v);
    case 6:
        x->addCityFood(v, 0);
        x->addFoodIncomeStat(7, std::abs(v));
        return numberLine(1748, v);
    case 7:
        x->addCityMoney(v, 0);
        x->addMoneyIncomeStat(8, std::abs(v));
        return numberLine(1749, v);
    case 15:
        if (!l)
            return {};
        l->addPrestige(v);
        return numberLine(1757, v);
    case 16:
        if (g)
            g->addPrestige(v);
        return numberLine(1758, v);
    case 17: {
        CGameItem* item = CGameItemManager::getInstance()->findItem(v);
        // The item goes to the camp that owns the city, not to the general; without an item or an
        // owner nothing is given and no line appears.
        CCamp* owner = CCity::isValid(x) ? x->getCityOwner() : nullptr;
        if (!item || !owner)
            return {};
        owner->addItem(item, 1);
        char name[256] = "";
        item->getName(name, sizeof name);
        char line[1024];
        return formatText(line, sizeof line, text(1759), name);
    }
    case 18:
        if (!g)
            return {};
        // Done before the line is built, so the report shows the new state of health.
        g->worsenHealth(v);
        return healthLine(g);
    case 20:
        // Changes nothing and only reports a general whose health state is not 0.
        return g && g->getHealthState() != 0 ? healthLine(g) : std::string{};
    case 21:
        if (!l)
            return {};
        l->adjustNotoriety(v);
        return numberLine(9038, v);
    default:
        // Experience is granted without a line, and at least 50 of it: 20 becomes 50. Key 9 trains
        // ability 18, the second in the table.
        if (key >= 8 && key <= 14 && g)
            g->addAbilityExp(kExpAbility[key - 8], std::max(v, 50));
        return {};
    }
}

} // namespace

void applyRewardList(CCity* city, CGeneral* general, const char* name, const TRewardList& list, char* out,
                     std::size_t size, int headlineId)
{
    // Returns before the writer exists, so without a player camp the caller's buffer keeps its old
    // content.
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (!player)
        return;
    // The player's capital stands in for a missing city; if that is not valid either, the city
    // entries are skipped and the name is empty.
    CCity* x = city ? city : player->getCapital();
    const char* cityName = CCity::isValid(x) ? x->getName() : "";
    CodeListWriter writer(out, size);
    char headline[1024];
    // The headline text has to suit the case: it is given three arguments with a general and two
    // without.
    if (general)
        writer.append(
            formatText(headline, sizeof headline, text(headlineId), fullName(general), cityName, name ? name : ""));
    else
        writer.append(formatText(headline, sizeof headline, text(headlineId), cityName, name ? name : ""));
    const CCamp* owner = CCity::isValid(x) ? x->getCityOwner() : nullptr;
    // Chooses which side's factor applies, by the city's owner and not by the general's camp.
    const bool playerSide = owner != nullptr && owner == player;
    const RewardTarget target{x, general, owner ? owner->getLeader() : nullptr,
                              getSettingFactor(19, playerSide ? 1 : 0)};
    for (const TRewardEntry& entry : list) {
        // Keys that map to a negative index are passed over without effect or line.
        const int key = missionValueIndex(static_cast<std::uint32_t>(entry.key));
        // applyEntry runs before append looks at the space left, so the reward takes effect even
        // when its line no longer fits.
        if (key >= 0)
            writer.append(applyEntry(target, key, entry.value));
    }
    writer.close();
}
