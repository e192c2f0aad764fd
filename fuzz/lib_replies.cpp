// The printer library's reply bodies: any body decodes or throws LibraryError, nothing else.
#include "fuzz/fuzz_support.h"
#include "printerlib/last_receipt.h"
#include "printerlib/lib_error.h"
#include "printerlib/plu.h"
#include "printerlib/prn_info.h"
#include "printerlib/reply_parsers.h"
#include "printerlib/sd_id_file.h"

namespace {

// Runs one decode. A LibraryError is allowed only when its code is kErrBadReply; any other code
// aborts as a broken promise. Other exception types are not caught here, so they reach libFuzzer
// as a crash.
template <typename Decode>
void Allowing(Decode decode) {
    try {
        decode();
    } catch (const fplib::LibraryError& e) {
        fpfuzz::Expect(e.Code() == fplib::kErrBadReply, "a bad reply is reported as one");
    }
}

}  // namespace

// Every parser gets the same body, so one input exercises all of them. Results are thrown away
// except where Text() or a follow-up parse uses them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fplib;
    const std::string_view body = fpfuzz::AsText(data, size);

    // ErrorReportCode runs outside Allowing, so any LibraryError it throws, whatever its code, is
    // a finding.
    ErrorReportCode(body);
    Allowing([&] { ParseStatus(body).Text(); });
    Allowing([&] { ParseClock(body); });
    Allowing([&] { ParseDeviceName(body); });
    Allowing([&] { ParseProgramVersion(body); });
    Allowing([&] { ParseLastErrorCode(body); });
    Allowing([&] {
        AmountList sales;
        ParseFiscalMemorySummary(body, sales);
    });
    // One decode per kind. A block that parses must also render and convert without a
    // non-bad-reply error.
    for (const InfoBlockKind& kind : InfoBlockKinds()) {
        Allowing([&] {
            const InfoBlock block = ParseInfoBlock(body, kind);
            block.Text();
            PrintoutInfoFrom(block);
        });
    }
    Allowing([&] { ParseSaleAllowed(body); });
    Allowing([&] { ParseNumberAfter(body, "@p"); });
    Allowing([&] { ParseOptionValues(body); });
    Allowing([&] { ParseLastDocument(body); });
    Allowing([&] { ParseCurrentDocumentValue(body); });
    Allowing([&] { ParseEReceiptSettings(body, false); });
    Allowing([&] { ParseEReceiptSettings(body, true); });
    Allowing([&] { ParseServerAddress(body); });
    Allowing([&] { ParseProgramNameVersion(body); });
    Allowing([&] { ParseFiscalMemoryRecord(body).Text(); });
    Allowing([&] { ParseEvent(body).Text(); });
    Allowing([&] { ParseProtectedMemoryInfo(body); });
    Allowing([&] { ParseLabelledLines(body, "$sdid"); });
    Allowing([&] { ParseSDIDFile(body); });
    Allowing([&] { ParseCopyPacket(body); });
    Allowing([&] { ParseJpkPacket(body); });
    Allowing([&] { ParseRepositoryTransfers(body); });
    Allowing([&] { ParseAnimationChecksum(body); });
    Allowing([&] { ParseAnimationList(body); });
    Allowing([&] { ParseAnimationSchedule(body); });
    Allowing([&] { ParseBitmapPiece(body); });
    Allowing([&] { ParseBitmapChecksum(body); });
    Allowing([&] {
        InfoBlock modem, other;
        ParseUsbSettings(body, modem, other);
    });
    Allowing([&] { ParseEReceiptStatus(body); });
    Allowing([&] {
        // Only a record that parsed is rendered; an empty optional is not a finding.
        if (auto plu = ParsePLURecord(body)) plu->Text();
    });
    Allowing([&] { ParsePLUDBInfo(body); });
    Allowing([&] {
        // The split's first value picks the decoder. 0 takes the summary, and 1 to 3 take that
        // number's field list, so 2 parses with LastReceiptFields(2). Any other value is left
        // unparsed.
        if (auto split = SplitLastReceiptReply(body)) {
            if (split->first == 0) {
                LastReceipt receipt;
                ParseLastReceiptSummary(split->second, receipt);
            } else if (split->first > 0 && split->first < 4) {
                ParseFields(split->second, LastReceiptFields(split->first));
            }
        }
    });
    return 0;
}
