/*
 * Points the four handlers at this object's virtual methods; bound in the base constructor, they
 * reach the overrides when called later.
 */
#include "game/data/GSSheetAsset.h"

void GSSheetAsset::Bind() {
    ParserSheetNameAction = [this](std::string_view sheetName) { ParserSheetName(sheetName); };
    ParserAction = [this](std::string_view sheetData, std::string& problem) { return Parser(sheetData, problem); };
    ClearAction = [this] { Clear(); };
    FinishAction = [this] { Finish(); };
}
