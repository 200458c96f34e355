/*
 * Carries out the parts of a new game's start that work without a screen. It copies the chosen
 * settings into the campaign, reads and applies the content's general placements, and keeps the
 * replaceable hooks through which the camp selection reaches the editors and the sharing screen.
 * The hooks, their call record and the share opener live in function statics, so each is created
 * on first use and shared by the whole program.
 */
#include "gui/flow/NewGameSteps.h"

#include "common/DebugLog.h"
#include "common/FormatText.h"
#include "editor/CustomGenerals.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

#include <rapidjson/document.h>

#include <utility>

namespace {

constexpr int kDrellmoorContent = 0;
constexpr int kLastPooledId = 9999;
// A placement file is a short authored list; a bigger one is not read whole.
constexpr std::size_t kMostPlacementBytes = 4u << 20;

// A member read into value: true when it is missing (value unchanged) or an integer, false for another type.
bool readInt(const rapidjson::Value& object, const char* name, int& value)
{
    const auto member = object.FindMember(name);
    // A missing member leaves the caller's default in place. Only a present member of the wrong
    // type makes the element invalid, and that includes 3.0 or a number too large for an int.
    if (member == object.MemberEnd())
        return true;
    if (!member->value.IsInt())
        return false;
    value = member->value.GetInt();
    return true;
}

NewGameEditorHooks recordingHooks()
{
    // Each recorder keeps just the pointer to its name, so the names must be string literals or
    // otherwise outlive the hooks.
    const auto record = [](const char* name) { return [name] { newGameHookCalls().emplace_back(name); }; };
    // returnToGeneralEditor gets no default and stays empty. Calling an empty std::function
    // throws, so it has to be tested before use.
    NewGameEditorHooks hooks;
    hooks.applyImports = record("applyImports");
    hooks.clearImports = record("clearImports");
    hooks.placeFreeGenerals = custom_generals::scatterUnplacedGenerals;
    hooks.linkGeneralRelations = custom_generals::pruneAbsentRelations;
    hooks.openGeneralEditor = record("openGeneralEditor");
    hooks.openItemImport = record("openItemImport");
    return hooks;
}

ScenarioShareOpener& shareOpener()
{
    static ScenarioShareOpener opener;
    return opener;
}

} // namespace

void copyNewGameSettings()
{
    const SetInfo& set = theSetInfo();
    CCampManager* camps = CCampManager::getInstance();
    // This relies on the 26 setting keys from kAiInitialFoodMoney onward being consecutive and in
    // the same order as gameOptions. Index 25 goes to kAiInitialFoodMoney + 25; options 26 to 29
    // are assigned by name below.
    for (int n = 0; n < 26; ++n)
        camps->setSetting(kAiInitialFoodMoney + n, set.gameOptions[n]);
    camps->setSetting(kAiMarryRate, set.gameOptions[26]);
    camps->setSetting(kSoldierHurtPercent, set.gameOptions[27]);
    camps->setSetting(kSoldierConsume, set.gameOptions[28]);
    camps->setSetting(kDisasterRate, set.gameOptions[29]);
    camps->setSetting(kGameDifficulty, set.difficultyPreset);
    camps->setSetting(kGameLife, set.life);
    camps->setSetting(kGameGeneralGrown, set.gernalGrow);
    camps->setSetting(kGameIsCanModify, static_cast<int>(set.isCanModify));
    camps->setSetting(kGameIsSave, set.gameIsSave);
    camps->setSetting(kHaveChild, set.haveChild);
    camps->setSetting(kGameHurt, set.hurt);
    camps->setSetting(kGameExpRank, set.exprank);
    camps->setSetting(kGameDevelopmentSpeed, set.developmentSpeed);
    camps->setSetting(kAllDifficulty, set.difficultyScore);
}

bool parseGeneralPlacements(const std::string& text, std::vector<TGeneralPlacement>& out)
{
    out.clear();
    // A text above 4194304 bytes is reported like a parse error, which makes
    // applyContentGeneralStates stop the program.
    if (text.size() > kMostPlacementBytes)
        return false;
    rapidjson::Document document;
    // The iterative parser keeps its nesting on the heap, so a deeply nested document cannot
    // exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError())
        return false;
    if (!document.IsObject() || document.MemberCount() == 0)
        return true;
    // The first member is taken whatever its name is. The count test above is needed because an
    // empty object has no member to read.
    const rapidjson::Value& list = document.MemberBegin()->value;
    if (!list.IsArray())
        return true;
    for (const rapidjson::Value& element : list.GetArray()) {
        if (!element.IsObject())
            continue;
        TGeneralPlacement entry;
        if (!readInt(element, "ID", entry.id) || !readInt(element, "state", entry.state) ||
            !readInt(element, "city", entry.city))
            continue;
        // An element without an ID still holds 0 here, so this range test drops it too.
        if (entry.id < 1 || entry.id > kLastPooledId)
            continue;
        out.push_back(entry);
    }
    return true;
}

void applyContentGeneralStates(const std::string& folder)
{
    if (!CCampManager::getInstance()->isDlcEnabled(kDrellmoorContent))
        return;
    char path[256];
    formatText(path, sizeof path, "dlc/drellmoor/%s/generalstate.txt", folder.c_str());
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    if (!files->isFileExist(path))
        return;
    std::vector<TGeneralPlacement> entries;
    // The parse runs while the arguments are evaluated, so entries is filled by the time the
    // generals are placed. An empty file counts as a parse error as well, since it holds no JSON
    // value.
    fatalLoadError(!parseGeneralPlacements(files->getStringFromFile(path), entries), 0, path);
    orders::placeGenerals(entries);
}

NewGameEditorHooks& newGameEditorHooks()
{
    static NewGameEditorHooks hooks = recordingHooks();
    return hooks;
}

std::vector<std::string>& newGameHookCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

ScenarioShareOpener setScenarioShareOpener(ScenarioShareOpener opener)
{
    // Passing an empty opener, as nullptr does, brings back the logging in openScenarioShare. The
    // previous opener is returned so that a caller can restore it later.
    return std::exchange(shareOpener(), std::move(opener));
}

void openScenarioShare(const std::string& name, const std::string& description, const std::string& folderPath)
{
    if (shareOpener()) {
        shareOpener()(name, description, folderPath);
        return;
    }
    cocos2d::log("workshop sharing: \"%s\" from %s (the sharing screen is not in this build)", name.c_str(),
                 folderPath.c_str());
}
