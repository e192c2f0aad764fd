#include "links/port_registry.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "links/port_detect.h"
#include "links/port_name.h"
#include "links/sys_error.h"

namespace fp {

namespace fs = std::filesystem;

namespace {

constexpr int kFirstDetectedUsbPort = 10;

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? std::string(value) : fallback;
}

std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

std::string RequireName(const std::string& name) {
    std::optional<std::string> normal = NormalizePortName(name);
    if (!normal) throw Error("Invalid port name \"" + name + "\"");
    return *normal;
}

bool ProcessAlive(int pid) {
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

// Compares device paths through links (a by-id link and its ttyUSB node are one device).
std::string SameDeviceKey(const std::string& path) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(path, ec);
    return ec ? path : real.string();
}

struct Announcement {
    std::string path;
    int pid = 0;
};

std::optional<Announcement> ReadAnnouncement(const fs::path& file) {
    std::ifstream in(file);
    Announcement a;
    std::string pidText;
    if (!std::getline(in, a.path) || !std::getline(in, pidText)) return std::nullopt;
    const auto pid = ParseWholeNumber<decltype(a.pid)>(Trim(pidText, kBlanksAndBreaks));
    if (!pid || a.path.empty()) return std::nullopt;
    a.pid = *pid;
    return a;
}

}  // namespace

PortRegistry::PortRegistry(std::string configDir, std::string runtimeDir)
    : configDir_(std::move(configDir)), runtimeDir_(std::move(runtimeDir)) {}

PortRegistry& PortRegistry::Default() {
    static PortRegistry registry(
        EnvOr("XDG_CONFIG_HOME", HomeDir() + "/.config") + "/Vormena/Talmor",
        EnvOr("XDG_RUNTIME_DIR", "/tmp"));
    return registry;
}

std::string PortRegistry::MapFilePath() const {
    return configDir_ + "/ports.map";
}

std::string PortRegistry::AnnouncementDir() const {
    return runtimeDir_ + "/fptoolkit-ports";
}

void PortRegistry::SetDeviceRoots(std::string devDir, std::string sysTtyDir) {
    std::lock_guard lock(mutex_);
    devDir_ = std::move(devDir);
    sysTtyDir_ = std::move(sysTtyDir);
}

void PortRegistry::SetDeviceScan(bool on) {
    std::lock_guard lock(mutex_);
    scan_ = on;
}

void PortRegistry::SetOverride(const std::string& name, const std::string& path) {
    const std::string key = RequireName(name);
    std::lock_guard lock(mutex_);
    if (path.empty()) {
        overrides_.erase(key);
    } else {
        overrides_[key] = path;
    }
}

std::map<std::string, std::string> PortRegistry::ReadMap() const {
    std::map<std::string, std::string> map;
    std::ifstream in(MapFilePath());
    std::string line;
    while (std::getline(in, line)) {
        line = std::string(Trim(line, kBlanksAndBreaks));
        if (line.empty() || line.front() == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::optional<std::string> name = NormalizePortName(line.substr(0, eq));
        const std::string path(Trim(std::string_view(line).substr(eq + 1), kBlanksAndBreaks));
        if (!name || path.empty()) continue;
        map[*name] = path;
    }
    return map;
}

void PortRegistry::WriteMap(const std::map<std::string, std::string>& map) const {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& [name, path] : map) {
        std::optional<std::string> normal = NormalizePortName(name);
        const std::string_view device = Trim(path, kBlanksAndBreaks);
        if (normal && !device.empty()) lines.emplace_back(*normal, device);
    }
    std::sort(lines.begin(), lines.end(),
              [](const auto& a, const auto& b) { return PortNameLess(a.first, b.first); });
    std::ostringstream out;
    out << "# Port names and the devices they open: COMn=/dev/path\n";
    for (const auto& [name, path] : lines) out << name << '=' << path << '\n';
    if (int err = WriteFileAtomically(MapFilePath(), out.str()); err != 0) {
        throw Error("Nie można zapisać pliku " + MapFilePath() + " (" + SystemMessage(err) + ").");
    }
}

void PortRegistry::Announce(const std::string& name, const std::string& path, int pid) {
    const std::string key = RequireName(name);
    const std::string file = AnnouncementDir() + "/" + key;
    const std::string content = path + "\n" + std::to_string(pid) + "\n";
    if (int err = WriteFileAtomically(file, content); err != 0) {
        throw Error("Can't announce port " + key + " in " + file + " (" + SystemMessage(err) +
                    ").");
    }
}

void PortRegistry::Withdraw(const std::string& name) {
    const std::optional<std::string> key = NormalizePortName(name);
    if (!key) return;
    std::error_code ec;
    fs::remove(AnnouncementDir() + "/" + *key, ec);
}

std::vector<PortEntry> PortRegistry::List() const {
    std::map<std::string, std::string> overrides;
    std::string devDir, sysTtyDir;
    bool scan = false;
    {
        std::lock_guard lock(mutex_);
        overrides = overrides_;
        devDir = devDir_;
        sysTtyDir = sysTtyDir_;
        scan = scan_;
    }

    std::vector<PortEntry> entries;
    std::set<std::string> names, devices;
    auto add = [&](const std::string& name, const std::string& path, const char* source) {
        if (!names.insert(name).second) return;
        entries.push_back({name, path, source});
        devices.insert(SameDeviceKey(path));
    };

    for (const auto& [name, path] : overrides) add(name, path, "override");
    for (const auto& [name, path] : ReadMap()) add(name, path, "map");

    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(AnnouncementDir(), ec)) {
        const std::string fileName = entry.path().filename().string();
        const std::optional<std::string> name = NormalizePortName(fileName);
        if (!name || *name != fileName) continue;
        const std::optional<Announcement> a = ReadAnnouncement(entry.path());
        if (!a) continue;
        if (!ProcessAlive(a->pid)) {
            // Left behind by a simulator that did not end cleanly.
            std::error_code ec2;
            fs::remove(entry.path(), ec2);
            continue;
        }
        add(*name, a->path, "fpsim");
    }

    if (scan) {
        int next = kFirstDetectedUsbPort;
        for (const DetectedPort& port : DetectSerialPorts(devDir, sysTtyDir)) {
            if (devices.contains(SameDeviceKey(port.path))) continue;
            std::string name = port.name;
            if (name.empty()) {
                while (names.contains("COM" + std::to_string(next))) ++next;
                name = "COM" + std::to_string(next++);
            }
            add(name, port.path, "detected");
        }
    }

    std::sort(entries.begin(), entries.end(),
              [](const PortEntry& a, const PortEntry& b) { return PortNameLess(a.name, b.name); });
    return entries;
}

std::optional<std::string> PortRegistry::Resolve(const std::string& name) const {
    const std::optional<std::string> key = NormalizePortName(name);
    if (!key) return std::nullopt;
    for (const PortEntry& entry : List()) {
        if (entry.name == *key) return entry.path;
    }
    return std::nullopt;
}

}  // namespace fp
