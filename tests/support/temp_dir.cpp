/*
 * Temporary folders that are removed on destruction, a scope that points XDG_CONFIG_HOME and
 * XDG_RUNTIME_DIR into one of them and puts the old values back afterwards, and helpers that write
 * and read a whole file.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace fptest {
namespace {

// Sets the variable and returns its previous value, or nullopt when it was unset, so Restore can
// tell an empty value from none.
std::optional<std::string> Swap(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv(name, value.c_str(), 1);
    return kept;
}

void Restore(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

}  // namespace

TempDir::TempDir() {
    const std::string pattern = (fs::temp_directory_path() / "fp-test-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp rewrites the XXXXXX in place, so the pattern is copied into a writable buffer with
    // its terminating zero.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a folder like " + pattern + ": " +
                                 std::strerror(errno));
    path_ = name.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    fs::remove_all(path_, ec);
}

TempHome::TempHome()
    : config_(Swap("XDG_CONFIG_HOME", dir_ / "config")),
      runtime_(Swap("XDG_RUNTIME_DIR", dir_.Path())) {}

TempHome::~TempHome() {
    Restore("XDG_CONFIG_HOME", config_);
    Restore("XDG_RUNTIME_DIR", runtime_);
}

void WriteText(const std::string& path, const std::string& text) {
    // Missing parent folders are made first, and binary mode writes the text byte for byte.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace fptest
