/*
 * Renders metric families in the Prometheus text format. Each family that has samples gets its
 * HELP and TYPE lines, then one line per sample with its labels and value. Label values and help
 * text are escaped here and values are formatted by Number; names and label names are written as
 * given.
 */
#include "cli/prometheus_text.h"

#include <cmath>
#include <cstdio>

namespace fpcli {

namespace {

// NaN and the infinities get the spellings the format uses. Any other value prints as a whole
// number or with at most six decimals: 3.0 gives "3", and 0.25 gives "0.250000", which is cut to
// "0.25".
std::string Number(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
    char text[64];
    // Whole numbers as whole numbers; a Unix time keeps its seconds and microseconds.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

// HELP text escapes only backslashes and line breaks.
std::string HelpText(std::string_view help) {
    std::string out;
    for (char c : help) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string PrometheusLabelValue(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string PrometheusText(const std::vector<MetricFamily>& families) {
    std::string out;
    for (const MetricFamily& family : families) {
        // A family without samples writes nothing, not even its HELP and TYPE lines.
        if (family.samples.empty()) continue;
        out += "# HELP " + family.name + " " + HelpText(family.help) + "\n";
        out += "# TYPE " + family.name + " " + family.type + "\n";
        for (const MetricFamily::Sample& sample : family.samples) {
            out += family.name;
            if (!sample.labels.empty()) {
                out += '{';
                for (std::size_t i = 0; i < sample.labels.size(); ++i) {
                    if (i > 0) out += ',';
                    out += sample.labels[i].first + "=\"" +
                           PrometheusLabelValue(sample.labels[i].second) + '"';
                }
                out += '}';
            }
            out += ' ' + Number(sample.value) + '\n';
        }
    }
    return out;
}

}  // namespace fpcli
