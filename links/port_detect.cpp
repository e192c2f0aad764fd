/*
 * Scans a device folder for serial nodes and returns them in a fixed order. A ttySn node is kept
 * only when its sysfs type file or the driver reports a real UART, and it is named COM(n+1).
 * ttyACMn and ttyUSBn nodes are always kept and listed after those without a name. Each one is
 * shown under a /dev/serial/by-id link when such a link resolves to the same node.
 */
#include "links/port_detect.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>

#include "core/unique_fd.h"
#include "core/whole_number.h"

namespace fp {

namespace fs = std::filesystem;

namespace {

// "ttyUSB12" with prefix "ttyUSB" -> 12.
std::optional<unsigned> NumberAfter(const std::string& name, std::string_view prefix) {
    // A bare prefix, or a name that does not start with it, gives no number: "ttyS" alone gives
    // nullopt.
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    return ParseWholeNumber<unsigned>(std::string_view(name).substr(prefix.size()));
}

// The placeholders the 8250 driver registers report the type PORT_UNKNOWN.
bool SerialPortExists(const fs::path& device, const fs::path& sysEntry) {
    // The sysfs type file is used first. Only when it cannot be read is the device opened,
    // nonblocking so the open does not wait on modem lines, and asked through TIOCGSERIAL. Any
    // open error other than EBUSY counts as no port.
    std::ifstream typeFile(sysEntry / "type");
    int type = 0;
    if (typeFile >> type) return type != PORT_UNKNOWN;
    UniqueFd fd(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) return errno == EBUSY;  // somebody holds it exclusively: it is real
    serial_struct info{};
    return ioctl(fd.Get(), TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
}

// Maps each canonical device to a link naming it. A missing by-id folder sets ec and leaves the
// map empty, and links that cannot be resolved are skipped.
std::map<fs::path, std::string> ByIdLinks(const fs::path& devDir) {
    std::map<fs::path, std::string> links;
    std::error_code ec;
    const fs::path byId = devDir / "serial" / "by-id";
    for (const auto& entry : fs::directory_iterator(byId, ec)) {
        std::error_code ec2;
        const fs::path target = fs::canonical(entry.path(), ec2);
        if (ec2) continue;
        // Several links may name one device; the first in name order wins.
        const std::string link = entry.path().string();
        auto [it, inserted] = links.emplace(target, link);
        if (!inserted && link < it->second) it->second = link;
    }
    return links;
}

}  // namespace

std::vector<DetectedPort> DetectSerialPorts(const std::string& devDir,
                                            const std::string& sysTtyDir) {
    std::vector<std::pair<unsigned, fs::path>> standard;
    // Kind 0 is ACM and kind 1 is USB, so sorting the tuples puts ACM devices first and then
    // orders each kind by number as an integer: ttyUSB2 comes before ttyUSB10.
    std::vector<std::tuple<int, unsigned, fs::path>> usb;
    std::error_code ec;
    // A missing or unreadable devDir sets ec and yields no entries.
    for (const auto& entry : fs::directory_iterator(devDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (auto n = NumberAfter(name, "ttyS")) {
            if (SerialPortExists(entry.path(), fs::path(sysTtyDir) / name)) {
                standard.emplace_back(*n, entry.path());
            }
        } else if (auto n = NumberAfter(name, "ttyACM")) {
            usb.emplace_back(0, *n, entry.path());
        } else if (auto n = NumberAfter(name, "ttyUSB")) {
            usb.emplace_back(1, *n, entry.path());
        }
    }
    std::sort(standard.begin(), standard.end());
    std::sort(usb.begin(), usb.end());

    std::vector<DetectedPort> ports;
    for (const auto& [n, path] : standard) {
        // ttyS0 becomes COM1, ttyS3 becomes COM4.
        ports.push_back({"COM" + std::to_string(n + 1), path.string()});
    }
    const auto links = ByIdLinks(devDir);
    for (const auto& [kind, n, path] : usb) {
        std::error_code ec2;
        const fs::path real = fs::canonical(path, ec2);
        // A node whose canonical path cannot be resolved, or that no by-id link names, is reported
        // under its own path.
        auto link = ec2 ? links.end() : links.find(real);
        ports.push_back({"", link != links.end() ? link->second : path.string()});
    }
    return ports;
}

}  // namespace fp
