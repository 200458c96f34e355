// The person element of a person list: written byte for byte in the layout campaign generals read too, and
// read back with every id and count checked against the tables.
#include "editor/CPeopleDatabase.h"
#include "editor/CPeopleRecord.h"

#include "base/CCConsole.h"
#include "common/OfficialManager.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "common/XmlEscape.h"
#include "general/GeneralSaveText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The format must take exactly one int, and the result must stay under 48 characters or it is cut.
// The longest one used here, the ancestors1 line with an 11-character number, needs 33.
void add(std::string& out, const char* format, int value)
{
    char number[48];
    std::snprintf(number, sizeof number, format, value);
    out += number;
}

// Puts commas between values and none at the end, unlike the cof list, which ends each number with
// one. A count of 0 gives an empty string.
template <class T> std::string commaJoined(const T* values, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        out += std::to_string(static_cast<int>(values[i]));
    }
    return out;
}

void numberLine(std::string& out, const char* tag, const std::string& values)
{
    out.append("       <").append(tag).append(">").append(values).append("</").append(tag).append(">\n");
}

// The fallback decides what "nobody" looks like in the file: the person's own id for the two
// ancestors, 0 for father, mother and enemy.
int idOrDefault(const CPeopleRecord* person, int fallback)
{
    return person != nullptr ? person->id : fallback;
}

// The writer and the reader walk the same lists, so one new row is both saved and loaded. Row
// order fixes the order in the file; reading goes by name and does not depend on it.
struct IntAttribute {
    const char* name;
    int CPeopleRecord::*field;
};

// The attributes of the opening tag between solores1 and official, and from prestige on, in written order.
constexpr IntAttribute kHeadAttributes[] = {
    {"namesortid", &CPeopleRecord::namesortid}, {"sex", &CPeopleRecord::sex},
    {"ethnic", &CPeopleRecord::ethnic},         {"character", &CPeopleRecord::character},
    {"birth", &CPeopleRecord::birth},           {"deathyear", &CPeopleRecord::deathyear},
    {"debutyear", &CPeopleRecord::debutyear},   {"icon", &CPeopleRecord::icon},
};
constexpr IntAttribute kMiddleAttributes[] = {
    {"soundtype", &CPeopleRecord::soundtype},
    {"officialtype", &CPeopleRecord::officialtype},
    {"score", &CPeopleRecord::score},
    {"mainweapontype", &CPeopleRecord::mainweapontype},
    {"subweapontype", &CPeopleRecord::subweapontype},
    {"itemmainweapontype", &CPeopleRecord::itemmainweapontype},
    {"solotype", &CPeopleRecord::solotype},
    {"identity", &CPeopleRecord::identity},
    {"career", &CPeopleRecord::career},
};
constexpr IntAttribute kTailAttributes[] = {
    {"prestige", &CPeopleRecord::prestige},
    {"notoriety", &CPeopleRecord::notoriety},
    {"entryyear", &CPeopleRecord::entryyear},
    {"loyalty", &CPeopleRecord::loyalty},
};

template <std::size_t N>
void writeAttributes(std::string& out, const CPeopleRecord& person, const IntAttribute (&list)[N])
{
    for (const IntAttribute& a : list)
        out.append(a.name).append("=\"").append(std::to_string(person.*a.field)).append("\"");
}

// An attribute missing from the element sets its field to 0 and does not keep the earlier value,
// in contrast to the text attributes and number lists.
template <std::size_t N> void readAttributes(CPeopleRecord& person, const CXMLNode& e, const IntAttribute (&list)[N])
{
    for (const IntAttribute& a : list)
        person.*a.field = e.attributeInt(a.name, 0);
}

void textAttribute(std::string& out, const char* name, const std::string& text)
{
    out.append(name).append("=\"").append(escapeXmlText(text)).append("\"");
}

// Shared by the writer and the reader; cof is used on writing, while reading takes the
// coefficients from the cof element.
struct RelationList {
    const char* tag;
    CPeopleRecord::PersonList CPeopleRecord::*list;
    int cof;
};
// Written in this order; the coefficient each listed relative gets when the list is written.
constexpr RelationList kRelationLists[] = {
    {"wife", &CPeopleRecord::wife, 850},
    {"brother", &CPeopleRecord::brother, 850},
    {"child", &CPeopleRecord::child, 850},
    {"friend", &CPeopleRecord::friend_, 800},
    {"hategeneral", &CPeopleRecord::hategeneral, -550},
};

// A relation id of a file: the person-table record, or null (with a log line) when it does not fit.
CPeopleRecord* relative(CPeopleRecord* table, int id, const char* tag)
{
    if (isPeopleTableId(id))
        return &table[id];
    cocos2d::log("Person list: %s id %d is outside 0..9999 and skipped", tag, id);
    return nullptr;
}

// Overwrites just as many slots as the file has values: three values for ten slots change slots 0
// to 2 and leave 3 to 9 as they were. Without the child element nothing changes, and values beyond
// N are dropped with a log line.
template <class T, std::size_t N> void readNumbers(const CXMLNode& e, const char* tag, T (&slots)[N])
{
    CXMLNode child = e.firstChild(tag);
    if (child.isNull())
        return;
    std::vector<int> values = splitSaveNumbers(child.text());
    if (values.size() > N)
        cocos2d::log("Person list: %s holds %zu values, the first %zu are kept", tag, values.size(), N);
    std::size_t count = std::min(values.size(), N);
    for (std::size_t i = 0; i < count; ++i)
        slots[i] = static_cast<T>(values[i]);
}

} // namespace

// Writing also changes the record: cof is rebuilt from the relations, and a description made of a
// single space becomes empty. Coefficients set earlier, such as those from the general tables, do
// not survive a save.
void CPeopleRecord::writeXml(CTextBuffer& buffer)
{
    std::string out = "   <people id=\"" + std::to_string(id) + "\"";
    textAttribute(out, "surname", surname);
    textAttribute(out, "name", name);
    textAttribute(out, "word", word);
    writeAttributes(out, *this, kHeadAttributes);
    textAttribute(out, "solores1", solores1);
    writeAttributes(out, *this, kMiddleAttributes);
    // -1 stands for no office, since the reader takes 0 as an id to look up.
    out.append("official=\"").append(std::to_string(official != nullptr ? official->ID : -1)).append("\"");
    writeAttributes(out, *this, kTailAttributes);
    out.append("specialskill=\"").append(std::to_string(specialskill)).append("\">\n");

    for (auto [tag, text] : {std::pair{"desc0", &desc0}, std::pair{"desc1", &desc1}, std::pair{"desc2", &desc2}}) {
        if (*text == " ")
            text->clear();
        out.append("<").append(tag).append(">").append(escapeXmlText(*text)).append("</").append(tag).append(">\n");
    }
    numberLine(out, "specialattributes", commaJoined(specialattributes, kSpecialAttrCount));
    numberLine(out, "individuality", commaJoined(individuality, 3));
    numberLine(out, "interest", commaJoined(interest, kInterestCount));
    numberLine(out, "rate", commaJoined(rate, kRateCount));
    numberLine(out, "achieve", commaJoined(achieve, kAchieveCount));

    // Emptied before the relation block, which fills it again link by link. The cof element
    // therefore has to be written after that block, or its count and pairs would miss the
    // relatives.
    cof.clear();
    out += "       <relation>\n";
    // Someone without a recorded ancestor is written as their own ancestor.
    add(out, "\t\t\t<ancestors id=\"%d\"/>", idOrDefault(ancestors, id));
    add(out, "\t\t\t<ancestors1 id=\"%d\"/>", idOrDefault(ancestors1, id));
    for (auto [tag, link, value] :
         {std::tuple{"father", father, 850}, std::tuple{"mother", mother, 850}, std::tuple{"enemy", enemy, -1050}}) {
        // 0 means there is no such relative; the coefficient is set only for a positive id, which
        // also ensures that link is not null at that point.
        int linkId = idOrDefault(link, 0);
        out.append("\t\t\t<").append(tag);
        add(out, " id=\"%d\"/>", linkId);
        if (linkId > 0)
            setCof(link, value);
    }
    for (const RelationList& r : kRelationLists) {
        out.append("\t\t\t<").append(r.tag).append(">");
        // A flag rather than the index decides about the comma, because skipped entries may come
        // first: ids 0, 12, 30 must give "12,30" without a leading comma.
        bool first = true;
        for (CPeopleRecord* person : this->*r.list) {
            if (person == nullptr || person->id <= 0)
                continue;
            if (!first)
                out += ',';
            first = false;
            out += std::to_string(person->id);
            setCof(person, r.cof);
        }
        out.append("</").append(r.tag).append(">\n");
    }
    out += "       </relation>\n";
    numberLine(out, "ability", commaJoined(ability, kAbilityCount));
    numberLine(out, "skill", commaJoined(skill, kSkillCount));
    // The count is in pairs, not numbers. Two relatives, 12 with 850 and 30 with -550, give count
    // 2 and the text "12,850,30,-550,".
    add(out, "       <cof count=\"%d\">", static_cast<int>(cof.size()));
    for (auto [otherId, value] : cof) {
        add(out, "%d,", otherId);
        add(out, "%d,", value);
    }
    out += "</cof>\n";
    out += "   </people>\n";
    buffer.append(out.data(), out.size());
}

// Fills a record that already has its id; the element's id attribute is not read here, so the
// caller must match element and record. The table must cover 0..9999, and all links set here point
// into it.
void CPeopleRecord::readXml(const CXMLNode& e, CPeopleRecord* table)
{
    // A missing text attribute leaves the current text alone.
    for (auto [key, text] : {std::pair{"surname", &surname}, std::pair{"name", &name}, std::pair{"word", &word}})
        if (const char* value = e.attribute(key))
            *text = value;
    readAttributes(*this, e, kHeadAttributes);
    readAttributes(*this, e, kMiddleAttributes);
    readAttributes(*this, e, kTailAttributes);
    const char* model = e.attribute("solores1");
    std::size_t modelLength = model != nullptr ? std::strlen(model) : 0;
    if (modelLength >= kModelKeyBytes) {
        // A cut key could name another model; a key that does not fit is an unknown one.
        cocos2d::log("Person list: duel model of %d longer than 31 characters is dropped", id);
        model = nullptr;
    }
    std::snprintf(solores1, sizeof solores1, "%s", model != nullptr ? model : "");
    // The writer marks "no office" with -1; any negative value means none.
    int office = e.attributeInt("official", 0);
    official = office < 0 ? nullptr : COfficialManager::getInstance()->getOfficial(office);
    // Zero or a missing attribute keeps the current special skill, unlike the other number
    // attributes.
    if (int skillId = e.attributeInt("specialskill", 0))
        specialskill = skillId;
    for (auto [tag, text] : {std::pair{"desc0", &desc0}, std::pair{"desc1", &desc1}, std::pair{"desc2", &desc2}}) {
        CXMLNode node = e.firstChild(tag);
        if (!node.isNull())
            *text = node.text() != nullptr ? node.text() : "";
    }
    readNumbers(e, "specialattributes", specialattributes);
    readNumbers(e, "individuality", individuality);
    readNumbers(e, "interest", interest);
    // Runs after the values were narrowed to one signed byte, so it judges the stored level and
    // not the number in the file.
    for (int8_t& level : interest)
        if (level < 0 || level > 3)
            level = 0;
    readNumbers(e, "rate", rate);
    readNumbers(e, "achieve", achieve);
    readNumbers(e, "ability", ability);
    readNumbers(e, "skill", skill);

    // Emptied even when the element has no cof child, so old coefficients never mix with loaded
    // ones.
    cof.clear();
    if (CXMLNode map = e.firstChild("cof"); !map.isNull() && map.attributeInt("count", 0) > 0 && map.text()) {
        std::vector<int> numbers = splitSaveNumbers(map.text());
        // Takes the smaller of the stated count and the complete pairs present, so a wrong count
        // cannot read past the end: count 5 with seven numbers gives three pairs and ignores the
        // seventh. The count was tested as positive above, because a negative one would turn into
        // a huge unsigned value.
        std::size_t pairs = std::min(static_cast<std::size_t>(map.attributeInt("count", 0)), numbers.size() / 2);
        for (std::size_t k = 0; k < pairs; ++k)
            cof[numbers[2 * k]] = numbers[2 * k + 1];
    }
    if (CXMLNode relation = e.firstChild("relation"); !relation.isNull()) {
        for (auto [tag, link] :
             {std::pair{"ancestors", &ancestors}, std::pair{"ancestors1", &ancestors1}, std::pair{"father", &father},
              std::pair{"mother", &mother}, std::pair{"enemy", &enemy}}) {
            CXMLNode node = relation.firstChild(tag);
            if (node.isNull())
                continue;
            // A missing tag keeps the current link, but an id below 1 clears it. This is how the 0
            // written for an absent father comes back as null.
            int linkId = node.attributeInt("id", 0);
            *link = linkId >= 1 ? relative(table, linkId, tag) : nullptr;
        }
        for (const RelationList& r : kRelationLists) {
            CXMLNode node = relation.firstChild(r.tag);
            if (node.isNull())
                continue;
            PersonList& list = this->*r.list;
            // A list that is present replaces the old one instead of adding to it; a missing tag
            // keeps it.
            list.clear();
            for (int linkId : splitSaveNumbers(node.text()))
                if (CPeopleRecord* person = relative(table, linkId, r.tag))
                    list.push_back(person);
        }
        // Links the children back to this person, as father when sex is not 0 and as mother
        // otherwise, so sex must have been read by now. A child whose own element is read later
        // sets these links again from its own tags.
        for (CPeopleRecord* kid : child)
            (sex != 0 ? kid->father : kid->mother) = this;
    }
    loaded = 1;
}
