#include "story/CNpcInfoManager.h"

#include "common/FormatText.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "story/CommaNumbers.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "base/CCConsole.h"

#include <charconv>
#include <cstring>
#include <string>

namespace {

// The rates go through the C locale both ways: a locale with a decimal comma must not change the save text.
std::string rateText(float rate)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, rate, std::chars_format::fixed, 2);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("0.00");
}

// atof's leniency in the C locale: leading blanks and a sign, then as much of a number as there is.
float rateOf(const char* text)
{
    if (!text)
        return 0.0f;
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    if (*text == '+')
        ++text;
    float value = 0.0f;
    const auto read = std::from_chars(text, text + std::strlen(text), value);
    return read.ec == std::errc() ? value : 0.0f;
}

void appendNpc(CTextBuffer& buffer, const CNpcInfo& npc)
{
    char line[1024];
    formatText(line, sizeof line,
               "   <npc id=\"%d\"city=\"%d\"visible=\"%d\"curtaskname=\"%d\"intimacy=\"%d\"loanmoney=\"%d\""
               "loanmoneytime=\"%d\"loanmoneyrate=\"%s\"loanfood=\"%d\"loanfoodtime=\"%d\"loanfoodrate=\"%s\""
               "callmoney=\"%d\">",
               npc.id, npc.city ? npc.city->getId() : -1, npc.active, npc.currentTask, npc.intimacy, npc.loanMoney,
               npc.loanMoneyTime, rateText(npc.loanMoneyRate).c_str(), npc.loanFood, npc.loanFoodTime,
               rateText(npc.loanFoodRate).c_str(), npc.callMoney);
    buffer.appendText(line);
    for (int i = 0; i < CNpcInfo::kValueCount; ++i) {
        char number[kIntTextSize + 1];
        formatText(number, sizeof number, i == 0 ? "%d" : ",%d", npc.values[i]);
        buffer.appendText(number);
    }
    buffer.appendText("</npc>\n");
}

void readNpc(const CXMLNode& e, CNpcInfo& npc)
{
    const int city = e.attributeInt("city", -1);
    npc.city = city < 0 ? nullptr : CCityManager::getInstance()->findCity(city);
    npc.active = e.attributeInt("visible", 0);
    npc.currentTask = e.attributeInt("curtaskname", 0);
    npc.intimacy = e.attributeInt("intimacy", 0);
    npc.loanMoney = e.attributeInt("loanmoney", 0);
    npc.loanMoneyTime = e.attributeInt("loanmoneytime", 0);
    npc.loanMoneyRate = rateOf(e.attribute("loanmoneyrate"));
    npc.loanFood = e.attributeInt("loanfood", 0);
    npc.loanFoodTime = e.attributeInt("loanfoodtime", 0);
    npc.loanFoodRate = rateOf(e.attribute("loanfoodrate"));
    if (e.attribute("callmoney"))
        npc.callMoney = e.attributeInt("callmoney", 0);
    readCommaNumbers(e.text(), npc.values.data(), npc.values.size());
}

} // namespace

void CNpcInfoManager::writeSaveBlock(CTextBuffer& buffer) const
{
    buffer.appendText("<npcinfo>\n");
    for (const CNpcInfo& npc : m_npcs)
        appendNpc(buffer, npc);
    buffer.appendText("</npcinfo>\n");
}

void CNpcInfoManager::readSaveBlock(const CXMLNode& element)
{
    if (!element)
        return;
    for (CXMLNode e = element.firstChild("npc"); e; e = e.nextSiblingNamed("npc")) {
        const int id = textToInt(e.attribute("id"));
        if (id >= kCount)
            return;
        if (id < 0) {
            cocos2d::log("save: NPC %d has a negative id; skipped", id);
            continue;
        }
        readNpc(e, m_npcs[id]);
    }
}
