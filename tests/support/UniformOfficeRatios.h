#pragma once

#include "game/OfficerRatio.h"

#include <vector>

// Holds every row and column of the office ratio table at one value while it lives, and puts the table that
// stood before back on leaving (the shipped one, when start-up had read it).
class UniformOfficeRatios {
public:
    explicit UniformOfficeRatios(float value, int rows = 300)
    {
        COfficeRatioTable* table = COfficeRatioTable::getInstance();
        for (int n = 0; n < table->rowCount(); ++n) {
            COfficeRatioTable::Row row;
            for (int c = 0; c < COfficeRatioTable::kColumns; ++c)
                row[static_cast<std::size_t>(c)] = table->value(n, c);
            m_saved.push_back(row);
        }
        COfficeRatioTable::Row row;
        row.fill(value);
        table->setRows(std::vector<COfficeRatioTable::Row>(static_cast<std::size_t>(rows), row));
    }
    ~UniformOfficeRatios() { COfficeRatioTable::getInstance()->setRows(m_saved); }
    UniformOfficeRatios(const UniformOfficeRatios&) = delete;
    UniformOfficeRatios& operator=(const UniformOfficeRatios&) = delete;

private:
    std::vector<COfficeRatioTable::Row> m_saved;
};
