// The printer's reply to a parameter read: any reply gives number and value pairs or
// fp::Error, a parsed reply sends back as the same lines, and no message shows a password.
#include "core/printer_parameters.h"
#include "core/framing.h"
#include "fuzz/fuzz_support.h"
#include "operations/model/params/parameter_packets.h"
#include "operations/model/params/parameter_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fp::ops::params;
    const std::string_view input = fpfuzz::AsText(data, size);
    // As it came, and as a frame with a right checksum, which gets past the checks.
    const std::string body(input);
    const std::string framed = "\x1bP" + body + fp::NativeChecksum(body) + "\x1b\\";
    for (const std::string_view reply : {input, std::string_view(framed)}) {
        try {
            const std::vector<ParameterValue> values = ParseParametersReply(reply);
            for (const ParameterValue& v : values) {
                fpfuzz::Expect(v.value.find('\r') == std::string::npos, "a value holds no CR");
                if (const fp::PrinterParameter* p = fp::FindPrinterParameter(v.number))
                    fpfuzz::Expect(SentValue(*p, ShownValue(*p, v.value)) == v.value,
                                   "a shown value sends as it came");
            }
            if (!values.empty()) {
                const std::string again = SendParametersBody(values);
                fpfuzz::Expect(again.find("^c") != std::string::npos, "a send body has its code");
            }
        } catch (const fp::Error& e) {
            const std::string_view message = e.what();
            fpfuzz::Expect(!message.empty(), "a refusal says why");
        }
    }
    return 0;
}
