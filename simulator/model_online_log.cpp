// The transmission log of an online printer read record by record: "0;{port}?m" starts the
// read of one link's records, "1;{port}?m" takes the next.

#include "core/text_utils.h"
#include "simulator/field_reader.h"
#include "simulator/online_model.h"
#include "simulator/printer_model.h"

namespace fpsim {

namespace {

// -> "?m" number "/" direction "/" time CR more "/" hexadecimal "/" length "/" data CR; with
// no record at all, an empty one with more 0.
Outcome ReadLog(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    TransmissionLog& log = state.onlineSettings.log;
    const long step = ParamOr(cmd, 0, -1);
    const long port = ParamOr(cmd, 1, -1);
    if (cmd.params.size() != 2 || port < 1 || port > 9 || !cmd.fields.empty())
        throw Refusal{err::BadParameter};
    if (step == 0) {
        log.reading.clear();
        for (const LogRecord& record : log.records)
            if (record.port == port) log.reading.push_back(record);
        log.next = 0;
        log.open = true;
    } else if (step != 1 || !log.open) {
        throw Refusal{err::BadParameter};
    }
    if (log.next >= log.reading.size()) {
        log.open = false;
        return Answer("?m0/0/\r0/1/0/", false);
    }
    const std::size_t number = log.next++;
    const LogRecord& record = log.reading[number];
    const bool more = log.next < log.reading.size();
    if (!more) log.open = false;
    return Answer("?m" + std::to_string(number) + '/' + std::to_string(record.direction) + '/' +
                      record.time + '\r' + (more ? "1" : "0") + "/1/" +
                      std::to_string(record.bytes.size()) + '/' + fp::BytesToHex(record.bytes) +
                      '\r',
                  false);
}

}  // namespace

void RegisterOnlineLog(PrinterModel& model) {
    model.Register("?m", ReadLog);
}

}  // namespace fpsim
