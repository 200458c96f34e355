#pragma once

#include <array>

class CCity;

// One NPC of the campaign: whether he is about and the city he stays in.
struct CNpcInfo {
    int id = 0;
    int active = 0;
    CCity* city = nullptr;
};

// The campaign's thirty NPC records, by slot 0..29. Only what the rules ask of them lives here yet.
class CNpcInfoManager {
public:
    static constexpr int kCount = 30;

    static CNpcInfoManager* getInstance();

    // Null outside 0..29.
    CNpcInfo* getNpc(int slot);
    const CNpcInfo* getNpc(int slot) const;
    // Every slot back to an absent NPC numbered by its slot.
    void reset();

private:
    CNpcInfoManager();

    std::array<CNpcInfo, kCount> m_npcs{};
};
