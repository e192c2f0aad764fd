/*
 * Keeps the printer's numbered event log and hands it out one record per reply. LogEvent appends
 * each record with the next number and drops the oldest once kMaxEvents are held, so the numbers
 * held stay consecutive. Each OpenEventRead overload lists the matching numbers up front.
 * NextEventReplyBody then hands them out in order, looking each one up again because the log may
 * have changed in the meantime.
 */
#include "simulator/event_log.h"

#include "simulator/clock.h"

namespace fpsim {

namespace {

// Numbers are consecutive, so the index is the offset from the first held record: with 101 first,
// number 150 is at index 49.
const Event* Find(const EventLog& log, long number) {
    if (log.records.empty()) return nullptr;
    long first = log.records.front().number;
    if (number < first || number > log.records.back().number) return nullptr;
    return &log.records[static_cast<std::size_t>(number - first)];
}

}  // namespace

void LogEvent(PrinterState& state, int type, std::string_view detail) {
    DateTime now = PrinterNow(state);
    EventLog& log = state.events;
    // next advances even for a record that is later pushed out, so a number is never given twice.
    Event event{log.next++, type, now.date, FormatDateTime(now) + ';' + std::string(detail)};
    log.dataSize += event.data.size();
    // Dropping the oldest before the push keeps the deque at no more than kMaxEvents records.
    if (log.records.size() >= kMaxEvents) log.records.pop_front();
    log.records.push_back(std::move(event));
}

void OpenEventRead(EventLog& log, const Date& from, const Date& to) {
    log.reading.clear();
    for (const Event& event : log.records) {
        // Key packs the date into one comparable number, so 2025-03-14 becomes 20250314.
        if (event.date.Key() >= from.Key() && event.date.Key() <= to.Key()) {
            log.reading.push_back(event.number);
        }
    }
}

void OpenEventRead(EventLog& log, long from, long to) {
    log.reading.clear();
    for (const Event& event : log.records) {
        if (event.number >= from && event.number <= to) log.reading.push_back(event.number);
    }
}

std::string NextEventReplyBody(EventLog& log) {
    while (!log.reading.empty()) {
        const Event* event = Find(log, log.reading.front());
        log.reading.pop_front();
        // One pushed out of a full log since the read was opened is skipped.
        if (!event) continue;
        return "40#X" + std::to_string(event->number) + '/' + std::to_string(event->type) + '/' +
               std::to_string(event->data.size()) + '/' + event->data + '\r';
    }
    // The type-0 record marks the end of the read.
    return "40#X0/0/0/\r";
}

}  // namespace fpsim
