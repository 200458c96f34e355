#pragma once

#include "common/ConfigTable.h"

#include <cstdint>

// A record's integer column: the column name in the table file and the field it fills.
template <class Record> struct IntColumn {
    const char* name;
    int32_t Record::*field;
};

// Fills every listed field from the row (a missing column reads 0).
template <class Record, size_t N>
void readIntColumns(const CConfigRow& row, Record& record, const IntColumn<Record> (&columns)[N])
{
    for (const IntColumn<Record>& column : columns)
        record.*column.field = row.getInt(column.name);
}
