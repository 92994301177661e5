/*
 * Keeps the monster rows in step with the JSON text they were read from. Load stores both the text
 * and its rows, and Parser reads the stored text again, ignoring the sheet it is given. ToJson
 * walks the same text once more to put each row back under its key. All this rests on row n
 * belonging to member n of the text.
 */
#include "game/data/GSSO_MonsterData.h"

#include "game/core/Log.h"
#include "game/data/TableFile.h"
#include "game/data/TableWriter.h"

#include <charconv>

// The fields in file order, beside the record so that the table reader finds them.
template <class Field>
void VisitFields(MonsterData& row, Field&& field) {
    field("이름", row.Name);
    field("ID", row.ID);
    field("타입KR", row.TypeKR);
    field("Type", row.Type);
    field("레벨", row.Level);
    field("난이도", row.Difficulty);
    field("등장스테이지", row.AppearanceStage);
    field("공격타입", row.AttackType);
    field("체력", row.Health);
    field("공격력", row.AttackPower);
    field("방어력", row.Defense);
    field("이동속도", row.MovementSpeed);
    field("공격속도", row.AttackSpeed);
    field("치명타확률", row.CriticalHitChance);
    field("치명타데미지", row.CriticalHitDamage);
    field("스킬쿨타임", row.SkillCooldown);
    field("데미지저항력", row.DamageResistance);
}

namespace {

std::vector<MonsterData> ReadRows(const TableFile& file) {
    std::vector<MonsterData> rows;
    if (file)
        for (const auto& [key, json] : file.json().items()) file.Take(json, rows.emplace_back(), key);
    return rows;
}

// The whole text must be one decimal number equal to the value: "12" and "012" read as 12, while
// "12a" leaves a character over and "+12", " 12" or an empty text do not parse, so such rows match
// no level.
bool ReadsAs(const std::string& text, int value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    return error == std::errc() && end == text.data() + text.size() && parsed == value;
}

}  // namespace

void GSSO_MonsterData::Load(const TableFile& file) {
    if (!file) return;
    monsterDataJson = file.text();
    MonsterDatas = ReadRows(file);
}

TableFile::Json GSSO_MonsterData::ToJson() const {
    TableFile::Json table = TableFile::Json::parse(monsterDataJson, nullptr, /*allow_exceptions*/ false);
    // Rows carry no key, so position is their one link to the members. If a row was added or the
    // text is no JSON object, that link is lost and an empty object comes back instead of rows
    // under wrong keys.
    if (!table.is_object() || table.size() != MonsterDatas.size()) return TableFile::Json::object();
    std::size_t row = 0;
    for (auto& member : table) member = TableWriter::Write(MonsterDatas[row++]);
    return table;
}

bool GSSO_MonsterData::Parser(std::string_view, std::string& problem) {
    if (monsterDataJson.empty()) {
        Log::Show("Error Json 파일 없음", Log::ColorType::Red);
        problem = "no monster JSON";
        return false;
    }
    const TableFile file("monsterDataJson", monsterDataJson);
    std::vector<MonsterData> rows = ReadRows(file);
    if (file.errors() > 0) {
        problem = "the monster JSON has problems (above)";
        return false;
    }
    MonsterDatas = std::move(rows);
    return true;
}

const MonsterData* GSSO_MonsterData::FindMonster(int type, int level) const {
    for (const MonsterData& row : MonsterDatas)
        if (row.Type == type && ReadsAs(row.Level, level)) return &row;
    return nullptr;
}
