#pragma once

#include <array>
#include <cstdint>

class CCamp;

// The first 80 camp colours as records, for the camp-colour picker.
class CCampColorList {
public:
    static constexpr int kColourCount = 80;
    static constexpr int kFirstNameTextId = 7800;

    struct Record {
        int index = 0;
        std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
        // 1 for dark colours that take white text, 0 for light ones.
        int dark = 0;
        int nameTextId = 0;
        int spare[2] = {};
        // Filled by the picker.
        CCamp* holder = nullptr;
    };

    static CCampColorList* getInstance();
    const std::array<Record, kColourCount>& records() const { return m_records; }
    Record& record(int index) { return m_records[static_cast<std::size_t>(index)]; }

private:
    CCampColorList();
    std::array<Record, kColourCount> m_records;
};
