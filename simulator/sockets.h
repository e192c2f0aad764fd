#pragma once

#include <string>

#include "core/unique_fd.h"

namespace fpsim {

using fp::UniqueFd;

// A non-blocking listener on 127.0.0.1; port 0 picks a free one. Throws fp::Error.
UniqueFd ListenTcp(int port);
int LocalPort(int fd);

// A non-blocking Unix stream listener, mode 0600; a stale socket file is replaced. Throws
// fp::Error naming the option that gave the path.
UniqueFd ListenUnix(const std::string& path, const std::string& option);

// The next pending connection, non-blocking; invalid when there is none or accept failed
// (errno tells which). On a Unix socket a caller of another user is closed at once (EPERM).
UniqueFd AcceptClient(int listener, bool tcp);

enum class AcceptNext {
    Done,   // nothing more is waiting
    Retry,  // that connection went away before it was taken: try the next at once
    Pause,  // out of descriptors or memory: the listener stays readable, so let it rest
};
// What to do after accept failed with `error`.
AcceptNext AfterAcceptError(int error);

}  // namespace fpsim
