#pragma once

#include <string_view>
#include <vector>

// What each kind of fiscal memory record holds after its common header: the fields in order,
// their terminators and the lines they are written as.
namespace fp::ops::fm {

enum class Form {
    Plain,           // one line per field, the field in the pattern's "%s"
    Letters,         // seven fields, one line each: the letter A..G, then the field
    Joined,          // all the fields in one line, one "%s" each
    Reason,          // a service intervention's reason number, named where known
    ResetKind,       // a RAM reset's kind: a line only for a known kind
    SaleAfterReset,  // "0" is "Nie", anything else "Tak"
};

enum class Flag { None, A, B };

struct Row {
    int count = 1;  // fields the row takes
    char terminator = ';';
    std::string_view pattern;  // empty: read and not shown
    Form form = Form::Plain;
    Flag presentWith = Flag::None;  // in the record only when this flag is on
    Flag shownWith = Flag::None;    // read in any case, shown only when this flag is on
};

struct KindTable {
    int kind = 0;
    std::string_view title;  // the second header line's "%s" (UTF-8)
    std::vector<Row> rows;
    bool endsRead = false;
};

// The table of a record kind with the common header; nullptr for kind 40 and unknown kinds.
const KindTable* FindKind(int kind);

// The reasons of a service intervention and the kinds of a RAM reset; empty when unknown.
std::string_view ReasonName(int reason);
std::string_view ResetKindName(int kind);

}  // namespace fp::ops::fm
