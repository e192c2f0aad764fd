#pragma once

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_builders.h"
#include "core/money.h"
#include "documents/model/generator.h"
#include "documents/model/send_plan.h"

// A generation run's receipts, drawn with the caller's random engine so that a seed repeats a
// run. The run itself (sending, checks, reports, questions) is GenerationRun.
namespace fp::doc {

// 0 .. n-1; 0 when n is not above 0.
int RandomBelow(std::mt19937& random, int n);

// The totals are kept for these letters; any other counts nowhere.
inline constexpr std::string_view kTotalLetters = "ABCDEFGZ";

struct GeneratedLine {
    Good good;  // name, tax letter and price cell as sent
    Money quantity = 0;
    Money value = 0;
};

struct GeneratedReceipt {
    std::vector<GeneratedLine> lines;
    Money total = 0;
    std::vector<Packet> packets;  // begin, the lines, end
};

// The form of the status read behind the totalizer and tax-rate reads, by the index of
// "Odbieranie informacji z drukarki zgodne z:".
struct StatusForm {
    bool longForm = false;   // "22#s"
    bool variant23 = false;  // "23#s"
};
StatusForm StatusFormOf(int protocol);

// Keeps references to the generator and the random engine: both outlive it.
class ReceiptGenerator {
public:
    // Reads every count first: one that is no number throws fp::ConversionError before
    // anything is sent. "Losowo" with no named good among the goods it draws from throws
    // fp::Error. `activeLetters` are the printer's tax letters ("A" when not read).
    ReceiptGenerator(const Generator& generator, std::string activeLetters, std::mt19937& random);

    int Receipts() const { return receipts_; }
    // The printer's tax letters, once read; random names take their letter from them.
    void SetActiveLetters(std::string letters) { active_ = std::move(letters); }
    // Seconds to wait after each receipt: 0 for "Bez przerwy".
    int PauseSeconds() const { return pauseSeconds_; }

    GeneratedReceipt Next(const cmd::BuildContext& ctx);

    // The receipt number after which the next daily report runs, counted from `current`;
    // 0 when none is printed. The random schedule waits 1 to N receipts, never 0.
    int NextDailyReport(int current);

    void ZeroTotals() { totals_.fill(0); }
    Money Total(char letter) const;
    // The "Totalizer X = value" lines of a status read whose value differs from the total
    // kept here: "Totalizer drukarki: <line>, komputera: <total>".
    std::vector<std::string> TotalsMismatch(const std::vector<std::string>& statusLines,
                                            char decimalSeparator) const;

    // Goods by row number from 1, in the order of the choice.
    int FirstGood();
    int NextGood(int row);
    std::string RandomName();
    std::string RandomRate(std::string_view name) const;
    Money NextQuantity();
    int NextLineCount();

private:
    bool Named(int row) const;
    int DrawNamed();

    const Generator& generator_;
    std::string active_;
    std::mt19937& random_;
    int receipts_ = 0;
    int pauseSeconds_ = 0;
    int items_ = 0, begin_ = 0, end_ = 0, lines_ = 0, reportEvery_ = 0;
    int nameMin_ = 0, nameMax_ = 0;
    Money quantity_ = 0;
    std::vector<int> drawable_;  // named rows "Losowo" draws from
    int row_ = 0;                // the good the next line takes
    std::array<Money, 8> totals_{};
};

// Any printer totalizer not at 0: the run starts with a daily report.
bool AnyTotalizerSet(const std::vector<std::string>& statusLines);
// "Błąd obliczeniowy:" and the mismatched lines.
std::string CalculationErrorMessage(const std::vector<std::string>& mismatches);
// "Wydrukowano: 3 z 10"
std::string ProgressMessage(int number, int count);
// "&Kontrola bazy danych": over all goods, the range, or the first `ItemsEd` goods, up to the
// first good missing a name or a tax letter; collected.
SendPlan GeneratorDatabasePlan(const Generator& generator, const cmd::BuildContext& ctx);

}  // namespace fp::doc
