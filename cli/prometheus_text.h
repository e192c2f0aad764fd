#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fpcli {

// One metric with its samples, in Prometheus' text exposition format 0.0.4.
struct MetricFamily {
    std::string name;  // with its unit and, for a counter, "_total"
    std::string help;
    std::string type;  // "gauge" or "counter"
    struct Sample {
        std::vector<std::pair<std::string, std::string>> labels{};
        double value = 0;
    };
    std::vector<Sample> samples{};
};

// A label value with its backslashes, quotes and line breaks escaped.
std::string PrometheusLabelValue(std::string_view value);
// "# HELP", "# TYPE" and the samples of each family that has any.
std::string PrometheusText(const std::vector<MetricFamily>& families);

}  // namespace fpcli
