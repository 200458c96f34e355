#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The research orders of the camps: twenty lists of technology ids, one per order type, read from
// "config/world/technologyorder.txt". A computer camp researches the first technology of its list it lacks.
class CTechnologOrderManager {
public:
    static constexpr const char* kPath = "config/world/technologyorder.txt";
    static constexpr int kOrderTypes = 20;
    // Far more than the technologies there are; a broken file cannot grow a list beyond it.
    static constexpr std::size_t kMaxOrderLength = 1000;

    // Created and loaded on first use; a missing or unparsable file ends the program with the load error.
    static CTechnologOrderManager* getInstance();
    static void release();

    virtual ~CTechnologOrderManager() = default;

    // Replaces every list from a table text. False, with the lists left empty, when the text is not JSON.
    bool parse(std::string_view text);
    // The list of an order type; empty for a type outside 0..19.
    const std::vector<int>& order(int type) const;

    std::vector<int> orders[kOrderTypes];
};

// The numbers of a comma-separated text in order: empty pieces are skipped, a piece without a number is 0.
std::vector<int> parseOrderText(std::string_view text, std::size_t limit);
