// ".log" files of the device's transmission log and the "?m" replies: any bytes give a log
// (possibly empty), never a crash.
#include "operations/model/online/transmission_log.h"
#include "core/ini_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fp::ops::online;
    const std::string_view text = fpfuzz::AsText(data, size);
    DecodeLogReply(text, 0);
    fp::IniFile file;
    file.Parse(text);
    for (const std::string& section : LogSections(file)) {
        const Log log = ReadLog(file, section);
        DisplayLog(log);
        PlaySummary(PlayPlan(log, false, false), "COM1");
    }
    return 0;
}
