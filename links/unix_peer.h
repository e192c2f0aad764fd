#pragma once

namespace fp {

// Whether the process at the other end of a connected Unix socket runs as this process's user.
bool PeerIsThisUser(int fd);

}  // namespace fp
