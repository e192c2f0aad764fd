// The first line of a hub connection: a CONNECT answered with "OK <id>" or "ERROR <why>".
#include "fuzz/fuzz_support.h"
#include "simulator/hub_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fpsim::HubAnswer answer = fpsim::AnswerConnect(fpfuzz::AsText(data, size), 7);
    fpfuzz::Expect(answer.accepted ? answer.line == "OK 7" : answer.line.starts_with("ERROR "),
                   "OK with the id, or ERROR");
    fpfuzz::Expect(answer.line.find('\n') == std::string::npos, "a one-line answer");
    return 0;
}
