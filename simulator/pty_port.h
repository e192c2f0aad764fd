#pragma once

#include <string>

#include "unique_fd.h"

namespace fpsim {

// A pseudo-terminal in raw mode. The simulator keeps a descriptor of the device side open
// itself, so a host that closes the device never leaves the master side hung up.
class PtyPort {
  public:
    // Throws fp::Error when no pseudo-terminal can be had.
    PtyPort();

    int Master() const { return master_.Get(); }
    const std::string& Path() const { return path_; }

  private:
    UniqueFd master_;
    UniqueFd device_;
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
