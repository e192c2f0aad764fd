// Document files from disk (.par, .fv, .apt, .pgr) and a receipt imported into the generator:
// any bytes load or raise fp::Error, and what a load keeps saves and loads back the same. The
// first byte picks the reader, so that each input costs one file's work and inputs can be as
// large as real files.
#include "core/errors.h"
#include "core/regional.h"
#include "documents/model/generator.h"
#include "documents/model/invoice.h"
#include "documents/model/pharmacy.h"
#include "documents/model/profile_date.h"
#include "documents/model/receipt_file.h"
#include "fuzz/fuzz_support.h"

namespace {

// Saving normalises a file once; after that, load and save change nothing.
template <typename Load, typename Store>
void SettlesAfterOneSave(std::string_view bytes, Load load, Store store, const char* promise) {
    try {
        const std::string once = store(load(bytes));
        fpfuzz::Expect(store(load(once)) == once, promise);
    } catch (const fp::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fp::doc;
    if (size == 0) return 0;
    const std::string_view bytes = fpfuzz::AsText(data + 1, size - 1);
    const fp::RegionalSettings regional;
    switch (data[0] % 7) {
        case 0:
        case 1: {
            const PrinterVersion version =
                data[0] % 7 == 0 ? PrinterVersion::Polish : PrinterVersion::Macedonian;
            SettlesAfterOneSave(
                bytes, [&](std::string_view b) { return LoadReceipt(b, version); },
                [](const Receipt& r) { return StoreReceipt(r); }, "a receipt file settles");
            break;
        }
        case 2:
            SettlesAfterOneSave(
                bytes,
                [&](std::string_view b) {
                    return LoadInvoice(b, PrinterVersion::Polish, 45000, regional);
                },
                [&](const Invoice& i) { return StoreInvoice(i, regional); },
                "an invoice file settles");
            break;
        case 3:
            SettlesAfterOneSave(
                bytes, [](std::string_view b) { return LoadPharmacyReceipt(b); },
                [](const PharmacyReceipt& p) { return StorePharmacyReceipt(p); },
                "a pharmacy file settles");
            break;
        case 4:
            SettlesAfterOneSave(
                bytes, [](std::string_view b) { return LoadGenerator(b); },
                [](const Generator& g) { return StoreGenerator(g); }, "a generator file settles");
            break;
        case 5: try { ImportReceipt(bytes);
            } catch (const fp::Error&) {
            }
            break;
        default: ParseProfileDate(bytes.substr(0, 64), regional); break;
    }
    return 0;
}
