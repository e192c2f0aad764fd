/*
 * Runs the fpsim-view viewer alongside the simulator. When a view is wanted and no control socket
 * was named, the constructor makes a private temporary folder and points options.control at a
 * socket inside it. Start spawns the viewer with that socket path, and the destructor stops the
 * viewer and removes the folder it made.
 */
#include "simulator/view_launch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

#include "core/errors.h"

extern char** environ;

namespace fpsim {

namespace {

constexpr const char* kViewer = "fpsim-view";
constexpr auto kViewerEnd = std::chrono::seconds(2);

}  // namespace

std::string ViewerProgram() {
    std::error_code error;
    // Finds the running program's own folder through /proc; if that fails or no executable viewer
    // is there, the bare name is left to the PATH search.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = self.parent_path() / kViewer;
        if (::access(beside.c_str(), X_OK) == 0) return beside.string();
    }
    return kViewer;
}

ViewLaunch::ViewLaunch(Options& options) : wanted_(options.view) {
    if (!wanted_) return;
    if (options.control.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp; mkdtemp replaces the X's in place and
        // creates the folder with owner-only access.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fpsim-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw fp::Error("cannot make a folder for the control socket: " +
                            std::string(std::strerror(errno)));
        folder_ = pattern;
        options.control = folder_ + "/control";
    }
    control_ = options.control;
}

void ViewLaunch::Start() {
    if (!wanted_) return;
    const std::string program = ViewerProgram();
    std::vector<std::string> args = {program, "--control", control_};
    std::vector<char*> argv;
    // argv points into the strings in args, which must stay alive until the spawn call returns.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // A path with a slash is run as given, and a bare name is searched on PATH. The spawn calls
    // return an error number rather than setting errno, hence strerror(failed).
    const int failed =
        program.find('/') != std::string::npos
            ? ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)
            : ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        std::cerr << "fpsim: cannot start " << program << ": " << std::strerror(failed) << '\n';
        return;
    }
    viewer_ = pid;
    std::cout << "view: " << program << " (pid " << pid << ")\n" << std::flush;
}

ViewLaunch::~ViewLaunch() {
    // The viewer is our child and not reaped before this, so its pid is still its own.
    if (viewer_ > 0) {
        ::kill(viewer_, SIGTERM);
        // After SIGTERM, polls every 20 ms for up to two seconds for the viewer to end, then kills
        // it and waits, so no zombie is left.
        const auto until = std::chrono::steady_clock::now() + kViewerEnd;
        while (::waitpid(viewer_, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(viewer_, SIGKILL);
                ::waitpid(viewer_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Only a folder made by the constructor is removed, and errors in removing it are ignored.
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

}  // namespace fpsim
