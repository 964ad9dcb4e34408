// A temporary directory of one test's own, so that suites can run side by side.
#pragma once

#include <string>

namespace vortest {

// Created under $TMPDIR (or /tmp) with an unpredictable name; removed with its contents.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace vortest
