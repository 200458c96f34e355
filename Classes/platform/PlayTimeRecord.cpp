/*
 * Turns the play-time record into text and back, and handles the parent code inside it. Parsing
 * moves a Reader once over the opening tag and gathers the attributes into a local record;
 * formatting passes the code through parentCodeForSave first. A parent code has two accepted
 * forms, four plain digits or "salt:digest" in hexadecimal, and saving turns the first into the
 * second.
 */
#include "platform/PlayTimeRecord.h"

#include "platform/Sha256.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

constexpr std::size_t kStoredCodeLimit = 127;
constexpr std::size_t kSaltBytes = 16;
constexpr int kShortDay = 5400;
constexpr int kLongDay = 10800;

// A cursor over a text it does not own, so the text must outlive it. m_at never passes the end,
// which keeps the compare and substr calls within range.
class Reader {
public:
    explicit Reader(const std::string& text) : m_text(text) {}

    void skipSpace()
    {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    bool take(const char* literal)
    {
        const std::size_t length = std::strlen(literal);
        // Near the end compare sees a shorter rest, which counts as different. The cursor moves
        // only on a match, so callers can try one literal after another.
        if (m_text.compare(m_at, length, literal) != 0)
            return false;
        m_at += length;
        return true;
    }
    bool skipPast(const char* literal)
    {
        const std::size_t found = m_text.find(literal, m_at);
        if (found == std::string::npos)
            return false;
        m_at = found + std::strlen(literal);
        return true;
    }
    std::string name()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[m_at])) ||
                                        m_text[m_at] == '_' || m_text[m_at] == '-' || m_text[m_at] == ':'))
            ++m_at;
        return m_text.substr(start, m_at - start);
    }
    // The closing quote must be of the same kind as the opening one. A value with '<' in it is
    // refused, as XML does not allow it there; entities such as "&amp;" are kept as they stand.
    bool quoted(std::string& value)
    {
        if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '\''))
            return false;
        const char quote = m_text[m_at++];
        const std::size_t end = m_text.find(quote, m_at);
        if (end == std::string::npos)
            return false;
        value = m_text.substr(m_at, end - m_at);
        m_at = end + 1;
        return value.find('<') == std::string::npos;
    }

private:
    const std::string& m_text;
    std::size_t m_at = 0;
};

// Like the C library's reading of a number: leading digits, 0 without any; held within int.
int numberOf(const std::string& text)
{
    long long value = 0;
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    // Capping at each digit keeps the sum far below the long long limit: "99999999999" stays at
    // 2147483647, and "-5x" gives -5.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

// A repeated attribute overwrites the earlier one, and an unknown name is ignored.
void keepAttribute(TPlayTimeRecord& record, const std::string& name, const std::string& value)
{
    if (name == "year")
        record.year = numberOf(value);
    else if (name == "month")
        record.month = numberOf(value);
    else if (name == "day")
        record.day = numberOf(value);
    else if (name == "remaintime")
        record.remaining = numberOf(value);
    else if (name == "parentmode")
        record.parentMode = numberOf(value);
    else if (name == "password")
        record.code = value;
}

bool isHex(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool isLegacyCode(const std::string& stored)
{
    if (stored.size() != 4)
        return false;
    for (char c : stored)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The cut is at the first colon; a second one would land in the digest and fail isHex. The form
// made by storedParentCode has 32 + 1 + 64 = 97 characters, within the limit.
bool splitDigestForm(const std::string& stored, std::string& salt, std::string& digest)
{
    const std::size_t colon = stored.find(':');
    if (colon == std::string::npos || stored.size() > kStoredCodeLimit)
        return false;
    salt = stored.substr(0, colon);
    digest = stored.substr(colon + 1);
    return isHex(salt) && isHex(digest);
}

std::string randomSalt()
{
    // Not a rule of the game: the salt comes from the system, never from the game's generator.
    std::random_device device;
    std::string salt;
    char byte[3];
    // Each pass adds one byte as two digits, so 16 bytes give 32 characters; the buffer's third
    // place is for the closing NUL.
    for (std::size_t i = 0; i < kSaltBytes; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned>(device() & 0xff));
        salt += byte;
    }
    return salt;
}

} // namespace

PlayTimeText parsePlayTimeRecord(const std::string& text, TPlayTimeRecord& record)
{
    Reader in(text);
    // The byte order mark is optional, so the result is not looked at.
    in.take("\xEF\xBB\xBF");
    in.skipSpace();
    if (in.take("<?") && !in.skipPast("?>"))
        return PlayTimeText::kUnparsable;
    in.skipSpace();
    if (!in.take("<"))
        return PlayTimeText::kUnparsable;
    const std::string element = in.name();
    if (element.empty())
        return PlayTimeText::kUnparsable;
    // Gathered apart from the caller's record, which stays untouched unless the answer is kRecord.
    TPlayTimeRecord read;
    for (;;) {
        in.skipSpace();
        // Reading stops at the end of the opening tag; whatever follows it is not checked.
        if (in.take("/>") || in.take(">"))
            break;
        const std::string name = in.name();
        std::string value;
        in.skipSpace();
        // This also ends the loop when the text runs out inside the tag, because name() is then
        // empty.
        if (name.empty() || !in.take("="))
            return PlayTimeText::kUnparsable;
        in.skipSpace();
        if (!in.quoted(value))
            return PlayTimeText::kUnparsable;
        keepAttribute(read, name, value);
    }
    // Tested after the attributes, so a broken tag of another element is kUnparsable, not
    // kNoRecord. loadPlayTime overwrites the file in the first case and leaves it alone in the
    // second.
    if (element != "lastgametime")
        return PlayTimeText::kNoRecord;
    record = read;
    return PlayTimeText::kRecord;
}

std::string formatPlayTimeRecord(const TPlayTimeRecord& record)
{
    // The result is empty or made of hexadecimal digits and one colon, at most 127 characters, so
    // it needs no escaping and the text fits the buffer.
    const std::string code = parentCodeForSave(record.code);
    char text[1024];
    std::snprintf(text, sizeof text,
                  "<lastgametime year=\"%d\"month=\"%d\"day=\"%d\"remaintime=\"%d\"parentmode=\"%d\"password=\"%s\">"
                  "</lastgametime>",
                  record.year, record.month, record.day, record.remaining, record.parentMode, code.c_str());
    return text;
}

int playTimeDayKey(int year, int month, int day)
{
    // The weights exceed the largest day and the largest month part, which keeps the order across
    // month and year ends: 31 December 2023 gives 2023631 and 1 January 2024 gives 2024051. The
    // difference of two keys is not a number of days.
    return year * 1000 + month * 50 + day;
}

int newDayAllowance(int weekday)
{
    return weekday == 5 || weekday == 6 ? kLongDay : kShortDay;
}

std::string storedParentCode(const std::string& typed)
{
    if (typed.empty())
        return {};
    const std::string salt = randomSalt();
    // The salt goes into the digest as its hexadecimal text, not as raw bytes; parentCodeMatches
    // must join the two in the same way.
    return salt + ":" + sha256Hex(salt + typed);
}

bool parentCodeMatches(const std::string& stored, const std::string& typed)
{
    if (isLegacyCode(stored))
        return stored == typed;
    std::string salt;
    std::string digest;
    // A stored code in neither form, the empty one included, matches no typed code.
    if (!splitDigestForm(stored, salt, digest))
        return false;
    return sha256Hex(salt + typed) == digest;
}

std::string parentCodeForSave(const std::string& stored)
{
    // A digest form is returned unchanged below, so repeated saves do not hash it again.
    if (isLegacyCode(stored))
        return storedParentCode(stored);
    std::string salt;
    std::string digest;
    return splitDigestForm(stored, salt, digest) ? stored : std::string();
}
