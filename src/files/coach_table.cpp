// The coach's table: read whole once, kept for the run.
#include "files/coach_table.h"

#include <memory>
#include <string>

#include "platform/file_system.h"

namespace {

constexpr size_t kMaxTableBytes = 4 << 20;

// For the program: the table, read at its first use.
struct CoachTableRecord {
    std::unique_ptr<ColumnTable> table;
};
CoachTableRecord coach;

}  // namespace

const ColumnTable* coachTable() {
    if (coach.table) return coach.table.get();
    std::string bytes;
    if (readWholeFile(kCoachTableFile, bytes, kMaxTableBytes) != FileStatus::ok) return nullptr;
    auto read = std::make_unique<ColumnTable>();
    if (!read->readBytes(bytes)) return nullptr;
    coach.table = std::move(read);
    return coach.table.get();
}

void resetCoachTable() { coach = CoachTableRecord{}; }
