// The request line a client sends fpcli exporter: anything at all may arrive.
#include "core/http_request_line.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fpfuzz::AsText(data, size);
    const auto request = fp::ParseHttpRequestLine(input);
    if (!request) return 0;
    // What is taken must have been there, in visible ASCII.
    fpfuzz::Expect(input.starts_with(request->method + " " + request->target),
                   "method and target come from the line");
    fpfuzz::Expect(request->target.starts_with('/'), "origin-form target");
    for (char c : request->target + request->query)
        fpfuzz::Expect(c > 0x20 && c < 0x7F, "visible ASCII only");
    return 0;
}
