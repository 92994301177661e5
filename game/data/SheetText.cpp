/*
 * Splits a tab-separated sheet into views of its cells once, on construction, then reads single
 * cells by data line and position. Int, Float, Text and Name all fetch through Cell, which records
 * a missing cell itself; a cell that is there but does not parse or match is recorded by the
 * reader. After construction only m_problem changes, so a returned 0 or empty text can be relied
 * on only while ok() holds. The readers check the cell position but not the line index, which must
 * lie within Data().
 */
#include "game/data/SheetText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Gives one part more than there are separators, so empty text still yields one empty part. Title
// relies on this: there is always a first line with a first cell.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
        if (end == text.npos) return parts;
        start = end + 1;
    }
}

template <class Number>
std::optional<Number> Parse(std::string_view cell) {
    Number value{};
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12a" or "12\r". Leading spaces and a leading "+" fail too.
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
    // from_chars reads "inf" and "nan" as floating-point values, which must not get into a table.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

SheetText::SheetText(std::string_view text) {
    // Only one break is dropped: a second one leaves a last data line holding a single empty cell.
    if (text.ends_with('\n')) text.remove_suffix(1);
    for (std::string_view line : Split(text, '\n')) m_lines.push_back(Split(line, '\t'));
}

std::string_view SheetText::Title() const { return m_lines.front().front(); }

const SheetText::Line& SheetText::Header() const {
    static const Line none;
    return m_lines.size() > 1 ? m_lines[1] : none;
}

std::span<const SheetText::Line> SheetText::Data() const {
    return m_lines.size() > 2 ? std::span(m_lines).subspan(2) : std::span<const Line>();
}

bool SheetText::HasCells(std::size_t index, std::size_t cells) {
    const std::size_t found = Data()[index].size();
    if (found >= cells) return true;
    Fail(index, std::nullopt, {},
         std::to_string(found) + (found == 1 ? " cell" : " cells") + ", " + std::to_string(cells) + " expected");
    return false;
}

std::string_view SheetText::Cell(std::size_t index, std::size_t cell, std::string_view column) {
    const Line& line = Data()[index];
    if (cell < line.size()) return line[cell];
    Fail(index, cell, column, "missing: the line ends before it");
    return {};
}

std::optional<int> SheetText::ToInt(std::string_view text) { return Parse<int>(text); }

int SheetText::Int(std::size_t index, std::size_t cell, std::string_view column) {
    const std::string_view text = Cell(index, cell, column);
    if (const auto value = ToInt(text)) return *value;
    // After a missing cell, ok() is already false here, so the message is not built just for Fail
    // to discard.
    if (ok()) Fail(index, cell, column, "expected a whole number, found " + Quoted(text));
    return 0;
}

float SheetText::Float(std::size_t index, std::size_t cell, std::string_view column) {
    const std::string_view text = Cell(index, cell, column);
    if (const auto value = Parse<float>(text)) return *value;
    if (ok()) Fail(index, cell, column, "expected a number, found " + Quoted(text));
    return 0;
}

std::string SheetText::Text(std::size_t index, std::size_t cell) { return std::string(Cell(index, cell, {})); }

std::size_t SheetText::Name(std::size_t index, std::size_t cell, std::string_view column,
                            std::span<const std::string_view> names) {
    const std::string_view text = Cell(index, cell, column);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return i;
    std::string choices;
    for (std::string_view name : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
    if (ok()) Fail(index, cell, column, Quoted(text) + " is not one of " + choices);
    // 0 is also the position of the first name, so only ok() tells a match from a failure.
    return 0;
}

void SheetText::Fail(std::size_t index, std::optional<std::size_t> cell, std::string_view column,
                     std::string_view problem) {
    if (!ok()) return;
    m_problem = "line " + std::to_string(index + 3);
    if (cell) {
        m_problem += ", column " + ColumnName(*cell);
        if (!column.empty()) m_problem += " (" + std::string(column) + ")";
    }
    m_problem += ": " + std::string(problem);
}

void SheetText::FailHeader(std::size_t cell, std::string_view problem) {
    if (ok()) m_problem = "line 2, column " + ColumnName(cell) + ": " + std::string(problem);
}

std::string SheetText::Quoted(std::string_view cell) {
    std::string quoted = "\"";
    for (const char c : cell) {
        // The cast below keeps bytes from 0x80 up, as in UTF-8 text, from counting as negative and
        // being escaped as control characters.
        if (c == '\r') {
            quoted += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c == '"' ? "\\\"" : std::string(1, c);
        }
    }
    return quoted + "\"";
}

std::string SheetText::ColumnName(std::size_t cell) {
    std::string name;
    // Letters run from A as 1 to Z as 26 with no zero digit, hence the n - 1 in both places. Cell
    // 27 starts with n = 28: 27 % 26 gives B, then n = 27 / 26 = 1 gives A, so "AB".
    for (std::size_t n = cell + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}
