#pragma once

// Pieces every command builder writes: numbers, flags and lists of fields.

#include <string>
#include <vector>

#include "core/command_builders.h"

namespace fp::cmd::fields {

inline std::string Num(long value) {
    return std::to_string(value);
}
inline std::string Flag(bool value) {
    return value ? "1" : "0";
}

// `count` items of the list, each a converted text followed by CR; missing ones are empty.
inline std::string TextLines(const BuildContext& ctx, const std::vector<std::string>& list,
                             std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += (i < list.size() ? ctx.Text(list[i]) : "") + "\r";
    return out;
}

// `count` items of the list, each an amount followed by "/"; missing ones are empty.
inline std::string Amounts(const BuildContext& ctx, const std::vector<std::string>& list,
                           std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += (i < list.size() ? ctx.Amount(list[i]) : "") + "/";
    return out;
}

}  // namespace fp::cmd::fields
