/*
 * Reads and writes generator files as INI text. One table of keys with member pointers drives both
 * ReadSettings and WriteSettings, so each setting is named once and handled in the same order both
 * ways. Goods live in the "Database" section as numbered cells, while ImportReceipt takes them
 * from a receipt's "Bill lines" instead. ResultsLog builds a results file in the same layout, and
 * the path helpers resolve and vet where that file goes. NameCheckMessage reports a repeated good
 * name.
 */
#include "documents/model/generator.h"

#include <algorithm>
#include <filesystem>

#include "core/cp1250.h"
#include "core/folder_check.h"
#include "core/ini_file.h"
#include "documents/model/receipt.h"
#include "documents/model/receipt_file.h"

namespace fp::doc {

const char* const kGeneratorFileFilter = "Pliki generatora (*.pgr)|*.pgr|Wszystkie pliki (*.*)|*.*";
const char* const kNewGeneratorName = "Nowy generator";
const char* const kResultsFileName = "Wygenerowane paragony.pgr";

namespace {

namespace fs = std::filesystem;

// The section that holds the goods rows and their LinesCount.
const char* const kDatabase = "Database";

struct TextKey {
    const char* section;
    const char* key;
    std::string GeneratorSettings::*field;
    const char* fallback;
};
struct IndexKey {
    const char* section;
    const char* key;
    int GeneratorSettings::*field;
    int count;
};
struct FlagKey {
    const char* section;
    const char* key;
    bool GeneratorSettings::*field;
};

// In the file's order.
enum class Kind { Text, Index, Flag };
// One entry of kKeys. kind selects which of the three member pointers is set; fallback serves text
// keys, and count bounds index keys.
struct Key {
    Kind kind;
    const char* section;
    const char* key;
    std::string GeneratorSettings::*text = nullptr;
    int GeneratorSettings::*index = nullptr;
    bool GeneratorSettings::*flag = nullptr;
    const char* fallback = "";
    int count = 0;
};
// These builders fill Key in declaration order and leave the other two member pointers null.
Key Text(const char* s, const char* k, std::string GeneratorSettings::*f, const char* fallback) {
    return {Kind::Text, s, k, f, nullptr, nullptr, fallback, 0};
}
Key Index(const char* s, const char* k, int GeneratorSettings::*f, int count) {
    return {Kind::Index, s, k, nullptr, f, nullptr, "", count};
}
Key Flag(const char* s, const char* k, bool GeneratorSettings::*f) {
    return {Kind::Flag, s, k, nullptr, nullptr, f, "", 0};
}

using G = GeneratorSettings;
// Entries are read and written in this order. count is the number of choices an index setting has,
// equal to the length of its list in GeneratorLists.
const Key kKeys[] = {
    Index("Section", "Option", &G::section, 3),
    Text("Section", "Items", &G::items, "10"),
    Text("Section", "Beg", &G::begin, "1"),
    Text("Section", "End", &G::end, "1"),
    Index("Lines", "Option", &G::linesOption, 2),
    Text("Lines", "Lines", &G::lines, "1"),
    Index("Quantities", "Option", &G::quantitiesOption, 2),
    Text("Quantities", "Quantity", &G::quantity, "1"),
    Text("Sending", "Copies", &G::receipts, "1"),
    Index("Sending", "Option", &G::frequencyOption, 2),
    Text("Sending", "Frequency", &G::frequency, "3"),
    Index("DailyReport", "Option", &G::dailyReport, 3),
    Text("DailyReport", "ReceiptCount", &G::receiptCount, "3"),
    Index("RandomNames", "RandomNames", &G::randomNames, 2),
    Text("RandomNames", "RandomNameMinLength", &G::nameMinLength, "3"),
    Text("RandomNames", "RandomNameMaxLength", &G::nameMaxLength, "40"),
    Text("RandomNames", "RandomNameCharacters", &G::nameCharacters, nullptr),
    Flag("Results", "Save", &G::saveResults),
    Text("Results", "FileName", &G::resultsFile, ""),
    Flag("Calculations", "Check", &G::checkCalculations),
    Index("Calculations", "Protocol", &G::protocol, 4),
    Flag("Status", "ENQ", &G::enq),
    Flag("Status", "DLE", &G::dle),
    Flag("Status", "CashInfo", &G::cashInfo),
};

void ReadSettings(const IniFile& file, GeneratorSettings& s) {
    for (const Key& k : kKeys) {
        switch (k.kind) {
            case Kind::Text:
                // A null fallback, used by RandomNameCharacters, means the default alphabet from
                // DefaultNameCharacters.
                s.*k.text = file.ReadString(k.section, k.key,
                                            k.fallback ? k.fallback : DefaultNameCharacters());
                break;
            case Kind::Index: {
                const long value = file.ReadInteger(k.section, k.key, 0);
                // A stored index outside 0..count-1, or a missing one, becomes 0, the first
                // choice: Protocol=7 reads as 0.
                s.*k.index = value >= 0 && value < k.count ? static_cast<int>(value) : 0;
                break;
            }
            case Kind::Flag: s.*k.flag = file.ReadBool(k.section, k.key, false); break;
        }
    }
}

void WriteSettings(IniFile& file, const GeneratorSettings& s) {
    for (const Key& k : kKeys) {
        switch (k.kind) {
            case Kind::Text: file.WriteString(k.section, k.key, s.*k.text); break;
            case Kind::Index: file.WriteInteger(k.section, k.key, s.*k.index); break;
            case Kind::Flag: file.WriteBool(k.section, k.key, s.*k.flag); break;
        }
    }
}

}  // namespace

std::string DefaultNameCharacters() {
    // Converted to Windows-1250, the encoding the names and file values are kept in.
    return Utf8ToCp1250("aąbcćdeęfghijklłmnńoópqrsśtuvwxyzżź 0123456789");
}

// Each item's position in a list is the value stored for its index setting, so the list lengths
// match the counts in kKeys.
GeneratorListNames GeneratorLists() {
    GeneratorListNames names;
    names.section = Cp1250List({"Wszystkie towary", "Zakres", "Losowo, ilość towarów"});
    names.lines = Cp1250List({"Stała", "Losowa, max:"});
    names.quantities = Cp1250List({"Stałe", "Losowe, max:"});
    names.frequency = Cp1250List({"Bez przerwy", "W odstępach co"});
    names.dailyReport =
        Cp1250List({"Nie drukuj", "Drukuj co", "Drukuj losowo, nie rzadziej niż co"});
    names.protocol = Cp1250List({"protokołem VORMENA", "protokołem VORMENA (7 stawek)",
                                 "protokołem PosNet (wersje 1, 2, 3)",
                                 "protokołem PosNet (7 stawek - wersja 4)"});
    names.randomNames = Cp1250List({"Pobierane z tabeli", "Losowe"});
    return names;
}

Generator NewGenerator(const std::string& currentFolder) {
    Generator g;
    g.settings.nameCharacters = DefaultNameCharacters();
    // The results file defaults to kResultsFileName in the given folder, converted to Windows-1250
    // like the other stored texts.
    g.settings.resultsFile = Utf8ToCp1250((fs::path(currentFolder) / kResultsFileName).string());
    return g;
}

Generator LoadGenerator(std::string_view bytes) {
    IniFile file;
    file.Parse(bytes);
    Generator g;
    ReadSettings(file, g.settings);
    const long count = file.ReadInteger(kDatabase, "LinesCount", 0);
    // LinesCount is clamped to 0..kMaxGeneratorGoods. The result always has at least one good row,
    // an empty one when the file lists none.
    const int rows = static_cast<int>(std::clamp<long>(count, 0, kMaxGeneratorGoods));
    g.goods.assign(static_cast<std::size_t>(std::max(rows, 1)), Good{});
    for (int row = 1; row <= rows; ++row) {
        Good& good = g.goods[static_cast<std::size_t>(row - 1)];
        // Cell columns 1..3 hold the name, rate and price.
        good.name = file.ReadString(kDatabase, CellKey(row, 1), "");
        good.rate = file.ReadString(kDatabase, CellKey(row, 2), "");
        good.price = file.ReadString(kDatabase, CellKey(row, 3), "");
    }
    return g;
}

std::string StoreGenerator(const Generator& g, std::string_view existing) {
    IniFile file;
    // The existing text is parsed first, so sections and keys this code does not write survive the
    // store.
    file.Parse(existing);
    WriteSettings(file, g.settings);
    // Erased so that rows from a longer earlier list do not linger beyond the new LinesCount.
    file.EraseSection(kDatabase);
    // A generator whose Empty() is true stores LinesCount=0 and no rows.
    const int rows = g.Empty() ? 0 : static_cast<int>(g.goods.size());
    file.WriteInteger(kDatabase, "LinesCount", rows);
    for (int row = 1; row <= rows; ++row) {
        const Good& good = g.goods[static_cast<std::size_t>(row - 1)];
        file.WriteString(kDatabase, CellKey(row, 1), good.name);
        file.WriteString(kDatabase, CellKey(row, 2), good.rate);
        file.WriteString(kDatabase, CellKey(row, 3), good.price);
    }
    return file.Text();
}

Generator ImportReceipt(std::string_view receiptBytes) {
    IniFile file;
    file.Parse(receiptBytes);
    Generator g;
    // Settings keys missing from a receipt file read as their defaults.
    ReadSettings(file, g.settings);
    g.goods.clear();
    for (int row = 1; row <= kMaxGeneratorGoods; ++row) {
        const auto cell = [&](int column) {
            // Receipt lines use columns 0, 2 and 3 for the name, rate and price. Reading stops at
            // the first row without a name, and at most kMaxGeneratorGoods rows are taken.
            return file.ReadString("Bill lines", CellKey(row, column), "");
        };
        Good good{cell(0), cell(2), cell(3)};
        if (good.name.empty()) break;
        g.goods.push_back(std::move(good));
    }
    // As in LoadGenerator, an empty import still leaves one blank row.
    if (g.goods.empty()) g.goods.emplace_back();
    return g;
}

ResultsLog::ResultsLog(const GeneratorSettings& settings) {
    IniFile file;
    // The head is the settings alone, rendered once; Text appends the Database section after it.
    WriteSettings(file, settings);
    head_ = file.Text();
}

void ResultsLog::Append(const Good& good) {
    ++count_;
    // One line each: a profile value ends at a line break.
    const auto line = [](std::string_view v) {
        // Keeps only the text before the first CR or LF: "Mleko\r\n2" logs "Mleko".
        return std::string(v.substr(0, v.find_first_of("\r\n")));
    };
    rows_ += CellKey(count_, 1) + "=" + line(good.name) + "\r\n";
    rows_ += CellKey(count_, 2) + "=" + line(good.rate) + "\r\n";
    rows_ += CellKey(count_, 3) + "=" + line(good.price) + "\r\n";
}

std::string ResultsLog::Text() const {
    // Rebuilds the whole file on each call, LinesCount included, so the caller rewrites the file
    // instead of appending to it.
    return head_ + "\r\n[Database]\r\nLinesCount=" + std::to_string(count_) + "\r\n" + rows_;
}

std::string ResolveResultsPath(const std::string& generatorPath, const std::string& fileName) {
    // fileName is Windows-1250 and is converted to UTF-8 for the path. A relative name sits next
    // to the generator file; with no generator path it stays as given.
    const fs::path name(Cp1250ToUtf8(fileName));
    if (name.is_absolute() || generatorPath.empty()) return name.string();
    return (fs::path(generatorPath).parent_path() / name).string();
}

std::optional<std::string> ResultsOutsideQuestion(const std::string& generatorPath,
                                                  const std::string& fileName) {
    // An unsaved generator has no folder to compare with, so no question is asked.
    if (generatorPath.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path folder =
        fs::weakly_canonical(fs::absolute(fs::path(generatorPath), ec).parent_path(), ec);
    const fs::path target =
        fs::weakly_canonical(fs::absolute(ResolveResultsPath(generatorPath, fileName), ec), ec);
    if (LiesInsideFolder(folder.string(), target.string())) return std::nullopt;
    return "Plik wyników \"" + target.string() + "\" leży poza folderem pliku generatora \"" +
           folder.string() + "\". Czy zapisywać do niego wygenerowane paragony?";
}

std::optional<std::string> ResultsFileReadByRun(const std::string& resultsPath,
                                                const std::vector<std::string>& inputs) {
    std::error_code ec;
    const fs::path results = fs::weakly_canonical(fs::absolute(resultsPath, ec), ec);
    for (const std::string& input : inputs) {
        if (input.empty()) continue;
        std::error_code same;
        // A file that exists is matched through equivalent, which also sees hard links; the
        // canonical-path comparison also catches an input that does not exist yet.
        const bool equivalent = fs::equivalent(resultsPath, input, same) && !same;
        if (equivalent || results == fs::weakly_canonical(fs::absolute(input, ec), ec))
            return "Plik wyników \"" + results.string() +
                   "\" jest plikiem, który generator czyta: zapis wyników zniszczyłby go. "
                   "Wybierz inny plik wyników.";
    }
    return std::nullopt;
}

namespace {
// Passes each byte through FoldCp1250; names are sorted by this key.
std::string Folded(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(FoldCp1250(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::string NameCheckMessage(const std::vector<Good>& goods) {
    std::vector<std::string> names;
    for (const Good& good : goods) {
        // Empty names are left out, so blank rows never count as repeats.
        if (!good.name.empty()) names.push_back(good.name);
    }
    // Sorting by the folded form brings names that fold alike together. The pass then compares
    // only neighbours with SameIniName and reports the first repeat it meets.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return Folded(a) < Folded(b);
    });
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (SameIniName(names[i - 1], names[i]))
            return "Nazwa \"" + Cp1250ToUtf8(names[i - 1]) + "\" powtarza się.";
    }
    return "Żadna z nazw nie powtarza się.";
}

}  // namespace fp::doc
