// Fuzz target: SETTINGS.CFG read, a setting changed and the file written back and read again.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enterScratchDirectory("settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeFile(settings::kFileName, data, size);
    settings::readSettings();
    bool quick = settings::isOn(settings::kQuickDice);
    bool preview = !settings::isOn(settings::kPreview);
    settings::setOn(settings::kPreview, preview);
    if (settings::writeSettings() != FileStatus::ok) return 0;
    if (size > 8 * 1024) return 0;  // the rewrite may pass the reader's cap
    // Read back: the setting changed holds, the other is as the file had it.
    settings::readSettings();
    fuzz::check(settings::isOn(settings::kPreview) == preview && settings::isOn(settings::kQuickDice) == quick);
    // Nothing changed since: writing again would give the file byte for byte.
    std::string written;
    fuzz::check(readWholeFile(settings::kFileName, written, 1 << 20) == FileStatus::ok);
    fuzz::check(settings::settingsText() == written);
    return 0;
}
