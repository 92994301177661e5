#pragma once

#include "game/data/TableRows.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One sheet as the spreadsheet exports it: tab-separated text, lines split at "\n" and cells
// at "\t" (empty cells kept). Line 0 is the title, whose cell 0 names the table; line 1 the
// header; data starts at line 2, and cell 0 of a data line is a label. A final line break
// ends the last line rather than starting an empty one.
//
// Lines and cells count from 0 here; problems name them as the spreadsheet and an editor show
// them, from line 1 and column A ("line 5, column D (roomType): ..." is cell 3 of data line 2).
// The readers keep the first problem met and give a default value after it, so that a parser
// reads its cells straight through and asks ok() at the end.
class SheetText {
public:
    using Line = std::vector<std::string_view>;

    // `text` must outlive the sheet: lines and cells view it.
    explicit SheetText(std::string_view text);

    std::string_view Title() const;
    const Line& Header() const;
    // The data lines, from line 2 on.
    std::span<const Line> Data() const;
    // The data line `index` (0 for line 2); a problem when it has fewer than `cells` cells.
    bool HasCells(std::size_t index, std::size_t cells);

    // Cell `cell` of data line `index`, read as a decimal whole number, a decimal number or
    // text; `column` names what the cell holds in the problem.
    int Int(std::size_t index, std::size_t cell, std::string_view column);
    float Float(std::size_t index, std::size_t cell, std::string_view column);
    std::string Text(std::size_t index, std::size_t cell);
    // The cell as one of `names`; its position in them.
    std::size_t Name(std::size_t index, std::size_t cell, std::string_view column,
                     std::span<const std::string_view> names);

    // Records a problem at a cell of a data line (or at the line when `cell` is none).
    void Fail(std::size_t index, std::optional<std::size_t> cell, std::string_view column, std::string_view problem);
    // Records a problem at a cell of the header.
    void FailHeader(std::size_t cell, std::string_view problem);

    bool ok() const { return m_problem.empty(); }
    const std::string& problem() const { return m_problem; }

    // A decimal whole number filling the whole text.
    static std::optional<int> ToInt(std::string_view text);
    // "12", "\"12\\r\"": a cell as problems quote it, control characters shown.
    static std::string Quoted(std::string_view cell);
    // "A", "Z", "AA": the spreadsheet's name for a column, from 0.
    static std::string ColumnName(std::size_t cell);

    // A row per data line of at least `cells` cells, each started from the row of `current`
    // with the ID in column B (so that it keeps the fields no sheet carries), then given to
    // `fill(row, line)`.
    template <class Row, class Fill>
    std::vector<Row> RowsByID(const std::vector<Row>& current, std::size_t cells, Fill fill) {
        std::vector<Row> rows;
        for (std::size_t line = 0; line < Data().size() && HasCells(line, cells); ++line)
            fill(rows.emplace_back(TableRows::Previous(current, Int(line, 1, "ID"))), line);
        return rows;
    }

    // The rows read from the sheet in place of `rows`, unless the sheet had a problem.
    template <class Rows>
    void Replace(Rows& rows, Rows read) const {
        if (ok()) rows = std::move(read);
    }

private:
    std::string_view Cell(std::size_t index, std::size_t cell, std::string_view column);

    std::vector<Line> m_lines;
    std::string m_problem;
};
