#pragma once

#include <sys/types.h>

#include <string>

#include "simulator/options.h"

namespace fpsim {

// fpsim-view beside fpsim (--view): a control socket in a private folder when none was asked
// for, the viewer started once the printer listens, and ended with fpsim.
class ViewLaunch {
public:
    // Names the socket in a fresh folder when the options have none. Throws fp::Error.
    explicit ViewLaunch(Options& options);
    ~ViewLaunch();
    ViewLaunch(const ViewLaunch&) = delete;
    ViewLaunch& operator=(const ViewLaunch&) = delete;

    // Starts fpsim-view from fpsim's own folder or the PATH; a viewer that cannot start is
    // told on stderr, and the printer goes on without it.
    void Start();

private:
    bool wanted_ = false;
    std::string control_;
    std::string folder_;  // made here, removed at the end
    pid_t viewer_ = -1;
};

// fpsim-view next to the running program, or the bare name for a PATH search.
std::string ViewerProgram();

}  // namespace fpsim
