// Imports the designers' sheets into the game's tables: the stage, hero and skill tables from
// tab-separated files exported from the spreadsheet, the monster table from its JSON.
//
//   import_sheets SHEETS [--data DIR] [--out DIR] [--dry-run]
//
// SHEETS holds a folder per table, named as the table's file under DIR (content/Sheets/StageData
// -> StageData.json): its sheets (*.tsv; the monster table's *.json) are imported in name
// order through the table's parsers. DIR (the Data folder beside SHEETS by default) holds the
// current tables, whose fields no sheet carries are kept (a room's direction and camera limits,
// a stage's powerPoint, the skills' icons, cooldowns and per-level stats, ...). The tool prints
// what changed, row by row, and writes the tables to --out (DIR by default), or nothing with
// --dry-run. A sheet it cannot read stops the import: the problem names the sheet, the line and
// the column, and nothing is written.
//
// Exit status: 0 when the sheets were imported, 1 when they have problems, 2 for a bad command
// line (or when the import cannot run at all).

#include "engine/Engine.h"
#include "engine/content/ContentFile.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/JsonFile.h"
#include "game/core/Log.h"
#include "game/data/GSSO_CharacterData.h"
#include "game/data/GSSO_MonsterData.h"
#include "game/data/GSSO_SkillData.h"
#include "game/data/GSSO_StageData.h"
#include "game/data/TableWriter.h"
#include "tools/ScratchFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = TableFile::Json;

namespace {

struct Table {
    std::string name;  // of its sheet folder and its file
    std::unique_ptr<GSSheetAsset> asset;
};

struct Imported {
    fs::path file;
    std::string text;
    std::vector<std::string> changes;
};

// The red lines logged since `from`, without their tags.
std::vector<std::string> LoggedProblems(std::size_t from) {
    const std::vector<std::string>& lines = engine::Engine::Current().logger().captured();
    std::vector<std::string> problems;
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].starts_with("<color=red>")) problems.push_back(Log::Plain(lines[i]));
    return problems;
}

// How changes name a row: its ID, else its first member when that is text ("LV - 3"), else
// its position.
std::string Label(const Json& row, std::size_t index) {
    if (row.is_object() && row.contains("ID")) return "ID " + row["ID"].dump();
    if (row.is_object() && !row.empty() && row.begin()->is_string()) return row.begin()->get<std::string>();
    return "[" + std::to_string(index) + "]";
}

std::vector<std::pair<std::string, const Json*>> Rows(const Json& rows) {
    std::vector<std::pair<std::string, const Json*>> labelled;
    std::size_t index = 0;
    for (auto row = rows.begin(); row != rows.end(); ++row, ++index)
        labelled.emplace_back(rows.is_object() ? row.key() : Label(*row, index), &*row);
    return labelled;
}

bool AreRows(const Json& value) {
    return value.is_structured() && !value.empty() &&
           std::all_of(value.begin(), value.end(), [](const Json& row) { return row.is_object(); });
}

// "roomGroupDataList ID 11: changed roomList", "roomDataList ID 3001: added", ...
void ListRowChanges(const std::string& list, const Json& before, const Json& after, std::vector<std::string>& changes) {
    const std::string prefix = list.empty() ? "" : list + " ";
    auto old = Rows(before);
    std::vector<bool> matched(old.size(), false);
    for (const auto& [label, row] : Rows(after)) {
        std::size_t i = 0;
        while (i < old.size() && (matched[i] || old[i].first != label)) ++i;
        if (i == old.size()) {
            changes.push_back(prefix + label + ": added");
            continue;
        }
        matched[i] = true;
        if (*old[i].second == *row) continue;
        std::string fields;
        for (auto member = row->begin(); member != row->end(); ++member)
            if (!old[i].second->contains(member.key()) || (*old[i].second)[member.key()] != *member)
                fields += (fields.empty() ? "" : ", ") + member.key();
        changes.push_back(prefix + label + ": changed " + fields);
    }
    for (std::size_t i = 0; i < old.size(); ++i)
        if (!matched[i]) changes.push_back(prefix + old[i].first + ": removed");
}

std::vector<std::string> Changes(const Json& before, const Json& after) {
    std::vector<std::string> changes;
    if (AreRows(before) && AreRows(after) && before.is_object()) {
        ListRowChanges("", before, after, changes);  // a table of keyed rows (the monsters)
        return changes;
    }
    for (auto member = after.begin(); member != after.end(); ++member) {
        const auto old = before.find(member.key());
        if (old != before.end() && *old == *member) continue;
        if (old != before.end() && AreRows(*old) && AreRows(*member))
            ListRowChanges(member.key(), *old, *member, changes);
        else
            changes.push_back(member.key() + ": changed");
    }
    return changes;
}

std::vector<fs::path> Sheets(const fs::path& folder) {
    std::vector<fs::path> sheets;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && (entry.path().extension() == ".tsv" || entry.path().extension() == ".json"))
            sheets.push_back(entry.path());
    std::sort(sheets.begin(), sheets.end());
    return sheets;
}

std::optional<std::string> Read(const fs::path& file, std::vector<std::string>& problems) {
    std::string problem;
    auto text = engine::ReadContentFile(file, problem);
    if (!text) problems.push_back(file.string() + ": " + problem);
    return text;
}

// One table: the current file, then its sheets; none when there were problems.
std::optional<Imported> Import(Table& table, const fs::path& sheets, const fs::path& data,
                               std::vector<std::string>& problems) {
    const std::size_t logged = engine::Engine::Current().logger().captured().size();
    const std::size_t before = problems.size();
    const fs::path file = data / (table.name + ".json");
    const auto current = Read(file, problems);
    if (!current) return std::nullopt;
    const TableFile currentFile(file.string(), *current);
    table.asset->Load(currentFile);
    for (std::string& problem : LoggedProblems(logged))
        problems.push_back(problem + " (the fields the sheets do not carry are kept from this file)");
    if (problems.size() > before) return std::nullopt;

    GSSheetAsset& asset = *table.asset;
    asset.ClearAction();
    for (const fs::path& sheet : Sheets(sheets / table.name)) {
        auto text = Read(sheet, problems);
        if (!text) continue;
        const std::size_t sheetLogged = engine::Engine::Current().logger().captured().size();
        std::string problem;
        asset.ParserSheetNameAction(sheet.stem().string());
        if (sheet.extension() == ".json") {
            auto* monsters = dynamic_cast<GSSO_MonsterData*>(&asset);
            if (!monsters) {
                problems.push_back(sheet.string() + ": only the monster table is imported from JSON");
                continue;
            }
            monsters->monsterDataJson = *text;
        } else {
            // Spreadsheets on some systems end their lines with "\r\n".
            std::erase(*text, '\r');
        }
        if (!asset.ParserAction(*text, problem)) {
            for (const std::string& line : LoggedProblems(sheetLogged))
                problems.push_back(sheet.string() + ": " + line);
            problems.push_back(sheet.string() + ": " + problem);
        }
    }
    asset.FinishAction();
    if (problems.size() > before) return std::nullopt;

    const Json fresh = TableWriter::Settle(asset.ToJson(), currentFile.json());
    return Imported{file.filename(), TableWriter::Format(fresh), Changes(currentFile.json(), fresh)};
}

}  // namespace

int main(int argc, char** argv) {
    std::string sheets, data, out;
    bool dryRun = false;
    CLI::App app{"Imports the designers' sheets into the game's tables"};
    app.add_option("SHEETS", sheets, "Folder of the sheets, a folder per table")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--data", data, "Folder of the current tables (default: Data beside SHEETS)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Folder the tables are written to (default: the --data folder)");
    app.add_flag("--dry-run", dryRun, "Print what would change and write nothing");
    if (const auto exitCode = engine::ParseCommandLine(app, argc, argv)) return *exitCode;
    if (data.empty()) {
        fs::path folder = fs::path(sheets).lexically_normal();
        if (!folder.has_filename()) folder = folder.parent_path();  // "content/Sheets/"
        data = (folder.parent_path() / "Data").string();
    }
    if (out.empty()) out = data;
    if (!fs::is_directory(data)) {
        std::fprintf(stderr, "import_sheets: no folder of tables at %s (give it with --data)\n", data.c_str());
        return 2;
    }

    const ScratchFolder scratch("import_sheets");
    if (scratch.path().empty()) {
        std::fprintf(stderr, "import_sheets: cannot make a temporary folder\n");
        return 2;
    }
    engine::EngineOptions options;
    options.contentRoot = fs::path(data).parent_path();
    options.dataDirectory = scratch.path();
    options.seed = 1;
    options.terminalLog = false;  // the parsers log every sheet whole; only changes and problems are printed
    engine::Engine engine(std::move(options));
    engine.logger().SetCapture(true);

    Table tables[] = {{"StageData", std::make_unique<GSSO_StageData>()},
                      {"CharacterData", std::make_unique<GSSO_CharacterData>()},
                      {"SkillData", std::make_unique<GSSO_SkillData>()},
                      {"MonsterData", std::make_unique<GSSO_MonsterData>()}};
    std::vector<Imported> imported;
    std::vector<std::string> problems;
    for (Table& table : tables)
        if (fs::is_directory(fs::path(sheets) / table.name))
            if (auto result = Import(table, sheets, data, problems)) imported.push_back(std::move(*result));

    if (!problems.empty()) {
        for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
        std::printf("sheets: %zu problem%s; nothing written\n", problems.size(), problems.size() == 1 ? "" : "s");
        return 1;
    }
    if (imported.empty()) {
        std::printf("sheets: no table folder in %s\n", sheets.c_str());
        return 1;
    }
    for (const Imported& table : imported) {
        const std::string name = table.file.string();
        if (table.changes.empty()) std::printf("%s: unchanged\n", name.c_str());
        for (const std::string& change : table.changes) std::printf("%s: %s\n", name.c_str(), change.c_str());
    }
    if (dryRun) return 0;

    std::error_code made;
    fs::create_directories(out, made);
    int failures = 0;
    for (const Imported& table : imported) {
        const fs::path file = fs::path(out) / table.file;
        std::string problem;
        if (!engine::JsonFile::WriteAtomic(file, table.text, /*keepBackup*/ false, problem)) {
            std::printf("%s: not written: %s\n", file.string().c_str(), problem.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
