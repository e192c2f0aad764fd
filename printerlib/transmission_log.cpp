#include "printerlib/transmission_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/notation.h"

namespace fplib {

namespace {

std::string Timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ms));
    return text;
}

}  // namespace

void TransmissionLog::Sent(std::string_view bytes) {
    Add('>', bytes);
}

void TransmissionLog::Received(std::string_view bytes) {
    if (!bytes.empty()) Add('<', bytes);
}

void TransmissionLog::Add(char direction, std::string_view bytes) {
    lines_.push_back(Timestamp() + " " + direction + " " + fp::ControlCharsToText(bytes));
}

void TransmissionLog::Flush(const std::string& fileName) {
    if (lines_.empty() || fileName.empty()) {
        lines_.clear();
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path(), ignored);
    std::ofstream out(fileName, std::ios::app | std::ios::binary);
    for (const std::string& line : lines_) out << line << '\n';
    out.flush();
    lines_.clear();
}

}  // namespace fplib
