#pragma once

#include "core/command_builders.h"
#include "core/money.h"

// What the documents' tests write their cases with: amounts as typed, and the command
// context of a machine whose decimal separator is a comma.
namespace fp::doc::testing {

inline Money M(const char* text) {
    return *ParseAmount(text);
}

inline cmd::BuildContext Context() {
    cmd::BuildContext ctx;
    ctx.systemDecimalSeparator = ',';
    return ctx;
}

}  // namespace fp::doc::testing
