// Temporary directories for tests: mkdtemp under the temporary directory, removed whole.
#include "support/scratch_directory.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace vortest {

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vor-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a directory under " + pattern);
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace vortest
