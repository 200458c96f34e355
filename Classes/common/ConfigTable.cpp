#include "common/ConfigTable.h"

#include "common/DebugLog.h"
#include "platform/FileIO.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

struct CConfigTable::Impl {
    rapidjson::Document doc;
    const rapidjson::Value* rows = nullptr;
    // The first row's column names and their places in it, when no name is there twice; by row, whether it
    // names the same columns in the same order, so that a column is at the same place in it.
    std::unordered_map<std::string_view, rapidjson::SizeType> columns;
    std::vector<bool> sameColumns;
};

namespace {

const rapidjson::Value* asValue(const void* p)
{
    return static_cast<const rapidjson::Value*>(p);
}

} // namespace

const void* CConfigRow::find(const char* column) const
{
    const rapidjson::Value* row = asValue(_value);
    if (!row || !row->IsObject() || !column) {
        return nullptr;
    }
    if (!_columns) {
        // FindMember walks the members in order, so a repeated name yields its first value.
        auto it = row->FindMember(column);
        return it == row->MemberEnd() ? nullptr : &it->value;
    }
    // A row laid out as the table's first: the column's place comes from the table's names, not from a walk over
    // the row's (a row of sixty columns was read column by column, each search from the first).
    const auto& columns = *static_cast<const std::unordered_map<std::string_view, rapidjson::SizeType>*>(_columns);
    const auto place = columns.find(column);
    return place == columns.end() ? nullptr : &row->MemberBegin()[place->second].value;
}

bool CConfigRow::has(const char* column) const
{
    return find(column) != nullptr;
}

bool CConfigRow::hasInt(const char* column) const
{
    const rapidjson::Value* v = asValue(find(column));
    return v && v->IsInt();
}

bool CConfigRow::hasText(const char* column) const
{
    const rapidjson::Value* v = asValue(find(column));
    return v && v->IsString();
}

int CConfigRow::getInt(const char* column) const
{
    const rapidjson::Value* v = asValue(find(column));
    if (!v || !v->IsNumber()) {
        return 0;
    }
    if (v->IsInt()) {
        return v->GetInt();
    }
    double d = std::trunc(v->GetDouble());
    if (d >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (d <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(d);
}

float CConfigRow::getFloat(const char* column) const
{
    const rapidjson::Value* v = asValue(find(column));
    return v && v->IsNumber() ? static_cast<float>(v->GetDouble()) : 0.0f;
}

const char* CConfigRow::getText(const char* column) const
{
    const rapidjson::Value* v = asValue(find(column));
    return v && v->IsString() ? v->GetString() : "";
}

namespace {

bool sameName(const rapidjson::Value& a, const rapidjson::Value& b)
{
    return a.GetStringLength() == b.GetStringLength() &&
           std::memcmp(a.GetString(), b.GetString(), a.GetStringLength()) == 0;
}

bool sameNamesInOrder(const rapidjson::Value& row, const rapidjson::Value& reference)
{
    if (!row.IsObject() || row.MemberCount() != reference.MemberCount())
        return false;
    for (auto a = row.MemberBegin(), b = reference.MemberBegin(); a != row.MemberEnd(); ++a, ++b)
        if (!sameName(a->name, b->name))
            return false;
    return true;
}

} // namespace

// The tables' rows all name the same columns in the same order: the first row's names are placed once and every
// other row's checked against them, in a pass over the names.
void CConfigTable::placeColumns(Impl& impl)
{
    const rapidjson::Value& rows = *impl.rows;
    impl.columns.clear();
    impl.sameColumns.assign(rows.Size(), false);
    if (rows.Empty() || !rows[0].IsObject())
        return;
    const rapidjson::Value& first = rows[0];
    for (rapidjson::SizeType i = 0; i < first.MemberCount(); ++i) {
        const rapidjson::Value& name = first.MemberBegin()[i].name;
        if (!impl.columns.emplace(std::string_view(name.GetString(), name.GetStringLength()), i).second) {
            impl.columns.clear(); // a name twice: its rows are searched, which finds the first
            return;
        }
    }
    for (rapidjson::SizeType i = 0; i < rows.Size(); ++i)
        impl.sameColumns[i] = sameNamesInOrder(rows[i], first);
}

CConfigTable::CConfigTable() : _impl(std::make_unique<Impl>()) {}
CConfigTable::~CConfigTable() = default;
CConfigTable::CConfigTable(CConfigTable&&) noexcept = default;
CConfigTable& CConfigTable::operator=(CConfigTable&&) noexcept = default;

std::string jsonProblem(int parseErrorCode, std::size_t offset)
{
    return std::string("not JSON: ") + rapidjson::GetParseError_En(static_cast<rapidjson::ParseErrorCode>(parseErrorCode)) +
           " at byte " + std::to_string(offset);
}

std::string tableTextProblem(std::string_view text)
{
    CConfigTable table;
    if (!table.parse(text))
        return table.error();
    return "its rows are not this table's";
}

CConfigTable CConfigTable::load(const char* path)
{
    CConfigTable table;
    std::string text = readResourceText(path);
    fatalFileError(!table.parse(text), path, table.error());
    return table;
}

bool CConfigTable::parse(std::string_view text)
{
    _impl = std::make_unique<Impl>();
    _rowCount = 0;
    _error.clear();
    // Only space, tab, CR and LF may stand around the document; the length-taking parse would skip a byte
    // order mark silently, so it is refused here.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        _error = "not JSON: it starts with a byte order mark";
        return false;
    }
    // Iterative parsing keeps a deeply nested file from exhausting the stack.
    _impl->doc.Parse<rapidjson::kParseIterativeFlag>(text.empty() ? "" : text.data(), text.size());
    if (_impl->doc.HasParseError()) {
        _error = text.empty() ? std::string("the file is missing or empty")
                              : jsonProblem(_impl->doc.GetParseError(), _impl->doc.GetErrorOffset());
        return false;
    }
    const rapidjson::Value& root = _impl->doc;
    if (root.IsObject() && root.MemberCount() > 0 && root.MemberBegin()->value.IsArray()) {
        _impl->rows = &root.MemberBegin()->value;
        _rowCount = static_cast<int>(_impl->rows->Size());
        placeColumns(*_impl);
    }
    return true;
}

CConfigRow CConfigTable::row(int index) const
{
    if (index < 0 || index >= _rowCount) {
        return CConfigRow(nullptr, nullptr);
    }
    const auto i = static_cast<rapidjson::SizeType>(index);
    return CConfigRow(&(*_impl->rows)[i], _impl->sameColumns[i] ? &_impl->columns : nullptr);
}
