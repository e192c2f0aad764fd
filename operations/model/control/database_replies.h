#pragma once

#include <string>
#include <string_view>
#include <vector>

// The goods database read and the log of configuration changes: one record per reply, read
// until the printer says there is no more.
namespace fp::ops::control {

inline constexpr std::string_view kDatabaseFirstRequest = "1?db";
inline constexpr std::string_view kDatabaseNextRequest = "2?db";
inline constexpr std::string_view kDatabaseClear = "1@db";
inline constexpr std::string_view kConfigChangesNextRequest = "1?rc";
// More records than any printer keeps: a printer still answering "more" is cut off here.
inline constexpr int kMaxDatabaseRecords = 100000;
inline constexpr int kMaxConfigChanges = 10000;

struct RecordStep {
    std::vector<std::string> lines;  // UTF-8
    bool more = false;               // a record came: ask for the next one
    bool unexpected = false;         // neither a record nor the end: the read stops
};

// Flag before "$db": "1" a record (name CR, rate "/"), "0" the end; anything else ends too,
// with nothing shown. Texts come as the printer sends them (Windows-1250 after conversion).
RecordStep DecodeDatabaseRecord(std::string_view reply);

struct DateTimeFields {
    int year, month, day, hour, minute, second;
};
// "0;" from ";" to "?rc", each date-time as yy;mm;dd;hh;mi;ss.
std::string ConfigChangesRequest(const DateTimeFields& from, const DateTimeFields& to);
// After "@rc" the flag up to "/": "1" a change (number "/", type "/", date CR, description
// CR, further lines CR each); "0" the end. Any other flag ends the read as well: only "1"
// asks for more.
RecordStep DecodeConfigChange(std::string_view reply);

}  // namespace fp::ops::control
