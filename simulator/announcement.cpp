/*
 * Ties a pty path to a COM name in the default port registry for this object's lifetime, under
 * this process's id.
 */
#include "simulator/announcement.h"

#include <unistd.h>

#include <exception>
#include <iostream>

#include "links/port_registry.h"

namespace fpsim {

PortAnnouncement::PortAnnouncement(std::string name, const std::string& path)
    : name_(std::move(name)) {
    Retarget(path);
}

PortAnnouncement::~PortAnnouncement() {
    // A destructor must not throw, so a registry failure is only printed to stderr.
    try {
        fp::PortRegistry::Default().Withdraw(name_);
    } catch (const std::exception& e) {
        std::cerr << "fpsim: " << e.what() << '\n';
    }
}

void PortAnnouncement::Retarget(const std::string& path) {
    fp::PortRegistry::Default().Announce(name_, path, static_cast<int>(getpid()));
}

}  // namespace fpsim
