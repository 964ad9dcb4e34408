// Fuzz target: the coach's table file (COACH.TBL, read at the hint's first use) for a column of one to
// fourteen rows, the first byte choosing how many: a table read is written back byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "coach/column_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    ColumnTable table(1 + data[0] % 14);
    if (table.readBytes(bytes) && table.bytes() != bytes) std::abort();
    return 0;
}
