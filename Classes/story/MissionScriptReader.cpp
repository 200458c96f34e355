/*
 * Turns the XML text of a mission script into a TMissionInfo: header values, trigger, condition,
 * reward lists, variables and steps. The entry points load the text and run a ScriptReader over a
 * scratch copy, which replaces the caller's definition only when the whole script was accepted.
 * Inside the reader each function returns false on a fault, and the chain of && stops there.
 * Variables must be read before steps, because a step's operands are matched against the variable
 * table while they are built.
 */
#include "story/MissionScriptReader.h"

#include "platform/FileIO.h"
#include "common/Hash.h"
#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "story/TMissionInfo.h"

#include "base/CCConsole.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

// The limits are inclusive: a variable name of 63 bytes is accepted, one of 64 refuses the script.
constexpr std::size_t kMaxVariableNameBytes = 63;
constexpr std::size_t kMaxFunctionNameBytes = 31;
constexpr int kMaxVariables = 64;

// Reads one script into a scratch definition; the first fault stops it and names the element.
class ScriptReader {
public:
    ScriptReader(TMissionInfo& d, const char* source) : m_d(d), m_source(source ? source : "task script") {}

    bool read(const CXMLNode& task);

private:
    // Returns false so that a check can refuse and leave in one statement. Only the first fault is
    // logged, since later ones may just follow from it.
    bool fail(const CXMLNode& node, const char* what)
    {
        if (!m_failed)
            cocos2d::log("task script %s: element <%s>: %s; the script is refused", m_source, node ? node.name() : "?",
                         what);
        m_failed = true;
        return false;
    }
    // The attribute's text, or null after a refusal naming it.
    const char* need(const CXMLNode& node, const char* name);
    // On a missing attribute out keeps its value and the script is refused; contrast the plain
    // attributeInt calls, which fall back to a default.
    bool needInt(const CXMLNode& node, const char* name, int& out);
    bool needChild(const CXMLNode& parent, const char* name, CXMLNode& out);
    // A negative absent makes the attribute required.
    bool readTest(const CXMLNode& node, const char* name, int absent, int& out);
    bool readFlags(const CXMLNode& node, const char* name, int* flags, std::size_t count);
    bool setText(const CXMLNode& node, const char* what, const char* text, std::string& out);

    bool readTask(const CXMLNode& task);
    bool readTrigger(const CXMLNode& trigger);
    bool readCondition(const CXMLNode& condition);
    bool readList(const CXMLNode& task, const char* listName, const char* entryName, TRewardList& list);
    bool readVariables(const CXMLNode& vardefine);
    bool readSteps(const CXMLNode& run);
    bool readStep(const CXMLNode& e, int position);
    bool operand(const CXMLNode& e, const char* name, TMissionStepInfo& step);
    TMissionOperand resolve(const char* text) const;

    // Holds the scratch copy, not the caller's definition, so functions may write fields before
    // they have checked everything.
    TMissionInfo& m_d;
    const char* m_source;
    bool m_failed = false;
};

const char* ScriptReader::need(const CXMLNode& node, const char* name)
{
    const char* value = node.attribute(name);
    if (!value) {
        const std::string what = std::string("attribute \"") + name + "\" is missing";
        fail(node, what.c_str());
    }
    return value;
}

bool ScriptReader::needInt(const CXMLNode& node, const char* name, int& out)
{
    if (!need(node, name))
        return false;
    out = node.attributeInt(name, 0);
    return true;
}

bool ScriptReader::needChild(const CXMLNode& parent, const char* name, CXMLNode& out)
{
    // After a failure out is an empty node.
    out = parent.firstChild(name);
    if (!out) {
        const std::string what = std::string("required element <") + name + "> is missing";
        return fail(parent, what.c_str());
    }
    return true;
}

// The three comparison words as whole texts; absent gives the default, any other word is refused.
bool ScriptReader::readTest(const CXMLNode& node, const char* name, int absent, int& out)
{
    const char* word = node.attribute(name);
    if (!word) {
        // The word is known to be missing here, so need() is called for its log line and the
        // result is false.
        if (absent < 0)
            return need(node, name) != nullptr;
        out = absent;
        return true;
    }
    if (std::strcmp(word, "equal") == 0)
        out = missiontest::kEqual;
    else if (std::strcmp(word, "greater") == 0)
        out = missiontest::kGreater;
    else if (std::strcmp(word, "less") == 0)
        out = missiontest::kLess;
    else
        return fail(node, "a comparison is not \"equal\", \"greater\" or \"less\"");
    return true;
}

// A text of '0' and '1' characters: one flag per character, the first count of them.
bool ScriptReader::readFlags(const CXMLNode& node, const char* name, int* flags, std::size_t count)
{
    const char* text = need(node, name);
    if (!text)
        return false;
    // Checked before the loop so that it cannot read past the text. With a count of 3, "0101"
    // gives 0, 1, 0 and the fourth character is ignored; a character other than '1' counts as 0.
    if (std::strlen(text) < count)
        return fail(node, "the flag text is shorter than its flags");
    for (std::size_t i = 0; i < count; ++i)
        flags[i] = text[i] == '1' ? 1 : 0;
    return true;
}

bool ScriptReader::setText(const CXMLNode& node, const char* what, const char* text, std::string& out)
{
    // A null text becomes an empty string instead of a fault. The limit applies to the looked-up
    // text, so the same script can pass in one language and be refused in another.
    out = text ? text : "";
    if (out.size() > TMissionInfo::kMaxTextBytes) {
        const std::string why = std::string(what) + " is longer than 255 bytes";
        return fail(node, why.c_str());
    }
    return true;
}

bool ScriptReader::read(const CXMLNode& task)
{
    if (!task)
        return fail(task, "there is no <task> element");
    CXMLNode desc, vardefine, run;
    // These three elements are required, even if vardefine or run has no children. They are
    // fetched up front, so a missing one is reported before any list is read.
    if (!readTask(task) || !needChild(task, "desc", desc) || !needChild(task, "vardefine", vardefine) ||
        !needChild(task, "run", run))
        return false;
    // The element holds the number of a language text, not the description itself; an empty
    // element looks up text 0.
    const char* descId = desc.text();
    const char* description =
        CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(descId ? std::atoi(descId) : 0));
    if (!setText(desc, "the description", description, m_d.description))
        return false;
    // Trigger and condition may be left out, but one that is present must be read without a fault.
    if (CXMLNode trigger = task.firstChild("trigger"); trigger && !readTrigger(trigger))
        return false;
    if (CXMLNode condition = task.firstChild("condition"); condition && !readCondition(condition))
        return false;
    // The order matters at the end: readSteps resolves operands through m_d.variables, so if it
    // ran before readVariables every variable name would be stored as a literal.
    return readList(task, "rewordlist0", "reword", m_d.success[0]) &&
           readList(task, "rewordlist1", "reword", m_d.success[1]) &&
           readList(task, "rewordlist2", "reword", m_d.success[2]) &&
           readList(task, "punishlist", "punish", m_d.punish) && readList(task, "faillist", "fail", m_d.failure) &&
           readVariables(vardefine) && readSteps(run);
}

bool ScriptReader::readTask(const CXMLNode& task)
{
    // These five are required; the attributes below them are optional.
    if (!needInt(task, "type", m_d.type) || !needInt(task, "time", m_d.day) || !needInt(task, "live", m_d.liveDays) ||
        !needInt(task, "successrate", m_d.successrate) || !needInt(task, "important", m_d.important))
        return false;
    // The attribute is the number of a language text, kept in nameText, and the looked-up text
    // becomes the name. Without the attribute both fields keep what the definition held.
    if (const char* nameAttribute = task.attribute("name")) {
        if (std::strlen(nameAttribute) > TMissionInfo::kMaxTextBytes)
            return fail(task, "the name is longer than 255 bytes");
        m_d.nameText = task.attributeInt("name", 0);
        const char* name = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(m_d.nameText));
        if (!setText(task, "the name", name, m_d.name))
            return false;
    }
    // Money and food default to the values already in the scratch copy, so a definition filled
    // beforehand keeps them when the script is silent. Class, by contrast, goes back to -1.
    m_d.money = task.attributeInt("money", m_d.money);
    m_d.food = task.attributeInt("food", m_d.food);
    m_d.missionClass = task.attributeInt("class", -1);
    // The enemygeneral attribute counts only beside solo; without solo both fields stay as they
    // were.
    if (task.attribute("solo")) {
        m_d.solo = task.attributeInt("solo", 0);
        m_d.solomode = task.attributeInt("enemygeneral", m_d.solomode);
    }
    m_d.mayFail = task.attributeInt("fail", m_d.mayFail);
    m_d.npcid = task.attributeInt("npcid", 0);
    m_d.picid = task.attributeInt("picid", 0);
    m_d.taskname = task.attributeInt("taskname", 0);
    m_d.describe = task.attributeInt("describe", 0);
    m_d.rewords = task.attributeInt("rewords", 0);
    return true;
}

bool ScriptReader::readTrigger(const CXMLNode& trigger)
{
    TMissionTrigger& t = m_d.trigger;
    m_d.hasTrigger = true;
    if (!needInt(trigger, "rate", t.rate))
        return false;
    if (CXMLNode area = trigger.firstChild("cityarea"); area && !readFlags(area, "value", t.areas.data(), 6))
        return false;
    // Without a date element all twelve months are allowed.
    t.months.fill(1);
    if (CXMLNode date = trigger.firstChild("date"); date && !readFlags(date, "month", t.months.data(), 12))
        return false;
    // The default is the opposite of the months: no disaster is marked unless the script names
    // one.
    t.disasters.fill(0);
    if (CXMLNode disaster = trigger.firstChild("disaster");
        disaster && !readFlags(disaster, "value", t.disasters.data(), 11))
        return false;
    if (CXMLNode city = trigger.firstChild("citycondition")) {
        const char* name = need(city, "name");
        if (!name || !readTest(city, "condition", missiontest::kGreater, t.conditionTest) ||
            !needInt(city, "value", t.conditionValue))
            return false;
        // The name is kept as a hash, the form missionValueIndex takes. A misspelt name is
        // therefore not refused here.
        t.conditionName = nameHash(name);
    }
    return true;
}

bool ScriptReader::readCondition(const CXMLNode& condition)
{
    // Each child is optional, but once it is there its attributes are required: a generalability
    // with a name and no value refuses the script.
    if (CXMLNode a = condition.firstChild("generalability");
        a && (!needInt(a, "name", m_d.ability) || !needInt(a, "value", m_d.difficulty)))
        return false;
    if (CXMLNode s = condition.firstChild("generalskill");
        s && (!needInt(s, "name", m_d.skill) || !needInt(s, "value", m_d.skillMinimum)))
        return false;
    if (CXMLNode item = condition.firstChild("reworditem"); item && !needInt(item, "id", m_d.rewardItem))
        return false;
    if (CXMLNode danger = condition.firstChild("dangerous"); danger && !needInt(danger, "level", m_d.danger))
        return false;
    return true;
}

// Only the entry elements are read: an element of another name in a list is skipped.
bool ScriptReader::readList(const CXMLNode& task, const char* listName, const char* entryName, TRewardList& list)
{
    CXMLNode listNode = task.firstChild(listName);
    // A missing list is valid and stays empty, because the lists were cleared before reading.
    if (!listNode)
        return true;
    for (CXMLNode e = listNode.firstChild(entryName); e; e = e.nextSiblingNamed(entryName)) {
        const char* name = need(e, "name");
        int value = 0;
        if (!name || !needInt(e, "value", value))
            return false;
        // The hash is stored in a signed field with its bits unchanged, so a large one shows as
        // negative; converting it back to std::uint32_t gives the hash again. Repeated names stay
        // separate entries in script order.
        list.push_back(TRewardEntry{static_cast<std::int32_t>(nameHash(name)), value});
    }
    return true;
}

bool ScriptReader::readVariables(const CXMLNode& vardefine)
{
    for (CXMLNode e = vardefine.firstChild("var"); e; e = e.nextSiblingNamed("var")) {
        // Tested before adding, so the 64th variable is accepted and the 65th refuses the script.
        if (static_cast<int>(m_d.variables.size()) >= kMaxVariables)
            return fail(e, "more than 64 variables");
        const char* name = need(e, "name");
        const char* value = need(e, "value");
        if (!name || !value)
            return false;
        if (std::strlen(name) > kMaxVariableNameBytes)
            return fail(e, "a variable name is longer than 63 bytes");
        // The value stays text, and the position in this vector is the index that operands store.
        // If a name is defined twice, findVariable returns the first.
        m_d.variables.push_back(TMissionVar{nameHash(name), name, value});
    }
    return true;
}

// A text naming a variable (same hash and the same bytes) is that variable; any other text is a literal.
TMissionOperand ScriptReader::resolve(const char* text) const
{
    TMissionOperand op;
    // The text is kept for variables too, so it is there beside the index. With variables "a" and
    // "b", the text "b" gives kind kVariable and index 1, while "bc" stays a literal.
    op.text = text ? text : "";
    const int index = m_d.findVariable(op.text);
    if (index >= 0) {
        op.kind = TMissionOperand::kVariable;
        op.index = index;
    }
    return op;
}

bool ScriptReader::operand(const CXMLNode& e, const char* name, TMissionStepInfo& step)
{
    const char* text = need(e, name);
    if (!text)
        return false;
    // The slot is simply the next free one, so the order of the operand() calls in readStep fixes
    // which slot holds what.
    step.operands.push_back(resolve(text));
    return true;
}

bool ScriptReader::readSteps(const CXMLNode& run)
{
    // Positions count from 1 and advance for each element, including those that build no step.
    int position = 1;
    for (CXMLNode e = run.firstChildAny(); e; e = e.nextSibling(), ++position)
        if (!readStep(e, position))
            return false;
    return true;
}

struct StepElement {
    const char* name;
    int kind;
    bool idFromPosition; // the "id" attribute is not read
};

// Two names share kCommonTalk and so build the same kind of step. A kind that needs attributes
// also needs its own case in readStep, since the default case reads none.
constexpr StepElement kStepElements[] = {
    {"querytalk", missionkind::kQueryTalk, false},
    {"if", missionkind::kIf, false},
    {"talk", missionkind::kTalk, false},
    {"selectgeneral", missionkind::kSelectGeneral, false},
    {"end", missionkind::kEnd, true},
    {"goto", missionkind::kGoto, true},
    {"addmission", missionkind::kAddMission, true},
    {"function", missionkind::kFunction, false},
    {"commontalk", missionkind::kCommonTalk, false},
    {"adcommontalk", missionkind::kCommonTalk, false},
    {"tradeui", missionkind::kTradeUI, false},
    {"soloui", missionkind::kSoloUI, false},
    {"weapontypedlg", missionkind::kWeaponType, false},
    {"weaponmakeui", missionkind::kWeaponMake, false},
    {"militaryui", missionkind::kMilitaryUI, false},
    {"blockpestilence", missionkind::kBlockPestilence, true},
};

bool ScriptReader::readStep(const CXMLNode& e, int position)
{
    const StepElement* known = nullptr;
    for (const StepElement& s : kStepElements)
        if (std::strcmp(e.name(), s.name) == 0)
            known = &s;
    if (!known)
        return true; // another element takes its position and builds nothing
    auto step = std::make_shared<TMissionStepInfo>();
    step->kind = known->kind;
    // As third element, an end with id="9" gets id 3, while a talk with id="9" gets 9 and a talk
    // without an id gets 3.
    step->id = known->idFromPosition ? position : e.attributeInt("id", position);
    TMissionStepInfo& s = *step;
    bool ok = true;
    switch (s.kind) {
    case missionkind::kQueryTalk:
        ok = operand(e, "icon", s) && operand(e, "return", s);
        // The element's own text takes the last slot, here 2 after icon and return. If ok is
        // already false this push does no harm, as the step is dropped below.
        s.operands.push_back(resolve(e.text()));
        break;
    case missionkind::kIf:
        // The numbers hold the test, then the "then" and "else" values; -1 makes the comparison
        // word required, unlike in selectgeneral.
        ok = operand(e, "var", s) && operand(e, "value", s) && readTest(e, "condition", -1, s.numbers[0]) &&
             needInt(e, "then", s.numbers[1]) && needInt(e, "else", s.numbers[2]);
        break;
    case missionkind::kTalk:
    case missionkind::kCommonTalk:
        ok = operand(e, "icon", s);
        s.operands.push_back(resolve(e.text()));
        break;
    case missionkind::kSelectGeneral:
        // An absent sortname is replaced by the text "29", so slot 0 is filled and return stays in
        // slot 1.
        s.operands.push_back(resolve(e.attribute("sortname") ? e.attribute("sortname") : "29"));
        ok = operand(e, "return", s) && readTest(e, "filtercondition", missiontest::kGreater, s.numbers[3]);
        s.numbers[0] = e.attributeInt("type", 0);
        s.numbers[1] = e.attributeInt("filtername", 29);
        s.numbers[2] = e.attributeInt("filtervalue", 0);
        break;
    case missionkind::kGoto:
        ok = needInt(e, "jump", s.numbers[0]);
        break;
    case missionkind::kAddMission:
        ok = operand(e, "general", s);
        break;
    case missionkind::kFunction: {
        const char* name = need(e, "name");
        if (!name)
            return false;
        if (std::strlen(name) > kMaxFunctionNameBytes)
            return fail(e, "a function name is longer than 31 bytes");
        s.name = name;
        // All eight parameters are pushed even when absent, as operands with empty text. That
        // keeps parameter i in slot i and the return operand in slot 8 however few parameters the
        // script gives.
        for (int i = 0; i < 8; ++i) {
            const std::string parameter = "parame" + std::to_string(i);
            s.operands.push_back(resolve(e.attribute(parameter.c_str())));
        }
        s.operands.push_back(resolve(e.attribute("return")));
        break;
    }
    case missionkind::kTradeUI:
        ok = operand(e, "npcid", s) && operand(e, "npcguid", s) && operand(e, "item", s);
        break;
    case missionkind::kSoloUI:
        ok = operand(e, "general0", s) && operand(e, "general1", s) && operand(e, "return", s);
        break;
    case missionkind::kWeaponType:
        ok = operand(e, "return", s);
        break;
    case missionkind::kWeaponMake:
        ok = operand(e, "npcid", s) && operand(e, "npcguid", s);
        break;
    case missionkind::kMilitaryUI:
        ok = operand(e, "nianshouid", s);
        break;
    // End and blockpestilence arrive here: they carry no operands.
    default:
        break;
    }
    if (!ok)
        return false;
    // The step joins the list only after its attributes were accepted.
    m_d.steps.push_back(std::move(step));
    return true;
}

} // namespace

// A slot beyond the list gives one shared empty operand instead of reading out of bounds, so steps
// with few operands can be asked for any slot.
const TMissionOperand& TMissionStepInfo::operand(std::size_t slot) const
{
    static const TMissionOperand empty;
    return slot < operands.size() ? operands[slot] : empty;
}

int TMissionInfo::findVariable(const std::string& text) const
{
    const std::uint32_t hash = nameHash(text.c_str());
    // The hash sorts out most names cheaply, and the byte comparison keeps two names with equal
    // hashes apart. The first match wins; -1 means the text is no variable.
    for (std::size_t i = 0; i < variables.size(); ++i)
        if (variables[i].hash == hash && variables[i].name == text)
            return static_cast<int>(i);
    return -1;
}

bool readMissionScriptText(TMissionInfo& definition, std::string_view text, const char* source)
{
    // A string_view need not end in a zero byte, but c_str() does, so the text is copied for the
    // parser.
    const std::string owned(text);
    const CXMLDocment document(owned.c_str(), 0, source);
    if (!document.loaded())
        return false;
    // Read into a copy so that a refused script leaves no half-filled lists behind.
    TMissionInfo scratch = definition;
    // The reader appends to these lists, so without clearing them a second read of the same
    // definition would double its entries.
    for (TRewardList& list : scratch.success)
        list.clear();
    scratch.failure.clear();
    scratch.punish.clear();
    scratch.variables.clear();
    scratch.steps.clear();
    ScriptReader reader(scratch, source);
    if (!reader.read(document.firstElement("task"))) {
        // After a refusal the definition keeps its other fields but has no steps left to run.
        definition.steps.clear();
        return false;
    }
    definition = std::move(scratch);
    return true;
}

bool readMissionScript(TMissionInfo& definition, const char* path)
{
    // A missing file and an empty one look the same here and both return false with a log line.
    const std::string text = readResourceText(path);
    if (text.empty()) {
        cocos2d::log("task script %s: not found or empty", path);
        return false;
    }
    // Only the shipped scripts are read by path: one that is there but does not parse is a broken install.
    requireShippedXml(path, text);
    return readMissionScriptText(definition, text, path);
}
