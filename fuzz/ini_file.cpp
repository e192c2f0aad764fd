// A profile file from disk: any bytes load, every value reads, saving keeps what was read, and
// edits read back the same after a save.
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

    // Look-ups find the first of equal keys; edits on the file's own names leave a file that
    // reads back as it stands.
    std::size_t turn = 0;
    for (const std::string& section : ini.Sections()) {
        ini.VisitValues(
            section,
            [&](std::string_view key, std::string_view value) {
                fpfuzz::Expect(ini.ReadString(section, key, "\n") == value,
                               "a look-up finds the first of equal keys");
            },
            fp::IniFile::Repeats::FirstOnly);
        const std::vector<std::string> keys = ini.Keys(section);
        switch (turn++ % 3) {
            case 0: ini.EraseSection(section); break;
            case 1:
                if (!keys.empty()) ini.DeleteKey(section, keys.front());
                break;
            default:
                for (const std::string& key : keys) ini.WriteString(section, key + "x", key);
        }
    }
    fp::IniFile edited;
    edited.Parse(ini.Text());
    fpfuzz::Expect(edited.Sections() == ini.Sections(), "edited sections survive a save");
    for (const std::string& section : ini.Sections()) {
        fpfuzz::Expect(edited.Values(section) == ini.Values(section),
                       "edited values survive a save");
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
