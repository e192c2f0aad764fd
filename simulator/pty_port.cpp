/*
 * Gives the simulator a pseudo-terminal that host programs open as a serial device, and keeps a
 * symbolic link pointing at it. PtyPort opens the master, opens the device side itself in raw
 * mode, and watches the device path with inotify. The server calls HostsChanged whenever that
 * watch is readable, and calls NoteHostInput when it reads host bytes. Together these keep a count
 * of the hosts that have the device open. When a new host arrives, input queued for the last host
 * is dropped; when the last host leaves, exclusive use is cleared. PtyLink swaps its link in with
 * a rename and, on destruction, removes it only while it still points where this object set it.
 */
#include "simulator/pty_port.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/errors.h"

namespace fpsim {

namespace {

// Reads errno, so it must be built right after the failing call, before anything else can
// overwrite errno.
fp::Error SystemError(const std::string& what) {
    return fp::Error(what + ": " + std::strerror(errno));
}

}  // namespace

PtyPort::PtyPort() {
    // Non-blocking so the server's poll loop never stalls on the master.
    master_.Reset(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!master_.Valid()) throw SystemError("cannot open a pseudo-terminal");
    if (grantpt(master_.Get()) != 0 || unlockpt(master_.Get()) != 0) {
        throw SystemError("cannot unlock the pseudo-terminal");
    }
    char name[128];
    if (ptsname_r(master_.Get(), name, sizeof name) != 0) {
        throw SystemError("cannot name the pseudo-terminal");
    }
    path_ = name;
    // This open comes before the watch below is added, so it is never counted in hosts_.
    device_.Reset(::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!device_.Valid()) throw SystemError("cannot open " + path_);
    termios mode{};
    if (tcgetattr(device_.Get(), &mode) != 0) throw SystemError("cannot read the mode of " + path_);
    // Raw mode turns off echo, line editing and CR/LF translation, so protocol bytes pass through
    // unchanged.
    cfmakeraw(&mode);
    if (tcsetattr(device_.Get(), TCSANOW, &mode) != 0) {
        throw SystemError("cannot set raw mode on " + path_);
    }
    watch_.Reset(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!watch_.Valid() || inotify_add_watch(watch_.Get(), name, IN_OPEN | IN_CLOSE) < 0) {
        throw SystemError("cannot watch " + path_);
    }
}

void PtyPort::HostsChanged() {
    // Reads until the non-blocking descriptor has no more events, so a burst of opens and closes
    // is handled in one call.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch_.Get(), buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Each record is the header plus `len` name bytes; the offset moves on first, so the
            // `continue` below cannot loop on one record.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // After an overflow the real count is unknown, so counting starts again from zero.
            if (event->mask & IN_Q_OVERFLOW) hosts_ = 0;
            if (event->mask & IN_OPEN) {
                // Replies nobody read belong to the host that left; they go when the next one
                // arrives, unless that host has already been heard (its event came late) and
                // what waits may be its own answer.
                if (hosts_++ == 0 && !heardSinceLastHostLeft_) tcflush(device_.Get(), TCIFLUSH);
            }
            // A close while the count is zero is ignored, so the count never goes below zero.
            if (!(event->mask & IN_CLOSE) || hosts_ == 0) continue;
            if (--hosts_ == 0) {
                // Clears an exclusive mode a departed host may have set, so the next host can open
                // the device.
                ioctl(device_.Get(), TIOCNXCL);
                heardSinceLastHostLeft_ = false;
            }
        }
    }
}

PtyLink::PtyLink(std::string path, const std::string& target) : path_(std::move(path)) {
    struct stat info {};
    // lstat inspects the link itself; a path that does not exist yet, or an existing symbolic
    // link, is accepted and replaced.
    if (lstat(path_.c_str(), &info) == 0 && !S_ISLNK(info.st_mode)) {
        throw fp::Error("--link " + path_ + " exists and is not a symbolic link");
    }
    Retarget(target);
}

PtyLink::~PtyLink() {
    // Only our own link goes; another simulator may have taken the name over.
    char buffer[512];
    ssize_t n = readlink(path_.c_str(), buffer, sizeof buffer);
    if (n >= 0 && std::string(buffer, static_cast<std::size_t>(n)) == target_) {
        ::unlink(path_.c_str());
    }
}

void PtyLink::Retarget(const std::string& target) {
    // A new link renamed over the old one, so the name never disappears in between.
    std::string temporary = path_ + ".new" + std::to_string(getpid());
    ::unlink(temporary.c_str());
    if (symlink(target.c_str(), temporary.c_str()) != 0) {
        throw SystemError("cannot create the link " + temporary);
    }
    if (rename(temporary.c_str(), path_.c_str()) != 0) {
        // The error is built before unlink so that it carries rename's errno.
        fp::Error error = SystemError("cannot create the link " + path_);
        ::unlink(temporary.c_str());
        throw error;
    }
    // Set only after the rename has succeeded, so the destructor compares against the link that is
    // actually in place.
    target_ = target;
}

}  // namespace fpsim
