#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Row lookups the tables share.
namespace TableRows {

// The first row whose ID matches, in list order; null when none does.
template <class Row>
const Row* FindByID(const std::vector<Row>& rows, int id) {
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.ID == id; });
    return it != rows.end() ? &*it : nullptr;
}

// The row with this ID as `rows` hold it, or a new row with this ID: what a sheet that
// replaces the rows starts each row from, so that the fields it does not carry are kept.
template <class Row>
Row Previous(const std::vector<Row>& rows, int id) {
    const Row* found = FindByID(rows, id);
    Row row = found ? *found : Row{};
    row.ID = id;
    return row;
}

// Row level - 1 of a per-level list; levels beyond the list give its last row and levels below
// 1 its first. An empty list is a content error.
template <class Row>
const Row& ForLevel(const std::vector<Row>& rows, int level, std::string_view list) {
    if (rows.empty()) throw std::out_of_range(std::string(list) + " has no rows");
    return rows[std::min(static_cast<std::size_t>(std::max(level, 1)), rows.size()) - 1];
}

}  // namespace TableRows
