// The built-ins that read and change texts, variables and generals; the table of every built-in's name.
#include "story/MissionBuiltins.h"

#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/elements/ElementColumns.h"
#include "story/CFunctionMission.h"
#include "story/CMission.h"
#include "story/MissionScreens.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr int kSkillCount = 19;
// Ability and skill names share one caption table. The script's number is added to these offsets,
// so ability 3 is column 53 and skill 3 is column 83.
constexpr int kAbilityColumns = 50;
constexpr int kSkillColumns = 80;
constexpr int kCaptionBytes = 256;

// The id comes from a script and may name no general, so each built-in here tests the result
// before using it.
CGeneral* general(int id)
{
    return CGeneralManager::getInstance()->getGeneral(id);
}

std::string language(int id)
{
    const char* text = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
    // Building a std::string from a null pointer is undefined, so a missing text becomes an empty
    // one.
    return text ? text : "";
}

std::string caption(int column)
{
    char buffer[kCaptionBytes] = "";
    const char* text = getColumnCaption(column, buffer, sizeof buffer);
    return text ? text : "";
}

void strcat2(CFunctionMission& f)
{
    f.setResult(f.t(0) + f.t(1));
}

void format0(CFunctionMission& f)
{
    std::vector<std::string> args;
    // Parameter 0 is the format itself, so the first "%s" takes parameter 1.
    for (int i = 1; i < CFunctionMission::kParameterCount; ++i)
        args.push_back(f.t(i));
    f.setResult(formatMissionText(f.t(0), args));
}

void getGeneralName(CFunctionMission& f)
{
    // Starts empty, so an unknown id sets an empty result instead of keeping an earlier one.
    char name[kCaptionBytes] = "";
    if (const CGeneral* g = general(f.n(0)))
        g->getFullName(name, sizeof name);
    f.setResult(name);
}

// Outside 0..63 the index names no variable: "0".
void getValue(CFunctionMission& f)
{
    // The two parameters are a base and an offset: 10 and 3 read variable 13. Adding them as long
    // long keeps two large numbers from overflowing before the range test.
    const long long index = static_cast<long long>(f.n(0)) + f.n(1);
    f.setResult(index >= 0 && index < CMission::kVariableCount ? f.owner().getVariable(static_cast<int>(index)) : "0");
}

void getDisasterCityNeedFoods(CFunctionMission& f)
{
    // The step may run without a mission record, which counts as no food needed.
    f.setResult(std::to_string(f.mission() ? f.mission()->food : 0));
}

void generalSpeech(CFunctionMission& f)
{
    if (const CGeneral* g = general(f.n(0)))
        g->playVoice(f.n(1));
}

void getLanguageText(CFunctionMission& f)
{
    f.setResult(language(f.n(0)));
}

void getGeneralAttributeName(CFunctionMission& f)
{
    f.setResult(caption(f.n(0) + kAbilityColumns));
}

void getGeneralSkillName(CFunctionMission& f)
{
    f.setResult(caption(f.n(0) + kSkillColumns));
}

void addGeneralAttributeExp(CFunctionMission& f)
{
    if (CGeneral* g = general(f.n(0)))
        g->addAbilityExp(f.n(1), f.n(2));
}

void addGeneralSkillExp(CFunctionMission& f)
{
    // The skill number must lie in 0..18 before it reaches the general; any other number changes
    // nothing.
    if (CGeneral* g = general(f.n(0)); g && f.n(1) >= 0 && f.n(1) < kSkillCount)
        g->addSkillExp(f.n(1), f.n(2));
}

void addGeneralSkill(CFunctionMission& f)
{
    // The third parameter is handed over as the level itself, not as an amount to add to the
    // present one.
    if (CGeneral* g = general(f.n(0)); g && f.n(1) >= 0 && f.n(1) < kSkillCount)
        g->setSkillLevel(f.n(1), f.n(2));
}

void addGeneralPL(CFunctionMission& f)
{
    if (CGeneral* g = general(f.n(0))) {
        g->addPrestige(f.n(1));
        g->addLoyalty(f.n(2));
    }
}

// Healthy again, with no fall-ill time; the life years only for "prolonglife".
void cure(CGeneral& g)
{
    g.worsenHealth(0);
    g.clearFallIllTime();
    // The screen is refreshed for the capital of the player's camp, wherever the cured general is;
    // without a player camp the city passed is null.
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    missionscreens::screens()->refreshMainForCity(camp ? camp->getCapital() : nullptr);
}

void prolongLife(CFunctionMission& f)
{
    CGeneral* g = general(f.n(0));
    // An unknown id returns before setResult(), so the result is not touched.
    if (!g)
        return;
    // Must be read before cure() resets the health, since the script learns from it whether the
    // general was ill when the step began.
    f.setResult(g->getHealthState() != 0 ? "1" : "0");
    g->addLifetime(f.n(1));
    cure(*g);
}

void generalCure(CFunctionMission& f)
{
    // Shares cure() with prolongLife(), but adds no life years and sets no result.
    if (CGeneral* g = general(f.n(0)))
        cure(*g);
}

struct NamedBuiltin {
    const char* name;
    MissionBuiltin builtin;
};

// Scripts call the built-ins by these texts, matched exactly and with case, so spellings such as
// "npctaskcomplate" and "addgeneralPL" must stay as they are. The search takes the first match, so
// a second entry of the same name would never be reached.
constexpr NamedBuiltin kBuiltins[] = {
    {"random", missionbuiltins::random},
    {"getcampleader", missionbuiltins::getCampLeader},
    {"_Strcat_", strcat2},
    {"format0", format0},
    {"getgeneralname", getGeneralName},
    {"getvalue", getValue},
    {"getdisastercityname", missionbuiltins::getDisasterCityName},
    {"getdisastercityneedfoods", getDisasterCityNeedFoods},
    {"getworkgeneralid", missionbuiltins::getWorkGeneralId},
    {"generalspeech", generalSpeech},
    {"getlanguagetext", getLanguageText},
    {"getgeneralattributename", getGeneralAttributeName},
    {"getgeneralskillname", getGeneralSkillName},
    {"addgeneralattributeexp", addGeneralAttributeExp},
    {"addgeneralskillexp", addGeneralSkillExp},
    {"addgeneralskill", addGeneralSkill},
    {"npctaskcomplate", missionbuiltins::npcTaskComplete},
    {"addtaskreporttext", missionbuiltins::addTaskReportText},
    {"addgeneralPL", addGeneralPL},
    {"additems", missionbuiltins::addItems},
    {"prolonglife", prolongLife},
    {"generalcure", generalCure},
    {"getitemname", missionbuiltins::getItemName},
    {"addmoney", missionbuiltins::addMoney},
    {"getcampofficial", missionbuiltins::getCampOfficial},
    {"getcityupgradetext", missionbuiltins::getCityUpgradeText},
    {"cityupgrade", missionbuiltins::cityUpgrade},
    {"getcraftsmanitem", missionbuiltins::getCraftsmanItem},
    {"addcampstrengthensize", missionbuiltins::addCampStrengthenSize},
    {"getcampstrengthensize", missionbuiltins::getCampStrengthenSize},
    {"addassassinateid", missionbuiltins::addAssassinateId},
};

} // namespace

MissionBuiltin findMissionBuiltin(const std::string& name)
{
    for (const NamedBuiltin& b : kBuiltins)
        if (name == b.name)
            return b.builtin;
    return nullptr;
}

// Works in one pass and does not scan inserted arguments again, so a "%s" inside an argument stays
// as text. The format "%s has %d%%" with the argument "Ann" gives "Ann has %d%".
std::string formatMissionText(const std::string& format, const std::vector<std::string>& args)
{
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The length test comes before the look at the next character, so a lone '%' at the end is
        // copied as it stands.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            if (next < args.size())
                out += args[next];
            // Counts on even when the arguments have run out, so each further "%s" adds nothing.
            ++next;
            // Steps over the 's', which the next round would otherwise copy.
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}
