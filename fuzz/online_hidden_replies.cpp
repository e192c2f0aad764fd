// What the hidden online pages read from the printer: JPK packets (several make records),
// log lines and the e-receipt queue. Any reply decodes or gets a message; none crashes.
#include "fuzz/fuzz_support.h"
#include "operations/model/online/device_logs.h"
#include "operations/model/online/ereceipt_status.h"
#include "operations/model/online/jpk_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fp::ops::online;
    std::vector<JpkRecord> records;
    for (const std::string_view reply : fpfuzz::Pieces(fpfuzz::AsText(data, size))) {
        if (const auto packet = DecodeJpkPacket(reply)) AddJpkPacket(records, *packet);
        DecodeLogLine(reply, "@LOG");
        fpfuzz::AllowingErrors([&] { DecodeEReceiptQueue(reply); });
    }
    const auto lines = JpkRecordLines(records);
    fpfuzz::Expect(lines.size() >= 3 * records.size(), "each record shows its three lines");
    return 0;
}
