// Operations files (.opr) and sequence lists (.lpr): any bytes load or raise fp::Error, an
// operations file that loads saves and loads back the same, and its controls' descriptions
// read (as a replay restores them) without failing.
#include "core/errors.h"
#include "fuzz/fuzz_support.h"
#include "sequences/model/control_state.h"
#include "sequences/model/opr_file.h"
#include "sequences/model/sequence_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fpfuzz::AsText(data, size);
    try {
        const fp::Sequence loaded = fp::LoadOperations(bytes);
        for (const fp::Step& step : loaded)
            for (const fp::SequenceControl& control : step.controls)
                fp::DescribeControl(fp::ReadControlState(control));
        const std::string saved = fp::SaveOperations(loaded);
        fpfuzz::Expect(fp::SaveOperations(fp::LoadOperations(saved)) == saved,
                       "a saved operations file loads back the same");
    } catch (const fp::Error&) {
    }
    try {
        fp::ParseSequenceList(bytes);
    } catch (const fp::Error&) {
    }
    return 0;
}
