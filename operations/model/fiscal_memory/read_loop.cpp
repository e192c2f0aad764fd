#include "operations/model/fiscal_memory/read_loop.h"

namespace fp::ops::fm {

namespace {

// The record as the decoder takes it: a native frame, however the protocol carried it.
std::string NativeRecord(std::string reply, ProtocolKind kind) {
    if (kind == ProtocolKind::Hs) return UnwrapHs(reply);
    if (kind == ProtocolKind::Channel) {
        if (const auto open = reply.find("\x1bP"); open != std::string::npos) reply.erase(0, open);
    }
    return reply;
}

}  // namespace

ReadResult ReadFiscalMemory(ReadLink& link, const ReadPlan& plan, ReadHost& host) {
    link.Prepare();
    if (!link.SendStart(plan.start)) return {ReadEnd::Unsent, 0};
    RecordDecoder decoder([&link](std::string_view text) { return link.ToWindows(text); });
    bool startRepeated = false;
    for (int records = 0; records < plan.maxRecords;) {
        const std::optional<std::string> reply = link.Request(plan.next);
        if (!reply) return {ReadEnd::Unsent, records};
        if (reply->empty()) return {ReadEnd::Silent, records};
        const FiscalRecord record = decoder.Decode(NativeRecord(*reply, link.Kind()));
        // The start has no reply: one lost on the line leaves the printer nothing to read, and
        // its end-of-data record would pass for an empty range. Started again, a range that is
        // really empty stays so.
        if (record.last && records == 0 && !startRepeated) {
            startRepeated = true;
            decoder.Restart();
            if (!link.SendStart(plan.start)) return {ReadEnd::Unsent, 0};
            continue;
        }
        ++records;
        const bool more = host.Record(record);
        if (record.last) return {ReadEnd::EndOfData, records};
        if (!more) return {ReadEnd::Stopped, records};
    }
    throw Error(TooManyRecordsMessage(plan.maxRecords));
}

}  // namespace fp::ops::fm
