#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace fp {

struct PortEntry {
    std::string name;    // "COM3"
    std::string path;    // "/dev/ttyUSB0"
    std::string source;  // "override", "map", "fpsim", "detected"
};

// Maps COMn/LPTn names to device paths: in-process overrides first, then the user's map file,
// then ports announced by running simulators, then detected serial devices (ttySn as COMn+1,
// USB and ACM devices from COM10 up).
class PortRegistry {
public:
    // Uses the map file and the announcement folder below the given folders; without a
    // runtime folder the announcements live in a folder of this user's own in /tmp.
    PortRegistry(std::string configDir, std::string runtimeDir);

    // $XDG_CONFIG_HOME/Vormena/Talmor and $XDG_RUNTIME_DIR based folders.
    static PortRegistry& Default();

    std::optional<std::string> Resolve(const std::string& name) const;
    std::vector<PortEntry> List() const;

    // In-process alias, used by tools that are handed a device path.
    void SetOverride(const std::string& name, const std::string& path);

    // A simulator announces its pty under a COM name for as long as its process lives. Throws
    // fp::Error when the announcement folder is not this user's private folder.
    void Announce(const std::string& name, const std::string& path, int pid);
    void Withdraw(const std::string& name);

    // The user's map file: "COMn=/dev/path" lines.
    std::string MapFilePath() const;
    std::map<std::string, std::string> ReadMap() const;
    // Throws fp::Error when the file cannot be written.
    void WriteMap(const std::map<std::string, std::string>& map) const;

    // Where devices are looked for ("/dev" and "/sys/class/tty"); scanning can be switched off.
    void SetDeviceRoots(std::string devDir, std::string sysTtyDir);
    void SetDeviceScan(bool on);

    // The folder of announcement files: one file per port name holding "path\npid\n". Only
    // a folder of this user's (made 0700) and files this user owns are trusted.
    std::string AnnouncementDir() const;

private:
    std::string configDir_;
    std::string announcementDir_;
    std::string devDir_ = "/dev";
    std::string sysTtyDir_ = "/sys/class/tty";
    bool scan_ = true;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> overrides_;
};

}  // namespace fp
