#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// "Odczyt zdarzeń": an opening request without a reply, then "12$o" answered by one "40#X"
// record at a time.
namespace fp::ops {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// "10$o" + from "YYYY-MM-DD" CR + to "YYYY-MM-DD" CR.
std::string EventsByDatesRequest(CalendarDate from, CalendarDate to);
// "11$o" + from "/" + to "/".
std::string EventsByNumbersRequest(std::int64_t from, std::int64_t to);
inline constexpr std::string_view kEventsNextRequest = "12$o";

// The name of a known record type ("Raport dobowy"); empty for type 0 and unknown types.
std::string_view EventTypeName(int type);

struct EventsStep {
    std::vector<std::string> lines;  // UTF-8
    bool more = false;               // send the next "12$o"
};

// Type 0: "KONIEC ODCZYTU", stop. A known type: "Rekord nr %d. <name>", its size and data,
// go on. An unknown type: only its size and data, stop. A reply without "40#X", or a record
// cut short, stops the loop too.
EventsStep DecodeEventRecord(std::string_view reply);

}  // namespace fp::ops
