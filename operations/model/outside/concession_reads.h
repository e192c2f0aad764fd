#pragma once

#include <string>
#include <string_view>
#include <vector>

// The ticket printer's concession reads: requests and the memo lines of their replies (UTF-8).
namespace fp::ops {

inline constexpr std::string_view kConcessionIndexesRequest = "110#s";
inline constexpr std::string_view kConcessionGroupsRequest = "111#s";
inline constexpr std::string_view kNextReportConcessionsRequest = "116#s";
std::string ConcessionRequest(const std::string& index);
std::string ReportConcessionsRequest(const std::string& reportNumber);
// The range the following "116#s" requests walk through; the printer does not answer it.
std::string ReportRangeByDatesRequest(const std::string& from, const std::string& to);
std::string ReportRangeByNumbersRequest(const std::string& from, const std::string& to);

std::vector<std::string> DecodeConcessionIndexes(std::string_view reply);
std::vector<std::string> DecodeConcessionGroups(std::string_view reply);
std::vector<std::string> DecodeConcession(std::string_view reply);

// One daily report's concessions, as "113#s" and each "116#s" answer.
struct ReportConcessions {
    enum class Kind { Report, End, Malformed } kind = Kind::Malformed;
    std::vector<std::string> lines;
};
ReportConcessions DecodeReportConcessions(std::string_view reply);

// The range read stops here even when the printer never reports the end.
inline constexpr int kMostRangeReports = 10000;

}  // namespace fp::ops
