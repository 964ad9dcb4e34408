// Fuzz target: COACH.TBL's bytes as the coach's table reads them; a table read writes back the same
// bytes. The first byte picks the rows of a column (the game's has 14), so that tables small enough for
// the fuzzer to build whole are read too.
#include <cstdint>
#include <string>

#include "coach/column_values.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    ColumnTable table(1 + data[0] % 14);
    if (!table.readBytes(bytes)) return 0;
    fuzz::check(table.bytes() == bytes);
    return 0;
}
