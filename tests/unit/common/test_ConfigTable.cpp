/*
 * Pins down the two readers of table data: the JSON config table, read by row and column name, and
 * the CSV reader, read line by line through a moving pointer. For JSON, a file that cannot be
 * parsed stops the program with a message box, whereas valid JSON of an unexpected shape loads as
 * an empty table. For CSV, the header fixes the column count, and each later readLine call
 * overwrites the cells of the line before. Malformed input must end in a defined result in both.
 */
#include <gtest/gtest.h>

#include "CommonTestFiles.h"
#include "FatalStopCapture.h"
#include "common/ConfigTable.h"
#include "common/CsvReader.h"

#include <string>
#include <vector>

namespace {

TEST(ConfigTable, BrokenFilesStopWithTheLoadErrorBox)
{
    TempFolder dir("tables");
    struct Case {
        const char* name;
        std::string path;
    };
    // The bad files cover both absent content and text that a lenient parser might let through,
    // such as a trailing comma, a comment or a byte order mark. The 100000 open brackets must be
    // refused like the others, not exhaust the stack.
    const Case cases[] = {
        {"missing", dir.path("city.txt")},
        {"empty", dir.write("empty.txt", "")},
        {"white space only", dir.write("blank.txt", " \r\n\t")},
        {"unparsable", dir.write("bad.txt", "{\"rows\": [ {\"ID\": 1}, ]}")},
        {"comment", dir.write("comment.txt", "// rows\n{\"rows\": []}")},
        {"text after the root", dir.write("trailing.txt", "{\"rows\": []} x")},
        {"unclosed", dir.write("unclosed.txt", "{\"rows\": [{\"ID\": 1}")},
        {"deeply nested", dir.write("deep.txt", std::string(100000, '['))},
        {"byte order mark", dir.write("bom.txt", "\xEF\xBB\xBF{\"rows\": []}")},
    };
    for (const Case& c : cases) {
        // A new capture for each case starts the box count at zero, so exactly one box per file
        // can be checked.
        FatalStopCapture stop;
        EXPECT_THROW(CConfigTable::load(c.path.c_str()), FatalStop) << c.name;
        EXPECT_EQ(stop.boxes, 1) << c.name;
        // The file is named, then why it is refused.
        EXPECT_EQ(stop.text.rfind(loadErrorMessage(0, c.path.c_str()) + " ", 0), 0u) << c.name << ": " << stop.text;
        EXPECT_TRUE(stop.text.find("not JSON") != std::string::npos ||
                    stop.text.find("missing or empty") != std::string::npos)
            << c.name << ": " << stop.text;
        EXPECT_EQ(stop.title, "error") << c.name;
    }
}

TEST(ConfigTable, OtherShapesLoadEmptyWithoutAMessage)
{
    // Rows come from an array under the root object's first member. In the third text that member
    // is 5, so the array under "more" is not used and the table stays empty.
    const char* shapes[] = {
        "{\"rows\": []}", "[{\"ID\": 1}]", "{\"rows\": 5, \"more\": [{\"ID\": 1}]}", "{}", "7", "\"text\"",
    };
    for (const char* text : shapes) {
        FatalStopCapture stop;
        CConfigTable t;
        EXPECT_TRUE(t.parse(text)) << text;
        EXPECT_EQ(t.rowCount(), 0) << text;
        EXPECT_EQ(stop.boxes, 0) << text;
    }
}

TEST(ConfigTable, CellsByColumnName)
{
    CConfigTable t;
    ASSERT_TRUE(t.parse(R"({"anyName": [
        {"ID": 1, "Name": "Ardel", "Rate": 0.5, "ID": 99},
        {"ID": 2},
        {"Name": 3, "ID": "4", "Rate": 2, "Big": 1e12, "Neg": -7.9},
        "not a row"
    ], "second": []})"));
    // The plain text in the array still counts as a row, which keeps row numbers equal to array
    // positions. Its cells read as missing.
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.row(0).getInt("ID"), 1); // a repeated column uses its first value
    EXPECT_STREQ(t.row(0).getText("Name"), "Ardel");
    EXPECT_FLOAT_EQ(t.row(0).getFloat("Rate"), 0.5f);
    EXPECT_EQ(t.row(1).getInt("ID"), 2); // only an ID: the name reads empty
    EXPECT_STREQ(t.row(1).getText("Name"), "");
    EXPECT_FALSE(t.row(1).has("Name"));
    EXPECT_STREQ(t.row(2).getText("Name"), ""); // wrong JSON types read as missing
    // The text "4" is not converted to a number, so the cell gives the default 0.
    EXPECT_EQ(t.row(2).getInt("ID"), 0);
    EXPECT_FLOAT_EQ(t.row(2).getFloat("Rate"), 2.0f);
    // Numbers outside the int range are clamped, so 1e12 gives the largest int. Fractions are cut
    // toward zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(t.row(2).getInt("Big"), 2147483647);
    EXPECT_EQ(t.row(2).getInt("Neg"), -7);
    EXPECT_EQ(t.row(2).getInt("id"), 0); // names are case-sensitive
    EXPECT_EQ(t.row(3).getInt("ID"), 0);
    // With four rows, 4 and -1 lie just outside the table. Both give a row without cells, so
    // callers can ask it safely.
    EXPECT_FALSE(t.row(4).has("ID"));
    EXPECT_FALSE(t.row(-1).has("ID"));
}

// Rows naming the first row's columns in its order, and rows that do not (another order, a column more or
// less, a name twice): each cell is the row's own.
TEST(ConfigTable, RowsLaidOutAsTheFirstOrNot)
{
    CConfigTable t;
    ASSERT_TRUE(t.parse(R"({"rows": [
        {"ID": 1, "Name": "a", "Rate": 0.5},
        {"ID": 2, "Name": "b", "Rate": 1.5},
        {"Name": "c", "ID": 3, "Rate": 2.5},
        {"ID": 4, "Name": "d"},
        {"ID": 5, "Name": "e", "Rate": 3.5, "More": 7},
        {"ID": 6, "Name": "f", "ID": 60},
        {"id": 7, "Name": "g", "Rate": 4.5}
    ]})"));
    struct Case {
        int id;
        const char* name;
        float rate;
    };
    // A missing Rate reads as 0, the doubled ID keeps its first value 6, and the lower-case "id"
    // leaves ID at 0.
    const Case rows[] = {{1, "a", 0.5f}, {2, "b", 1.5f}, {3, "c", 2.5f}, {4, "d", 0.0f},
                         {5, "e", 3.5f}, {6, "f", 0.0f}, {0, "g", 4.5f}};
    ASSERT_EQ(t.rowCount(), 7);
    for (int i = 0; i < t.rowCount(); ++i) {
        const CConfigRow row = t.row(i);
        // Rate is asked for first although it is not the first column, so the lookup cannot depend
        // on cells being read in layout order.
        EXPECT_FLOAT_EQ(row.getFloat("Rate"), rows[i].rate) << i;
        EXPECT_EQ(row.getInt("ID"), rows[i].id) << i;
        EXPECT_STREQ(row.getText("Name"), rows[i].name) << i;
        EXPECT_FALSE(row.has("More") && i != 4) << i;
    }
    EXPECT_EQ(t.row(4).getInt("More"), 7);
}

TEST(ConfigTable, LoadsAShippedStyleFile)
{
    TempFolder dir("tables-ok");
    std::string path = dir.write("careers.txt", "{\"career\": [{\"ID\": 3, \"Desc\": \"^12\"}]}");
    CConfigTable t = CConfigTable::load(path.c_str());
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_STREQ(t.row(0).getText("Desc"), "^12");
}

// Copies the cells out as strings, because the next readLine replaces them. The count comes from
// the header, not from the current line.
std::vector<std::string> cellsOf(const CCsvReader& r)
{
    std::vector<std::string> cells;
    for (int i = 0; i < r.getColumnCount(); ++i) {
        cells.push_back(r.getCell(i));
    }
    return cells;
}

TEST(CsvReader, CellsAndQuotes)
{
    struct Case {
        const char* line;
        std::vector<std::string> cells;
    };
    // A quote opens a quoted cell only at the cell's start, so p"q keeps its quote. Inside one, a
    // doubled quote stands for a single quote, and text after the closing quote is joined on,
    // giving quotedtail. The cases also end their lines in each of the three ways: \n, \r\n and
    // \r.
    const Case cases[] = {
        {"a,\"b,c\",d\n", {"a", "b,c", "d"}},
        {"\"say \"\"hi\"\"\",x,y\n", {"say \"hi\"", "x", "y"}},
        {"\"quoted\"tail,x,y\r\n", {"quotedtail", "x", "y"}},
        {"p\"q,x,y\r", {"p\"q", "x", "y"}},
        {"1,2,3,4,5\n", {"1", "2", "3"}}, // cells beyond the header's count are ignored
    };
    for (const Case& c : cases) {
        std::string text = std::string("h1,h2,h3\n") + c.line;
        CCsvReader r;
        char* p = r.open(text.data());
        // The first readLine only passes the header; the data line needs a second call with the
        // returned pointer.
        p = r.readLine(p);
        ASSERT_NE(p, nullptr);
        p = r.readLine(p);
        ASSERT_NE(p, nullptr) << c.line;
        EXPECT_EQ(cellsOf(r), c.cells) << c.line;
        EXPECT_EQ(r.readLine(p), nullptr);
        r.close();
    }
}

TEST(CsvReader, MalformedTextsStayInBounds)
{
    struct Case {
        const char* name;
        std::string text;
        int rows; // data lines read after the header
        std::string firstCell;
    };
    // In "\n\r\n\r" the three line ends make an empty header and two empty rows. A header without
    // a line end is not read at all, so no rows follow. An unterminated quote takes in the comma
    // but stops at the line end, giving abc,x.
    const Case cases[] = {
        {"unterminated quote", "a,b\n\"abc,x\n", 1, "abc,x"},
        {"empty text", "", 0, ""},
        {"only line ends", "\n\r\n\r", 2, ""},
        {"header without line end", "a,b,c", 0, ""},
        {"lone quote", "a,b\n\"\n", 1, ""},
        {"doubled quote at the end", "a\n\"x\"\"\n", 1, "x\""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        CCsvReader r;
        char* p = r.open(text.data());
        p = r.readLine(p);
        int rows = 0;
        std::string first;
        while (p) {
            p = r.readLine(p);
            if (p) {
                ++rows;
                // Kept from row one only, since later rows overwrite the reader's cells.
                first = rows == 1 ? r.getCell(0) : first;
            }
        }
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(first, c.firstCell) << c.name;
        r.close();
    }
}

TEST(CsvReader, LinesAndNumbers)
{
    std::string text = "name,x,y\r\nlogo, 12,2.5\r\nshort\nlast,1,1";
    CCsvReader r;
    char* p = r.open(text.data());
    EXPECT_EQ(r.getColumnCount(), 3);
    // Counts line ends, header included: three here, as the last line has none.
    EXPECT_EQ(r.getLineCount(), 3);
    p = r.readLine(p); // header
    p = r.readLine(p);
    EXPECT_STREQ(r.getCell(0), "logo");
    // The number skips the leading space that the cell's text, checked below, still holds.
    EXPECT_EQ(r.getInt(1), 12);
    EXPECT_FLOAT_EQ(r.getFloat(2), 2.5f);
    p = r.readLine(p); // fewer cells: the others keep the previous line's
    EXPECT_STREQ(r.getCell(0), "short");
    EXPECT_STREQ(r.getCell(1), " 12");
    EXPECT_EQ(r.readLine(p), nullptr); // a last line without a line end is not read
    // A readLine that returns null leaves the cells of the last line read in place.
    EXPECT_STREQ(r.getCell(0), "short");
    EXPECT_STREQ(r.getCell(7), "");

    std::string noEnd = "a,b,c";
    CCsvReader single;
    single.open(noEnd.data());
    // Without a line end the last name is not counted, so three names with two commas give 2.
    EXPECT_EQ(single.getColumnCount(), 2);
    EXPECT_EQ(single.getLineCount(), 0);
    EXPECT_EQ(single.open(nullptr), nullptr);
}

} // namespace
