/*
 * Turns COM and LPT names into device paths by merging four sources in List. The sources are
 * overrides held in memory under the mutex, the user's map file, announcement files that running
 * simulators leave in a private folder, and a scan of the device folder. A name belongs to the
 * first source that offers it, and a scanned device already reached through an earlier entry is
 * left out. List copies the guarded state under the lock and reads files and devices after
 * releasing it. Announce and Withdraw write and remove the announcement files, and WriteMap
 * rewrites the map file atomically.
 */
#include "links/port_registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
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
#include "core/unique_fd.h"
#include "core/whole_number.h"
#include "links/port_detect.h"
#include "links/port_name.h"
#include "links/sys_error.h"

namespace fp {

namespace fs = std::filesystem;

namespace {

// Unnamed detected devices are numbered from COM10 upward, skipping names already taken.
constexpr int kFirstDetectedUsbPort = 10;

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // Only an absolute path is taken from the environment; an unset, empty or relative value gives
    // the fallback.
    return value && *value == '/' ? std::string(value) : fallback;
}

// A folder only this user can change, so nobody else can plant or swap announcements.
bool PrivateFolder(const std::string& dir) {
    // lstat is used so that a symbolic link is not followed and fails the directory test. Mode
    // bits 022 mean no write permission for group or other.
    struct stat info {};
    return ::lstat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 022) == 0;
}

// Makes the announcement folder or takes the one there, narrowed to 0700 when it is this
// user's; a folder of someone else's, or a link, is refused.
void MakePrivateFolder(const std::string& dir) {
    std::error_code ec;
    // Errors making the parent folders are ignored here, because a failing mkdir below reports
    // them. EEXIST is accepted since the lstat check that follows decides.
    fs::create_directories(fs::path(dir).parent_path(), ec);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        throw Error("Can't make the folder " + dir + " (" + SystemMessage(errno) + ").");
    struct stat info {};
    if (::lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        throw Error("The folder " + dir +
                    " is not this user's own: ports are not announced there.");
    // chmod runs only when group or other holds any permission bit.
    if ((info.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0)
        throw Error("Can't make the folder " + dir + " private (" + SystemMessage(errno) + ").");
}

std::string HomeDir() {
    // Falls back from HOME to the password entry, then to /tmp.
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
    // kill with signal 0 only checks that the process exists, and EPERM means it exists under
    // another user, so it counts as alive. A pid of 0 or below counts as dead, since kill would
    // address process groups.
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

// Compares device paths through links (a by-id link and its ttyUSB node are one device).
std::string SameDeviceKey(const std::string& path) {
    std::error_code ec;
    // weakly_canonical also resolves paths whose final part does not exist; on error the path is
    // compared as given.
    fs::path real = fs::weakly_canonical(path, ec);
    return ec ? path : real.string();
}

struct Announcement {
    std::string path;
    int pid = 0;
};

// A regular file of this user's, not a link to someone else's.
std::optional<Announcement> ReadAnnouncement(const fs::path& file) {
    // O_NOFOLLOW refuses a link as the last path part, and O_NONBLOCK keeps a FIFO from blocking
    // the open. fstat checks the opened descriptor, so the checks hold for the file actually read.
    const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid())
        return std::nullopt;
    char buffer[4096];
    // A single read of at most 4096 bytes: the first line is the device path, the second the pid.
    const ssize_t size = ::read(fd.Get(), buffer, sizeof buffer);
    if (size <= 0) return std::nullopt;
    std::istringstream in(std::string(buffer, static_cast<std::size_t>(size)));
    Announcement a;
    std::string pidText;
    if (!std::getline(in, a.path) || !std::getline(in, pidText)) return std::nullopt;
    const auto pid = ParseWholeNumber<decltype(a.pid)>(Trim(pidText, kBlanksAndBreaks));
    if (!pid || a.path.empty()) return std::nullopt;
    a.pid = *pid;
    return a;
}

// The ports of running simulators, from a folder no other user can write to.
std::vector<std::pair<std::string, std::string>> AnnouncedPorts(const std::string& dir) {
    std::vector<std::pair<std::string, std::string>> ports;
    if (!PrivateFolder(dir)) return ports;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string fileName = entry.path().filename().string();
        const std::optional<std::string> name = NormalizePortName(fileName);
        // A file name must already be in normal form: "com3" normalizes to "COM3", differs from
        // its file name, and is skipped.
        if (!name || *name != fileName) continue;
        const std::optional<Announcement> a = ReadAnnouncement(entry.path());
        if (!a) continue;
        // A file whose process is gone is deleted during listing, so List also changes the folder.
        if (!ProcessAlive(a->pid)) {
            // Left behind by a simulator that did not end cleanly.
            std::error_code ignored;
            fs::remove(entry.path(), ignored);
            continue;
        }
        ports.emplace_back(*name, a->path);
    }
    return ports;
}

}  // namespace

// Without a runtime folder, announcements go to a folder in /tmp named by the effective uid.
PortRegistry::PortRegistry(std::string configDir, std::string runtimeDir)
    : configDir_(std::move(configDir)),
      announcementDir_(runtimeDir.empty() ? "/tmp/fptoolkit-ports-" + std::to_string(::geteuid())
                                          : runtimeDir + "/fptoolkit-ports") {}

PortRegistry& PortRegistry::Default() {
    // Built once on the first call. Later calls return the same object, whose folders do not
    // follow later changes to the environment.
    static PortRegistry registry(
        EnvOr("XDG_CONFIG_HOME", HomeDir() + "/.config") + "/Vormena/Talmor",
        EnvOr("XDG_RUNTIME_DIR", ""));
    return registry;
}

std::string PortRegistry::MapFilePath() const {
    return configDir_ + "/ports.map";
}

std::string PortRegistry::AnnouncementDir() const {
    return announcementDir_;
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
    // The name is checked before locking, so an invalid name throws without touching the
    // overrides. An empty path removes the override.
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
    // A missing file gives an empty map. Example: " com3 = /dev/ttyUSB0" is stored as COM3 mapped
    // to /dev/ttyUSB0. A later line for the same name replaces an earlier one.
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
        // Entries with an invalid name or a blank path are dropped, and the rest are written
        // normalized and trimmed.
        if (normal && !device.empty()) lines.emplace_back(*normal, device);
    }
    std::sort(lines.begin(), lines.end(),
              [](const auto& a, const auto& b) { return PortNameLess(a.first, b.first); });
    std::ostringstream out;
    out << "# Port names and the devices they open: COMn=/dev/path\n";
    for (const auto& [name, path] : lines) out << name << '=' << path << '\n';
    // WriteFileAtomically returns an errno value, 0 on success.
    if (int err = WriteFileAtomically(MapFilePath(), out.str()); err != 0) {
        throw Error("Nie można zapisać pliku " + MapFilePath() + " (" + SystemMessage(err) + ").");
    }
}

void PortRegistry::Announce(const std::string& name, const std::string& path, int pid) {
    const std::string key = RequireName(name);
    const std::string file = AnnouncementDir() + "/" + key;
    // Example: path /dev/pts/5 and pid 4321 give the file text "/dev/pts/5\n4321\n".
    const std::string content = path + "\n" + std::to_string(pid) + "\n";
    // The folder is made or verified before every write, so the announcement is written only into
    // a folder that passed the ownership checks.
    MakePrivateFolder(AnnouncementDir());
    if (int err = WriteFileAtomically(file, content, NewFileMode::Private); err != 0) {
        throw Error("Can't announce port " + key + " in " + file + " (" + SystemMessage(err) +
                    ").");
    }
}

void PortRegistry::Withdraw(const std::string& name) {
    const std::optional<std::string> key = NormalizePortName(name);
    // An invalid name is ignored, and so is an already missing file.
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
    // The first source that offers a name keeps it. Every kept path is recorded by its resolved
    // device so the scan can skip devices that already have a name.
    auto add = [&](const std::string& name, const std::string& path, const char* source) {
        if (!names.insert(name).second) return;
        entries.push_back({name, path, source});
        devices.insert(SameDeviceKey(path));
    };

    for (const auto& [name, path] : overrides) add(name, path, "override");
    for (const auto& [name, path] : ReadMap()) add(name, path, "map");

    for (const auto& [name, path] : AnnouncedPorts(AnnouncementDir())) add(name, path, "fpsim");

    if (scan) {
        int next = kFirstDetectedUsbPort;
        for (const DetectedPort& port : DetectSerialPorts(devDir, sysTtyDir)) {
            // Only scanned ports are checked against known devices: a ttyUSB0 that a map entry
            // reaches through its by-id link is not listed again.
            if (devices.contains(SameDeviceKey(port.path))) continue;
            std::string name = port.name;
            if (name.empty()) {
                while (names.contains("COM" + std::to_string(next))) ++next;
                name = "COM" + std::to_string(next++);
            }
            add(name, port.path, "detected");
        }
    }

    // Sorted by PortNameLess, so the result does not keep source order.
    std::sort(entries.begin(), entries.end(),
              [](const PortEntry& a, const PortEntry& b) { return PortNameLess(a.name, b.name); });
    return entries;
}

std::optional<std::string> PortRegistry::Resolve(const std::string& name) const {
    const std::optional<std::string> key = NormalizePortName(name);
    if (!key) return std::nullopt;
    // Runs the whole List on every call, including the device scan when it is on.
    for (const PortEntry& entry : List()) {
        if (entry.name == *key) return entry.path;
    }
    return std::nullopt;
}

}  // namespace fp
