#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fp::ops::online {

// The line that ends a log read.
inline constexpr std::string_view kLogReadEnd = "--- KONIEC ODCZYTU ---";
// A log read stops after this many lines, whatever the printer says.
inline constexpr int kMaxLogLines = 100000;

// The modules' log: "@LOG" from CR to CR (date-times "YYYY-MM-DD HH:NN:SS") module CR text
// CR starts the read of the lines of that module (every module when empty) holding that text
// (any when empty); "@LOG0/" asks for the next line and "@LOG1/" ends the read early.
std::string ModuleLogFirstRequest(std::string_view from, std::string_view to,
                                  std::string_view module, std::string_view text);
inline constexpr std::string_view kModuleLogNext = "@LOG0/";
inline constexpr std::string_view kModuleLogCancel = "@LOG1/";

// The upgrade log: "#LOG1/" starts its read, "#LOG2/" asks for the next line.
inline constexpr std::string_view kUpgradeLogFirst = "#LOG1/";
inline constexpr std::string_view kUpgradeLogNext = "#LOG2/";

// "YYYY-MM-DD HH:NN:SS".
std::string LogDateTime(int year, int month, int day, int hour, int minute, int second);

// One line of a log read: the reply is `code` + the line (Windows-1250) CR. Nothing when the
// reply is not framed or not of that form.
std::optional<std::string> DecodeLogLine(std::string_view reply, std::string_view code);

}  // namespace fp::ops::online
