// fpsim's printer fed command bodies and XML packets (pieces cut at NUL): each one runs, is
// refused, or is ignored, and the printer keeps answering its status requests.
#include "fuzz/fuzz_support.h"
#include "simulator/printer_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fpsim::PrinterModel model;
    model.SetPaper([](const std::string&) {});
    for (std::string_view piece : fpfuzz::Pieces(fpfuzz::AsText(data, size))) {
        if (piece.starts_with('<')) {
            model.ApplyXml(piece);
        } else {
            model.Execute(piece);
        }
    }
    model.EnqStatus();
    model.DleStatus();
    model.ExtendedStatus();
    fpfuzz::Expect(model.Execute("#s").has_value(), "the full status is answered");
    return 0;
}
