// What the frames outside the dialog's tree read from the printer: the ticket printer's
// concession replies and the discount server's. Any reply decodes; none crashes or lists
// without end.
#include "fuzz/fuzz_support.h"
#include "operations/model/outside/concession_reads.h"
#include "operations/model/outside/discount_server.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply = fpfuzz::AsText(data, size);
    fp::ops::DecodeConcessionIndexes(reply);
    fp::ops::DecodeConcessionGroups(reply);
    fp::ops::DecodeConcession(reply);
    fp::ops::DecodeReportConcessions(reply);
    fp::ops::DecodeDiscountRule(reply);
    fp::ops::DecodeGoods(reply);
    return 0;
}
