// The coach's table: read whole once, checked by its checksum, kept for the run.
#include "files/coach_table.h"

#include <memory>
#include <string>

#include "platform/file_system.h"

namespace {

constexpr size_t kMaxTableBytes = 4 << 20;

// For the program: the table, read at its first use, and why it could not be while it could not.
struct CoachTableRecord {
    std::unique_ptr<ColumnTable> table;
    CoachTableStatus status = CoachTableStatus::missing;
};
CoachTableRecord coach;

}  // namespace

const ColumnTable* coachTable() {
    if (coach.table) return coach.table.get();
    std::string bytes;
    FileStatus read = readWholeFile(kCoachTableFile, bytes, kMaxTableBytes);
    if (read != FileStatus::ok) {
        coach.status = read == FileStatus::notFound ? CoachTableStatus::missing : CoachTableStatus::damaged;
        return nullptr;
    }
    auto table = std::make_unique<ColumnTable>();
    if (!table->readBytes(bytes)) {
        coach.status = CoachTableStatus::damaged;
        return nullptr;
    }
    coach.table = std::move(table);
    coach.status = CoachTableStatus::ready;
    return coach.table.get();
}

CoachTableStatus coachTableStatus() { return coach.status; }

void resetCoachTable() { coach = CoachTableRecord{}; }
