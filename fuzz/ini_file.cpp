// A profile file from disk: any bytes load, every value reads, and saving keeps what was read.
#include "core/ini_file.h"
#include "core/errors.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fpfuzz::AsText(data, size);
    fp::IniFile ini;
    ini.Parse(text);
    for (const std::string& section : ini.Sections()) {
        for (const auto& [key, value] : ini.Values(section)) {
            // CR LF, LF and a lone CR all end a line.
            fpfuzz::Expect((key + value).find_first_of("\r\n") == std::string::npos,
                           "no line break inside a key or value");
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

    // A lone CR ends a line as CR LF does.
    std::string crLf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        crLf += text[i];
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) crLf += '\n';
    }
    if (crLf.size() != text.size()) {
        fp::IniFile lines;
        lines.Parse(crLf);
        fpfuzz::Expect(lines.Text() == saved, "CR-only lines read as lines");
    }
    return 0;
}
