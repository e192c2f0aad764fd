#include "simulator/control_protocol.h"

#include <sstream>
#include <vector>

#include "core/crc32.h"
#include "core/errors.h"
#include "simulator/model_adverts.h"
#include "simulator/model_config.h"
#include "simulator/model_notifications.h"
#include "simulator/power_packets.h"
#include "simulator/state_summary.h"

namespace fpsim {

namespace {

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The uploaded pictures and files, and the printout graphics programmed with "^f" or "^F".
std::string Slots(const PrinterState& state) {
    std::string out = SlotsSummary(state);
    const auto& stored = state.printoutGraphics.stored;
    if (stored.empty()) return out;
    if (out.ends_with(" none")) out.resize(out.size() - 5);
    bool first = out.ends_with(":");
    for (const auto& [number, data] : stored) {
        out += (first ? " " : "; ") + std::string("printout graphic ") + std::to_string(number) +
               ' ' + std::to_string(data.size()) + " crc=" + fp::Crc32Text(fp::Crc32(data));
        first = false;
    }
    return out;
}

}  // namespace

std::string ControlAnswer(std::string_view line, FaultSet& faults, const PrinterState& state) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) return "error: empty command";
    const std::string& verb = words[0];
    if (verb == "status" && words.size() == 1) return faults.Describe();
    if (verb == "state" && words.size() == 1) return StateSummary(state);
    if (verb == "records" && words.size() == 1) return RecordsSummary(state);
    if (verb == "slots" && words.size() == 1) return Slots(state);
    if (verb == "adverts" && words.size() == 1) return AdvertsSummary(state);
    if (verb == "config" && words.size() == 1) return ConfigSummary(state);
    if (verb == "power" && words.size() == 1) return PowerSummary(state.device.power);
    if (verb == "traffic" && words.size() == 1) return TrafficSummary(state.onlineSettings.log);
    if (verb == "clear" && words.size() == 1) {
        faults.Clear();
        return "ok";
    }
    if (verb == "fault") {
        constexpr const char* kUsage =
            "error: usage: fault NAME COUNT[:ARG] [ARG] [on=CODE] [after=N]";
        if (words.size() < 3) return kUsage;
        std::optional<Fault> fault = FaultFromName(words[1]);
        if (!fault) return "error: unknown fault \"" + words[1] + "\"";
        try {
            std::string countText = words[2];
            std::optional<int> arg;
            if (const std::size_t colon = countText.find(':'); colon != std::string::npos) {
                arg = ParseCount(countText.substr(colon + 1), "ARG");
                countText.erase(colon);
            }
            int count = ParseCount(countText, "COUNT");
            FaultAim aim;
            for (std::size_t i = 3; i < words.size(); ++i) {
                if (ParseAimWord(words[i], aim)) continue;
                if (i != 3 || arg) return kUsage;
                arg = ParseCount(words[i], "ARG");
            }
            faults.Arm(*fault, count, arg, std::move(aim));
        } catch (const fp::Error& e) {
            return std::string("error: ") + e.what();
        }
        return "ok";
    }
    return "error: unknown command \"" + std::string(line) + "\"";
}

}  // namespace fpsim
