#pragma once

#include <span>
#include <string>
#include <vector>

#include "operations/model/reports/report_bodies.h"

// The periodical reports: which report each protocol version offers, over which range, and
// the command that asks for it.
namespace fp::ops {

enum class PeriodicalVersion { PosNet, Vormena };
enum class PeriodicalRange { Dates, Numbers };

// How a report is asked for over one kind of range.
enum class PeriodicalForm {
    None,        // not offered: nothing is sent
    Dates,       // from "YY;MM;DD;" to "YY;MM;DD;" code "#o"
    Numbers,     // code "#o" from "/" to "/"
    Month,       // from "YY;MM" "@y"
    Settlement,  // from "YY;MM;DD;" to "YY;MM;DD" "@b"
};

struct PeriodicalReportType {
    const char* name;  // UTF-8
    PeriodicalForm byDates;
    int datesCode;
    PeriodicalForm byNumbers;
    int numbersCode;
};

// The report types of a version, in the order the frame lists them.
std::span<const PeriodicalReportType> PeriodicalReportTypes(PeriodicalVersion version);
// The ranges a version offers (UTF-8).
std::vector<std::string> PeriodicalRanges(PeriodicalVersion version);

struct PeriodicalReport {
    PeriodicalVersion version = PeriodicalVersion::PosNet;
    int type = 0;  // index into the version's types
    PeriodicalRange range = PeriodicalRange::Dates;
    ReportDate from, to;
    std::string fromNumber, toNumber;
};
// Empty when the version offers the report over no such range. Every "#o" body ends with
// the till and cashier names when either is set.
std::string PeriodicalReportBody(const BodyContext& ctx, const PeriodicalReport& v);

}  // namespace fp::ops
