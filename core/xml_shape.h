#pragma once

#include <cstddef>
#include <string_view>

namespace fp {

// How many nodes a tree parser would make of an XML text, counted in one pass without making
// them: elements, attributes, text runs that are not blank, CDATA sections and processing
// instructions. Comments and the doctype count for none. A tree node takes tens of bytes, so
// a text of bare tags ("<a><a><a>", "<a/>x<a/>x") grows twentyfold when parsed; a reader checks
// the count before it builds one. Malformed text is counted as far as it goes, never refused
// here.
std::size_t XmlNodeCount(std::string_view xml);

}  // namespace fp
