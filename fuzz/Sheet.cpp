// A sheet as the designers export it (tools/import_sheets), read by every sheet parser.

#include "fuzz/FuzzInput.h"
#include "game/data/GSSO_CharacterData.h"
#include "game/data/GSSO_SkillData.h"
#include "game/data/GSSO_StageData.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SharedEngine(true);
    const std::string_view sheet = fuzz::Text(data, size);
    std::string problem;
    GSSO_StageData stages;
    stages.ParserAction(sheet, problem);
    GSSO_CharacterData heroes;
    heroes.ParserAction(sheet, problem);
    GSSO_SkillData skills;
    skills.ParserAction(sheet, problem);
    return 0;
}
