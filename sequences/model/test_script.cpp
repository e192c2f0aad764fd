/*
 * Writes the printer test script: each step, with its passwords blanked, becomes a grid row whose
 * name and notation bytes fill four lines.
 */
#include "sequences/model/test_script.h"

#include "core/atomic_file.h"
#include "core/errors.h"
#include "sequences/model/sequence_grid.h"
#include "sequences/model/step_secrets.h"

namespace fp {

std::string TestScriptText(const Sequence& sequence) {
    std::string out;
    Sequence stored;
    // Blanking happens before the rows are built, so no typed password reaches the script.
    for (const Step& step : sequence) stored.push_back(WithSecretsBlanked(step));
    for (const SequenceGridRow& row : SequenceGridRows(stored)) {
        out += "// " + row[0] + "\r\n";
        out += "PC -> " + row[2] + "\r\n";
        out += "// Kontrola\r\n";
        out += "PC <- CheckPrinter\r\n";
    }
    return out;
}

void SaveTestScript(const std::string& path, const Sequence& sequence) {
    if (WriteFileAtomically(path, TestScriptText(sequence)) != 0)
        throw Error("Nie można utworzyć pliku " + path);
}

}  // namespace fp
