/*
 * Checks that atomic writes give new files permissions from the umask and the requested
 * NewFileMode, keep the permissions of a file they replace, and clear stale temporaries left by an
 * interrupted save of the same file. ModeOf reads the permission bits back, and ScopedUmask pins
 * the umask so the expected modes do not depend on the environment.
 */
#include "core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/ini_file.h"
#include "tests/support/temp_dir.h"

namespace {

using fp::NewFileMode;

// Keeps only the rwx bits; a failed stat gives 07777, which no expected mode equals.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 07777;
    return st.st_mode & 0777;
}

// Sets the process's umask for the life of the object.
class ScopedUmask {
public:
    // umask returns the previous mask, which the destructor puts back for later tests.
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(AtomicFile, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
    // Under mask 027 a shared new file is expected at 0640, which is 0666 with the 027 bits
    // cleared.
    const ScopedUmask mask(027);
    struct Case {
        const char* what;
        std::optional<mode_t> before;  // the file being replaced, if any
        NewFileMode mode;
        mode_t after;
    } cases[] = {
        {"new, shared", std::nullopt, NewFileMode::Shared, 0640},
        {"new, private", std::nullopt, NewFileMode::Private, 0600},
        {"private file replaced", 0600, NewFileMode::Shared, 0600},
        {"readable file replaced by a private writer", 0644, NewFileMode::Private, 0644},
        {"group-writable file replaced", 0664, NewFileMode::Shared, 0664},
    };
    for (const Case& c : cases) {
        fptest::TempDir dir;
        const std::string path = dir / "sub/file.ini";
        if (c.before) {
            // The first save and the chmod set the mode that the second save must keep.
            ASSERT_EQ(fp::WriteFileAtomically(path, "old"), 0);
            ASSERT_EQ(::chmod(path.c_str(), *c.before), 0);
        }
        ASSERT_EQ(fp::WriteFileAtomically(path, "new", c.mode), 0) << c.what;
        EXPECT_EQ(ModeOf(path), c.after) << c.what;
        std::ifstream in(path);
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "new") << c.what;
    }
}

TEST(AtomicFile, APrivateSettingsFileIsCreatedForItsOwnerOnly) {
    const ScopedUmask mask(022);
    fptest::TempDir dir;
    fp::IniFile settings(dir / "fpservice.ini", NewFileMode::Private);
    settings.WriteString("Configuration", "CurrPort", "COM1");
    settings.Save();
    EXPECT_EQ(ModeOf(dir / "fpservice.ini"), 0600u);

    // With no mode given, the expected result is 0644 under mask 022.
    fp::IniFile frames(dir / "frames.ini");
    frames.WriteString("Frame", "Key", "1");
    frames.Save();
    EXPECT_EQ(ModeOf(dir / "frames.ini"), 0644u);
}

}  // namespace

namespace {

// A save killed before its rename leaves its temporary behind; the next save of that file
// clears the old ones of its own name, and nothing else.
TEST(AtomicFile, TheNextSaveRemovesOldTemporariesOfItsName) {
    namespace fs = std::filesystem;
    fptest::TempDir dir;
    const fs::path target = dir / "ustawienia.ini";
    // Writes a fake temporary; old ones are dated an hour back so they count as stale.
    auto leave = [&](const std::string& name, bool old) {
        std::ofstream(dir / name) << "half";
        if (old)
            fs::last_write_time(dir / name,
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
        return dir / name;
    };
    // Only this one is both old and named like the target's temporaries: a dot, the name, a dot
    // and six characters. The others are fresh, named for another file, or carry seven characters.
    const fs::path stale = leave(".ustawienia.ini.Ab12Cd", true);
    const fs::path young = leave(".ustawienia.ini.Zz9900", false);
    const fs::path otherFile = leave(".inny.ini.Ab12Cd", true);
    const fs::path otherShape = leave(".ustawienia.ini.Ab12Cd7", true);
    ASSERT_EQ(fp::WriteFileAtomically(target, "[A]\r\n"), 0);
    EXPECT_FALSE(fs::exists(stale));
    for (const fs::path& kept : {young, otherFile, otherShape})
        EXPECT_TRUE(fs::exists(kept)) << kept;
}

}  // namespace
