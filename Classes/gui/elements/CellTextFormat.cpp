/*
 * Formats cell values into a caller's buffer through snprintf, which cuts a text that is too long
 * and still ends it, provided the size is above zero. Names are built in a local array first and
 * then copied, because that array is gone after the return.
 */
#include "gui/elements/CellTextFormat.h"

#include <cstdio>
#include <cstring>

#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"

const char* CellText::text(const char* t)
{
    std::snprintf(_buffer, std::size_t(_size), "%s", t != nullptr ? t : "");
    return _buffer;
}

const char* CellText::number(long long value)
{
    std::snprintf(_buffer, std::size_t(_size), "%lld", value);
    return _buffer;
}

const char* CellText::language(int id)
{
    return text(CLanguageManager::getInstance()->getText(std::uint32_t(id)));
}

const char* CellText::name(const CCamp* camp)
{
    if (camp == nullptr)
        return text(kCellNotApplicable);
    char name[256];
    return text(camp->getName(name, sizeof name));
}

const char* CellText::name(const CGeneral* general)
{
    if (general == nullptr)
        return text(kCellNotApplicable);
    char name[256];
    return text(general->getFullName(name, sizeof name));
}

const char* CellText::append(const char* t)
{
    std::size_t used = std::strlen(_buffer);
    // Needs room for at least one more character: with size 10, seven characters used leave space
    // for two, and nine leave the buffer unchanged.
    if (used + 1 < std::size_t(_size))
        std::snprintf(_buffer + used, std::size_t(_size) - used, "%s", t != nullptr ? t : "");
    return _buffer;
}
