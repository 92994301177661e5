// One authored table (FUZZ_TABLE, read from FUZZ_TABLE_FILE), read the way the database reads
// it, then looked up the way the game looks rows up.

#include "fuzz/FuzzInput.h"
#include "game/data/Database.h"
#include "game/data/TableFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SharedEngine(true);
    FUZZ_TABLE table;
    table.Load(TableFile(FUZZ_TABLE_FILE, std::string(fuzz::Text(data, size))));
    return 0;
}
