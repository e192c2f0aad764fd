/*
 * Looks up and formats InfoBlock fields and builds a block from a reply. ParseFields walks the
 * layout in order and cuts each value from one tokenizer at that field's end character.
 */
#include "printerlib/info_block.h"

#include "core/text_utils.h"

namespace fplib {

std::string InfoBlock::Value(std::string_view label) const {
    for (const auto& [name, value] : fields) {
        // With duplicate labels, the first one wins.
        if (name == label) return value;
    }
    return {};
}

std::string InfoBlock::Text(std::string_view indent) const {
    std::string out;
    for (const auto& [name, value] : fields)
        out += std::string(indent) + name + ": " + value + "\r\n";
    return out;
}

InfoBlock ParseFields(std::string_view text, const std::vector<FieldLayout>& layout) {
    InfoBlock block;
    fp::Tokenizer tokens{std::string(text)};
    for (const FieldLayout& field : layout) {
        block.Add(field.label, tokens.Next(std::string_view(&field.end, 1)));
    }
    return block;
}

}  // namespace fplib
