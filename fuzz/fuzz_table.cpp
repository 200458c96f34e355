// Configuration tables and comma-separated frame lists: any bytes give a table or a clean parse failure.
#include "common/ConfigTable.h"
#include "common/CsvReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Runs the same bytes through two readers in turn: the configuration table, whose rows are queried
// only when the parse succeeds, then the comma-separated reader, which goes through the text line
// by line whatever the table made of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    CConfigTable table;
    if (table.parse(text)) {
        for (int i = 0; i < table.rowCount(); ++i) {
            CConfigRow row = table.row(i);
            (void)row.getInt("ID");
            (void)row.getFloat("Rate");
            (void)row.getText("Name");
        }
    }
    CCsvReader csv;
    for (char* line = csv.open(text.data()); line;) {
        line = csv.readLine(line);
        // The bound is inclusive to ask for one column past the end: with 3 columns, index 3 is
        // requested too.
        for (int c = 0; c <= csv.getColumnCount(); ++c) {
            (void)csv.getInt(c);
            (void)csv.getFloat(c);
        }
    }
    csv.close();
    return 0;
}
