// The port registry's files: the user's ports.map and the announcement files of running
// simulators. The first piece of the input (cut at NUL bytes) is the map, the others are
// announcements of COM1, COM2, ... Listing never fails, and a map written from what was read
// reads back the same.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "links/port_registry.h"

namespace {

namespace fs = std::filesystem;

void Write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder of the harness's own for its whole run, in memory where there is such a folder:
// the map is written with fsync.
struct OwnFolder {
    std::string path;
    ~OwnFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const std::string& Folder() {
    static const OwnFolder folder{[] {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "fuzz-ports-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        fs::create_directories(pattern + "/config");
        return pattern;
    }()};
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> pieces = fpfuzz::Pieces(fpfuzz::AsText(data, size));
    fp::PortRegistry registry(Folder() + "/config", Folder() + "/run");
    registry.SetDeviceScan(false);
    // The folder a simulator would make, once; emptied of the last run's files.
    static const bool made = [&] {
        registry.Announce("COM99", "/dev/null", static_cast<int>(getpid()));
        return true;
    }();
    (void)made;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(registry.AnnouncementDir(), ignored))
        fs::remove(entry.path(), ignored);

    Write(registry.MapFilePath(), pieces[0]);
    for (std::size_t i = 1; i < pieces.size() && i <= 8; ++i)
        Write(registry.AnnouncementDir() + "/COM" + std::to_string(i), pieces[i]);

    for (const fp::PortEntry& entry : registry.List())
        fpfuzz::Expect(!entry.name.empty() && !entry.path.empty(), "a listed port has a path");
    const std::map<std::string, std::string> map = registry.ReadMap();
    registry.WriteMap(map);
    fpfuzz::Expect(registry.ReadMap() == map, "a map written from what was read reads back");
    return 0;
}
