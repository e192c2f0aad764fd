// The numbered article database: "$kP" programs an article, "$kD" deletes a range, "$kG"
// reads one article a reply, "$kR" prints the range and "$kI" tells its size.
#include <string>

#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/refusal.h"
#include "simulator/sale_checks.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr fp::Money kPriceStep = fp::kUnit / 100;  // prices are kept to the cent

long Number(std::string_view text) {
    const long number = ToInteger(text, err::BadParameter);
    if (number < 0 || number > ArticleDatabase::kMaxNumber) throw Refusal{err::BadParameter};
    return number;
}

// "{from};{to}" as the first two parameters, counted from `first`.
std::pair<long, long> Range(const Command& cmd, std::size_t first) {
    if (cmd.params.size() != first + 2) throw Refusal{err::BadParameterCount};
    const long from = Number(cmd.params[first]);
    const long to = Number(cmd.params[first + 1]);
    if (to < from) throw Refusal{err::BadParameter};
    return {from, to};
}

// A text besides the name: may be empty, else as a name.
void CheckText(std::string_view text) {
    if (!text.empty()) CheckName(text);
}

// "{number}$kP" name CR short name CR description CR rate "/" price "/": a new article, or
// the article of that number programmed anew.
Outcome Program(PrinterState& state, const Command& cmd) {
    if (cmd.params.size() != 1) throw Refusal{err::BadParameterCount};
    const long number = Number(cmd.params[0]);
    FieldReader reader(cmd.fields);
    Article article;
    article.name = reader.Text();
    article.shortName = reader.Text();
    article.description = reader.Text();
    const std::string rate = reader.Number();
    article.price = reader.Amount(err::BadPrice);
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    CheckName(article.name);
    CheckText(article.shortName);
    CheckText(article.description);
    article.rate = RateIndex(state, rate);
    if (article.price % kPriceStep != 0) throw Refusal{err::BadPrice};
    Require(state, Need::Idle);
    ArticleDatabase& db = state.articles;
    if (!db.items.contains(number) && db.items.size() >= ArticleDatabase::kCapacity)
        throw Refusal{err::GoodsDatabaseFull};
    db.items[number] = std::move(article);
    return {};
}

// "{from};{to}$kD": the articles of the range go.
Outcome Delete(PrinterState& state, const Command& cmd) {
    const auto [from, to] = Range(cmd, 0);
    if (!cmd.fields.empty()) throw Refusal{err::BadParameterCount};
    Require(state, Need::Idle);
    auto& items = state.articles.items;
    items.erase(items.lower_bound(from), items.upper_bound(to));
    return {};
}

std::string ArticleFields(long number, const Article& a) {
    return std::to_string(number) + '/' + a.name + '\r' + a.shortName + '\r' + a.description +
           '\r' + RateLetter(a.rate) + '/' + fp::FormatMoney(a.price) + '/';
}

// "1;{from};{to}$kG" starts a read of the range, "2$kG" goes on: "1$kG" and the article's
// fields for an article, "0$kG" when the range holds no more.
Outcome Read(PrinterState& state, const Command& cmd) {
    ArticleDatabase& db = state.articles;
    const long request = ParamOr(cmd, 0, -1);
    if (!cmd.fields.empty()) throw Refusal{err::BadParameterCount};
    if (request == 1) {
        const auto [from, to] = Range(cmd, 1);
        db.reading = true;
        db.readLast.reset();
        db.readFrom = from;
        db.readTo = to;
    } else if (request != 2 || cmd.params.size() != 1) {
        throw Refusal{err::BadParameter};
    }
    auto next = db.items.end();
    if (db.reading) {
        next = db.readLast ? db.items.upper_bound(*db.readLast) : db.items.lower_bound(db.readFrom);
    }
    if (next == db.items.end() || next->first > db.readTo) {
        db.reading = false;
        db.readLast.reset();
        return Answer("0$kG", true);
    }
    db.readLast = next->first;
    return Answer("1$kG" + ArticleFields(next->first, next->second), true);
}

// "{from};{to}$kR": the articles of the range on paper.
Outcome Print(PrinterState& state, const Command& cmd) {
    const auto [from, to] = Range(cmd, 0);
    if (!cmd.fields.empty()) throw Refusal{err::BadParameterCount};
    Require(state, Need::Idle);
    const auto& items = state.articles.items;
    BeginPrintout(state, "RAPORT BAZY TOWARÓW");
    Print(state, Row("Zakres numerów", std::to_string(from) + " - " + std::to_string(to)));
    Print(state, Rule());
    int count = 0;
    for (auto it = items.lower_bound(from); it != items.end() && it->first <= to; ++it, ++count) {
        const Article& a = it->second;
        Print(state, Row(std::to_string(it->first) + " " + Shown(state, a.name),
                         fp::FormatMoney(a.price) + " " + RateLetter(a.rate)));
        if (!a.shortName.empty()) Print(state, "  " + Shown(state, a.shortName));
        if (!a.description.empty()) Print(state, "  " + Shown(state, a.description));
    }
    Print(state, Rule());
    Print(state, Row("Liczba towarów", std::to_string(count)));
    Print(state, Centred("NIEFISKALNY"));
    EndPrintout(state);
    return {};
}

// "$kI": "$kI" capacity "/" articles held "/" decimals of the prices "/".
Outcome Info(PrinterState& state, const Command& cmd) {
    if (!cmd.params.empty() || !cmd.fields.empty()) throw Refusal{err::BadParameterCount};
    const ArticleDatabase& db = state.articles;
    return Answer("$kI" + std::to_string(ArticleDatabase::kCapacity) + '/' +
                      std::to_string(db.items.size()) + '/' +
                      std::to_string(ArticleDatabase::kPriceDecimals) + '/',
                  true);
}

}  // namespace

void RegisterArticles(PrinterModel& model) {
    model.Register("$kP", Program);
    model.Register("$kD", Delete);
    model.Register("$kG", Read);
    model.Register("$kR", Print);
    model.Register("$kI", Info);
}

}  // namespace fpsim
