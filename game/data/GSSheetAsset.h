#pragma once

#include "game/data/TableFile.h"

#include <functional>
#include <string>
#include <string_view>

// The base of every table imported from the designers' spreadsheet (tools/import_sheets).
// The import calls only the four handlers, which every table binds to its own operations:
// ClearAction, then per sheet of the table ParserSheetNameAction with the sheet's name and
// ParserAction with its text, then FinishAction.
//
// A parser reads the whole sheet before it changes the table: a sheet it cannot read leaves
// the table as it was and gives false, with the problem ("line 5, column D (roomType): ...").
// The fields no sheet carries keep what the table held.
class GSSheetAsset {
public:
    std::function<void(std::string_view)> ParserSheetNameAction;
    std::function<bool(std::string_view, std::string&)> ParserAction;
    std::function<void()> ClearAction;
    std::function<void()> FinishAction;

    GSSheetAsset() { Bind(); }
    // A copy's handlers are bound to the copy.
    GSSheetAsset(const GSSheetAsset&) : GSSheetAsset() {}
    GSSheetAsset& operator=(const GSSheetAsset&) { return *this; }
    virtual ~GSSheetAsset() = default;

    virtual void ParserSheetName(std::string_view /*sheetName*/) {}
    virtual bool Parser(std::string_view sheetData, std::string& problem) = 0;
    virtual void Finish() {}
    virtual void Clear() {}

    // The table read from its file, and written back in the file's form (TableWriter).
    virtual void Load(const TableFile& file) = 0;
    virtual TableFile::Json ToJson() const = 0;

private:
    void Bind();
};
