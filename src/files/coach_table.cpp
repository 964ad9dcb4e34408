// The coach's table: read whole once, kept for the run.
#include "files/coach_table.h"

#include <memory>
#include <string>

#include "platform/file_system.h"

namespace {

constexpr size_t kMaxTableBytes = 4 << 20;

std::unique_ptr<ColumnTable> table;

}  // namespace

const ColumnTable* coachTable() {
    if (table) return table.get();
    std::string bytes;
    if (readWholeFile(kCoachTableFile, bytes, kMaxTableBytes) != FileStatus::ok) return nullptr;
    auto read = std::make_unique<ColumnTable>();
    if (!read->readBytes(bytes)) return nullptr;
    table = std::move(read);
    return table.get();
}

void resetCoachTable() { table.reset(); }
