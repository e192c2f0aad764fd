/*
 * Feeds the sequence grid: CP1250 captions, one row of name, pause and notation text per step, and
 * edits written back into the step by column.
 */
#include "sequences/model/sequence_grid.h"

#include "core/cp1250.h"
#include "core/notation.h"
#include "core/whole_number.h"

namespace fp {

namespace {

std::optional<std::int32_t> PauseFrom(std::string_view text) {
    return ParseWholeNumber<std::int32_t>(
        text, {.sign = WholeNumberRules::Sign::PlusOrMinus, .trimBlanks = true});
}

}  // namespace

const SequenceGridRow& SequenceGridCaptions() {
    // Converted to CP1250 once and shared by every caller.
    static const SequenceGridRow captions = {"Operacja", Utf8ToCp1250("Zwłoka[ms]"),
                                             Utf8ToCp1250("Sekwencja sterująca")};
    return captions;
}

std::vector<SequenceGridRow> SequenceGridRows(const Sequence& sequence) {
    std::vector<SequenceGridRow> rows;
    rows.reserve(sequence.size());
    for (const Step& step : sequence)
        rows.push_back({step.name, std::to_string(step.pause), SequenceToText(step.packets)});
    // An empty sequence still shows one blank row.
    if (rows.empty()) rows.emplace_back();
    return rows;
}

void ApplySequenceGridEdit(Sequence& sequence, std::size_t row, int column, std::string_view text) {
    // Edits to rows beyond the sequence, such as the blank row, are dropped.
    if (row >= sequence.size()) return;
    Step& step = sequence[row];
    switch (column) {
        case 0: step.name = std::string(text); break;
        case 1:
            // Text that is no number keeps the old pause.
            if (std::optional<std::int32_t> pause = PauseFrom(text)) step.pause = *pause;
            break;
        case 2: step.packets = TextToSequence(text); break;
        default: break;
    }
}

bool ApplyPauseToAll(Sequence& sequence, std::string_view text) {
    // Nothing is changed unless the text is a whole number.
    std::optional<std::int32_t> pause = PauseFrom(text);
    if (!pause) return false;
    SetAllPauses(sequence, *pause);
    return true;
}

}  // namespace fp
