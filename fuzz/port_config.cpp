// The port configuration string a user types in fpdemo or its settings file holds.
#include "fuzz/fuzz_support.h"
#include "printerlib/lib_error.h"
#include "printerlib/port_config_string.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view config = fpfuzz::AsText(data, size);
    for (const char* key : {"PortName", "Speed", "Host", "Port", "HubChannelID", ""}) {
        fplib::LookupConfigValue(config, key, "fallback");
    }
    fplib::ValueBreaksConfigString(config);
    try {
        fplib::ParsePortConfigString(config);
    } catch (const fplib::LibraryError& e) {
        fpfuzz::Expect(e.Code() == fplib::kErrInvalidConfig, "a bad string is reported as one");
    }
    return 0;
}
