/*
 * Compares the uid in a Unix socket peer's credentials with this process's effective uid;
 * credentials that cannot be read count as a mismatch.
 */
#include "links/unix_peer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace fp {

bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

}  // namespace fp
