#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fptest {

// A fresh folder below the system's temporary folder, removed with its contents. It is never
// the temporary folder itself: when no folder can be made, the constructor throws.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

// A TempDir that holds the settings (XDG_CONFIG_HOME, its "config" folder) and the port
// announcements (XDG_RUNTIME_DIR) of everything the test starts, for as long as it lives.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Path() const { return dir_.Path(); }
    std::string operator/(std::string_view name) const { return dir_ / name; }

private:
    TempDir dir_;
    std::optional<std::string> config_;
    std::optional<std::string> runtime_;
};

// Writes a whole file, creating its folders.
void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);

}  // namespace fptest
