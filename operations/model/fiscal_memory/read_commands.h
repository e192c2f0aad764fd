#pragma once

#include <string>
#include <string_view>

// The commands of a fiscal memory read: one start command that the printer does not answer,
// then one next-record command per record.
namespace fp::ops::fm {

inline constexpr int kVersionCount = 7;
inline constexpr int kMacedonianVersion = 6;

// The items of "Wersja" (UTF-8); empty outside 0..6.
std::string_view VersionName(int version);

enum class RangeType { None = -1, FromDateTime = 0, FromNumber = 1 };

// `fromDate` as typed ("2000-01-01 00:00:00"): code;yy;month;day;hour;minute;second#s, the
// parts as typed, the year cut to its last two characters. No version: an empty code.
std::string BuildStartByDate(int version, std::string_view fromDate);
// code#s{fromNumber}/
std::string BuildStartByNumber(int version, std::string_view fromNumber);
std::string BuildReadNext(int version, bool hexadecimal);

// The start command of the range type; empty for none.
std::string BuildStart(int version, RangeType range, std::string_view fromDate,
                       std::string_view fromNumber);

// Past this many records a read stops even if the printer has not sent its end-of-data record.
inline constexpr int kMaxRecords = 100000;
// The message of a read cut off at kMaxRecords.
std::string TooManyRecordsMessage(int limit = kMaxRecords);
// The message when no range type is chosen and so nothing can be sent.
inline constexpr std::string_view kNoRangeTypeMessage =
    "Nie wybrano początku odczytu (od daty i godziny albo od numeru): nic nie zostało wysłane.";

}  // namespace fp::ops::fm
