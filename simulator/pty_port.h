#pragma once

#include <string>

#include "core/unique_fd.h"

namespace fpsim {

using fp::UniqueFd;

// A pseudo-terminal in raw mode. The simulator keeps a descriptor of the device side open
// itself, so a host that closes the device never leaves the master side hung up.
class PtyPort {
public:
    // Throws fp::Error when no pseudo-terminal can be had.
    PtyPort();

    int Master() const { return master_.Get(); }
    const std::string& Path() const { return path_; }

    // Readable when hosts open or close the device; then call HostsChanged.
    int OpenCloseWatch() const { return watch_.Get(); }
    // Once the last host has closed the device, its exclusive-use flag goes (our own
    // descriptor keeps the device from being reset) and replies nobody read are dropped.
    void HostsChanged();
    // The server read bytes a host wrote: a host is talking, whatever the events say yet.
    void NoteHostInput() { heardSinceLastHostLeft_ = true; }

private:
    UniqueFd master_;
    UniqueFd device_;
    UniqueFd watch_;
    int hosts_ = 0;  // hosts that have the device open
    bool heardSinceLastHostLeft_ = false;
    std::string path_;
};

// A symbolic link that points at the pty for as long as the simulator runs.
class PtyLink {
public:
    // Throws fp::Error when the path is taken by something that is not a symbolic link.
    PtyLink(std::string path, const std::string& target);
    ~PtyLink();
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;

    void Retarget(const std::string& target);

private:
    std::string path_;
    std::string target_;
};

}  // namespace fpsim
