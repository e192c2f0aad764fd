#pragma once

#include <string>

namespace fpsim {

// The pty announced under a COM name in the port registry, withdrawn when dropped.
class PortAnnouncement {
public:
    PortAnnouncement(std::string name, const std::string& path);
    ~PortAnnouncement();
    PortAnnouncement(const PortAnnouncement&) = delete;
    PortAnnouncement& operator=(const PortAnnouncement&) = delete;

    void Retarget(const std::string& path);

private:
    std::string name_;
};

}  // namespace fpsim
