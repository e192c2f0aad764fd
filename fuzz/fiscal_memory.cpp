// The fiscal memory reader's records: a reply of any shape gives labelled lines or the
// reader's own exceptions (fp::Error).
#include "core/errors.h"
#include "fuzz/fuzz_support.h"
#include "operations/model/fiscal_memory/record_csv.h"
#include "operations/model/fiscal_memory/record_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fp::ops::fm;
    const std::string_view input = fpfuzz::AsText(data, size);
    RecordDecoder decoder;
    // Several records in one input, cut at ESC "\", as one read would take them.
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find("\x1b\\", start);
        end = end == std::string_view::npos ? input.size() : end + 2;
        try {
            const FiscalRecord record = decoder.Decode(input.substr(start, end - start));
            fpfuzz::Expect(record.headerLines <= record.lines.size(), "header within the lines");
            CsvRow(record);
        } catch (const fp::Error&) {
        }
        start = end;
    }
    return 0;
}
