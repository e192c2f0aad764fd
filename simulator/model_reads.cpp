// Status and device information reads: the device blocks, the last receipt, the event log,
// the network interfaces and the one-shot reads of the online devices. Each answers from the
// printer's state, with a checksum.

#include <optional>

#include "core/crc32.h"
#include "core/whole_number.h"
#include "simulator/clock.h"
#include "simulator/device_info.h"
#include "simulator/event_log.h"
#include "simulator/field_reader.h"
#include "simulator/last_receipt.h"
#include "simulator/model_reports.h"
#include "simulator/printer_model.h"

namespace fpsim {

namespace {

// "n$i": device information block n.
Outcome DeviceInformation(PrinterState& state, const Command& cmd) {
    return Answer(DeviceInformationReplyBody(state, cmd.paramText), true);
}

// "{kind};{index}?l": one record of the last receipt.
Outcome LastReceiptRecord(PrinterState& state, const Command& cmd) {
    long kind = cmd.Param(0, -1);
    long index = cmd.Param(1, -1);
    if (kind < 0) return Answer(cmd.paramText.substr(0, cmd.paramText.find(';')) + "?l", true);
    return Answer(LastReceiptReplyBody(state, kind, index), true);
}

// "YYYY-MM-DD", or nothing.
std::optional<Date> ReadDate(std::string_view text) {
    auto part = [&](std::size_t at, std::size_t length) {
        return fp::ParseWholeNumber<int>(text.substr(at, length)).value_or(-1);
    };
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    Date date{part(0, 4), part(5, 2), part(8, 2)};
    if (!ValidDate(date)) return std::nullopt;
    return date;
}

// "10$o" from CR to CR and "11$o" from "/" to "/" open a read without a reply of their own;
// each "12$o" then gives the next record.
Outcome Events(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    switch (ParamOr(cmd, 0, -1)) {
        case 10: {
            std::optional<Date> from = ReadDate(reader.Text());
            std::optional<Date> to = ReadDate(reader.Text());
            if (!from || !to) throw Refusal{err::BadDate};
            OpenEventRead(state.events, *from, *to);
            return {};
        }
        case 11: {
            long from = reader.Integer(err::BadParameter);
            long to = reader.Integer(err::BadParameter);
            OpenEventRead(state.events, from, to);
            return {};
        }
        case 12: return Answer(NextEventReplyBody(state.events), true);
        default: return EventReports(state, cmd);
    }
}

// "0?if" lists the first interface, "1?if" the next; "0$if" after the last.
Outcome NetworkInterfaces(PrinterState& state, const Command& cmd) {
    Device& device = state.device;
    if (cmd.Param(0, 1) == 0) device.interfaceCursor = 0;
    if (device.interfaceCursor >= device.interfaces.size()) return Answer("0$if", true);
    const NetworkInterface& i = device.interfaces[device.interfaceCursor++];
    return Answer("1$if" + i.name + '\r' + i.mac + '\r' + i.ip + '\r' + i.mask + '\r' + i.gateway +
                      '\r' + (i.wireless ? "1" : "0") + '/' + (i.active ? "1" : "0") + '/',
                  true);
}

Outcome EReceipt(PrinterState& state, const Command&) {
    return Answer("?e" + std::to_string(state.eReceipt.printout) + '/' +
                      std::to_string(state.eReceipt.state) + '/',
                  true);
}

Outcome DeviceId(PrinterState& state, const Command&) {
    return Answer("?DevID" + state.device.id + '\r', true);
}

Outcome KeyDates(PrinterState& state, const Command&) {
    std::string out = "$gsKey";
    for (const Date& date : state.device.keyDates) out += FormatDate(date) + '\r';
    return Answer(out, true);
}

// "0;{t}?si" reads the program's name, version and checksum; "1;{t}?si" shows them on the
// display for t seconds, with no reply of its own.
Outcome ProgramVersion(PrinterState& state, const Command& cmd) {
    long mode = ParamOr(cmd, 0, 0);
    if ((mode != 0 && mode != 1) || ParamOr(cmd, 1, 0) < 0) throw Refusal{err::BadParameter};
    if (mode == 1) return {};
    std::string version = state.programVersion + '.' + state.programBuild;
    return Answer("$si" + state.deviceName + '\r' + version + '\r' +
                      fp::Crc32Text(fp::Crc32(state.deviceName + version)) + '\r',
                  true);
}

Outcome UpdaterVersion(PrinterState& state, const Command&) {
    return Answer("$vu" + state.device.updaterVersion + '/', true);
}

// 0 when the repository can be reached.
Outcome RepositoryLink(PrinterState& state, const Command&) {
    return Answer(std::string("$Cpdc") + (state.online ? "0" : "1") + '/', true);
}

// "{f}?EFTa": 0 starts the terminal's application, which goes well; other tasks are unknown.
Outcome Terminal(PrinterState&, const Command& cmd) {
    return Answer(std::string("$EFTa") + (cmd.Param(0, -1) == 0 ? "0" : "1") + '/', true);
}

}  // namespace

void RegisterReads(PrinterModel& model) {
    model.Register("$i", DeviceInformation);
    model.Register("?l", LastReceiptRecord);
    model.Register("$o", Events);
    model.Register("?if", NetworkInterfaces);
    model.Register("?e", EReceipt);
    model.Register("?DevID", DeviceId);
    model.Register("?gsKey", KeyDates);
    model.Register("?si", ProgramVersion);
    model.Register("?vu", UpdaterVersion);
    model.Register("?Cpdc", RepositoryLink);
    model.Register("?EFTa", Terminal);
}

}  // namespace fpsim
