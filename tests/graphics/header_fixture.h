#pragma once

#include <initializer_list>
#include <utility>

#include "graphics/model/printout_header.h"

namespace fptest {

// A line of (kind, text) fields.
inline void Fill(fp::gfx::TPrintoutHeaderLine& line,
                 std::initializer_list<std::pair<fp::gfx::FieldKind, const char*>> fields) {
    line.fields.clear();
    for (const auto& [kind, text] : fields) line.fields.emplace_back(kind, text);
}

// The smallest header that passes every check.
inline fp::gfx::TPrintoutHeader ValidHeader() {
    using fp::gfx::FieldKind;
    fp::gfx::TPrintoutHeader header;
    Fill(header.Line(0), {{FieldKind::TaxPayerName, "Firma"}});
    Fill(header.Line(1), {{FieldKind::PostalCode, "00-950"}, {FieldKind::City, "Warszawa"}});
    return header;
}

}  // namespace fptest
