/*
 * Turns a config table into per-type lists of numbers and hands them out through one lazily built
 * instance. The first getInstance() reads the resource text and passes it to parse(), which
 * appends each row's numbers, split by parseOrderText(), to the list its type selects. order()
 * then gives references into those lists, so they hold only while the instance lives.
 */
#include "world/CTechnologOrderManager.h"

#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"

#include "base/CCConsole.h"

#include <climits>
#include <memory>
#include <string>

namespace {

std::unique_ptr<CTechnologOrderManager>& orderManagerSlot()
{
    static std::unique_ptr<CTechnologOrderManager> manager;
    return manager;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Leading blanks and a sign, then the digits up to the first other character; clamped to the int range.
int readNumber(std::string_view piece)
{
    std::size_t i = 0;
    while (i < piece.size() && isBlank(piece[i]))
        ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-'))
        negative = piece[i++] == '-';
    long long value = 0;
    // Growth stops once the value passes INT_MAX, so the long long cannot overflow however many
    // digits follow; the rest are still consumed. "99999999999" ends up as INT_MAX.
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i)
        if (value <= INT_MAX)
            value = value * 10 + (piece[i] - '0');
    if (negative)
        value = -value;
    return static_cast<int>(value < INT_MIN ? INT_MIN : (value > INT_MAX ? INT_MAX : value));
}

} // namespace

std::vector<int> parseOrderText(std::string_view text, std::size_t limit)
{
    std::vector<int> numbers;
    std::size_t start = 0;
    // "3,,x,7" gives 3, 0, 7. After the last piece start is size + 1, which ends the loop; a
    // trailing comma adds nothing.
    while (start <= text.size() && numbers.size() < limit) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            numbers.push_back(readNumber(text.substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

CTechnologOrderManager* CTechnologOrderManager::getInstance()
{
    std::unique_ptr<CTechnologOrderManager>& manager = orderManagerSlot();
    if (!manager) {
        manager = std::make_unique<CTechnologOrderManager>();
        const std::string text = readResourceText(kPath);
        fatalLoadError(!manager->parse(text), 0, kPath);
    }
    return manager.get();
}

// Pointers from getInstance() and references from order() dangle after this; the next
// getInstance() loads the table anew.
void CTechnologOrderManager::release()
{
    orderManagerSlot().reset();
}

bool CTechnologOrderManager::parse(std::string_view text)
{
    for (std::vector<int>& list : orders)
        list.clear();
    CConfigTable table;
    if (text.empty() || !table.parse(text))
        return false;
    for (int i = 0; i < table.rowCount(); ++i) {
        const CConfigRow row = table.row(i);
        const int type = row.getInt("ID");
        if (type < 0 || type >= kOrderTypes) {
            cocos2d::log("%s: row %d names order type %d, outside 0..%d", kPath, i, type, kOrderTypes - 1);
            continue;
        }
        if (!row.has("Order"))
            continue;
        // Rows sharing a type extend one list in row order, under a common cap: with 990 numbers
        // held, a further row adds at most 10.
        std::vector<int>& list = orders[type];
        if (list.size() >= kMaxOrderLength)
            continue;
        const std::vector<int> more = parseOrderText(row.getText("Order"), kMaxOrderLength - list.size());
        list.insert(list.end(), more.begin(), more.end());
    }
    return true;
}

const std::vector<int>& CTechnologOrderManager::order(int type) const
{
    // Static, because the caller receives a reference that must outlive this call.
    static const std::vector<int> none;
    return type >= 0 && type < kOrderTypes ? orders[type] : none;
}
