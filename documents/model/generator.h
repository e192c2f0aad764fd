#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_builders.h"
#include "documents/model/send_plan.h"

// The receipt generator's settings and goods table, and its file (".pgr"). Texts are
// Windows-1250.
namespace fp::doc {

inline constexpr int kGeneratorGoodsShown = 250;  // rows the window's table starts with room for
// A results file grows by one good per generated line; a count beyond this is a damaged file.
inline constexpr int kMaxGeneratorGoods = 99999;

struct Good {
    std::string name;
    std::string rate;
    std::string price;
};

struct GeneratorSettings {
    // "Uwzględniane numery towarów:" 0 "Wszystkie towary", 1 "Zakres", 2 "Losowo, ilość towarów"
    int section = 0;
    std::string items = "10";  // goods drawn from with "Losowo"
    std::string begin = "1";   // "Zakres" Od:
    std::string end = "1";     // "Zakres" Do:
    int linesOption = 0;       // "Stała", "Losowa, max:"
    std::string lines = "1";
    int quantitiesOption = 0;  // "Stałe", "Losowe, max:"
    std::string quantity = "1";
    std::string receipts = "1";  // "Ilość paragonów:"
    int frequencyOption = 0;     // "Bez przerwy", "W odstępach co"
    std::string frequency = "3";
    // "Raport dobowy:" 0 "Nie drukuj", 1 "Drukuj co", 2 "Drukuj losowo, nie rzadziej niż co"
    int dailyReport = 0;
    std::string receiptCount = "3";
    int randomNames = 0;  // "Pobierane z tabeli", "Losowe"
    std::string nameMinLength = "3";
    std::string nameMaxLength = "40";
    std::string nameCharacters;  // the default set when built by NewGenerator
    bool saveResults = false;    // "Zapisuj do pliku:"
    std::string resultsFile;
    bool checkCalculations = false;  // "Kontroluj"
    int protocol = 2;                // "Odbieranie informacji z drukarki zgodne z:"
    bool enq = false;
    bool dle = false;
    bool cashInfo = false;  // "Pełne informacje kasowe"
    bool pharmacy = false;  // "Wersja apteczna": not kept in the file
};

struct Generator {
    GeneratorSettings settings;
    std::vector<Good> goods{Good{}};  // never empty: one unnamed row is an empty table

    bool Empty() const { return goods.size() == 1 && goods.front().name.empty(); }
};

extern const char* const kGeneratorFileFilter;
extern const char* const kNewGeneratorName;  // "Nowy generator"
extern const char* const kResultsFileName;   // "Wygenerowane paragony.pgr"
// "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzżź 0123456789" in Windows-1250
std::string DefaultNameCharacters();

// The lists of the generator's pages in Windows-1250, by setting.
struct GeneratorListNames {
    std::vector<std::string> section, lines, quantities, frequency, dailyReport, protocol,
        randomNames;
};
GeneratorListNames GeneratorLists();

// A new generator as its window starts; the results file lies in `currentFolder`.
Generator NewGenerator(const std::string& currentFolder);

// A file's text as a generator; missing keys take the file's defaults.
Generator LoadGenerator(std::string_view bytes);
std::string StoreGenerator(const Generator& generator, std::string_view existing = {});
// "&Importuj paragon...": settings as from a generator file, goods from the receipt's lines.
Generator ImportReceipt(std::string_view receiptBytes);

// The results file of a run: its settings, and a table that grows by one good per line.
class ResultsLog {
public:
    explicit ResultsLog(const GeneratorSettings& settings);
    void Append(const Good& good);
    int Count() const { return count_; }
    std::string Text() const;

private:
    std::string head_;
    std::string rows_;
    int count_ = 0;
};

// Where the results go, as a path of this system: the name kept in the settings is
// Windows-1250, and a relative one lies beside the generator file (UTF-8 path).
std::string ResolveResultsPath(const std::string& generatorPath, const std::string& fileName);
// A results file outside the loaded generator file's folder is not written without the user's
// word: the question to ask (UTF-8), or nothing when it lies inside (or nothing was loaded).
std::optional<std::string> ResultsOutsideQuestion(const std::string& generatorPath,
                                                  const std::string& fileName);

// The results file is rewritten from the start of a run: one that is a file the run reads
// (the generator file itself, through any link or other name) would lose its contents. The
// message (UTF-8) when `resultsPath` is one of `inputs`, else nothing.
std::optional<std::string> ResultsFileReadByRun(const std::string& resultsPath,
                                                const std::vector<std::string>& inputs);

// "Sprawdzenie nazw": the message about the first name found twice (letter case aside).
std::string NameCheckMessage(const std::vector<Good>& goods);

}  // namespace fp::doc
