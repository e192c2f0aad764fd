#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fp {

struct PortEntry {
    std::string name;    // "COM3"
    std::string path;    // "/dev/ttyUSB0"
    std::string source;  // "map", "fpsim", "detected"
};

// Maps COMn/LPTn names to device paths: the user's map file first, then ports announced by
// running simulators, then detected serial devices.
class PortRegistry {
public:
    // Uses the map file and the announcement folder below the given folders.
    PortRegistry(std::string configDir, std::string runtimeDir);

    // $XDG_CONFIG_HOME/Vormena/Talmor and $XDG_RUNTIME_DIR (or /tmp) based folders.
    static PortRegistry& Default();

    std::optional<std::string> Resolve(const std::string& name) const;
    std::vector<PortEntry> List() const;

    // In-process alias, used by tools that are handed a device path.
    void SetOverride(const std::string& name, const std::string& path);

    // A simulator announces its pty under a COM name for as long as its process lives.
    void Announce(const std::string& name, const std::string& path, int pid);
    void Withdraw(const std::string& name);

    // The user's map file: "COMn=/dev/path" lines.
    std::string MapFilePath() const;
    std::map<std::string, std::string> ReadMap() const;
    void WriteMap(const std::map<std::string, std::string>& map) const;

private:
    std::string configDir_;
    std::string runtimeDir_;
    std::map<std::string, std::string> overrides_;
};

}  // namespace fp
