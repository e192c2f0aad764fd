// A profile file from disk: any bytes load, every value reads, and saving keeps what was read.
#include "core/ini_file.h"
#include "core/errors.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fp::IniFile ini;
    ini.Parse(fpfuzz::AsText(data, size));
    for (const std::string& section : ini.Sections()) {
        for (const auto& [key, value] : ini.Values(section)) {
            ini.ReadString(section, key, "");
            ini.ReadInteger(section, key, -1);
            ini.ReadBool(section, key, false);
        }
    }

    // What Save writes reads back as the same file.
    const std::string saved = ini.Text();
    fp::IniFile again;
    again.Parse(saved);
    fpfuzz::Expect(again.Text() == saved, "saved text loads back unchanged");
    fpfuzz::Expect(again.Sections() == ini.Sections(), "sections survive a save");
    for (const std::string& section : ini.Sections()) {
        fpfuzz::Expect(again.Values(section) == ini.Values(section), "values survive a save");
    }
    return 0;
}
