// Kept apart: <asm/termbits.h> clashes with <termios.h>.
#include "links/custom_baud.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace fp {

// Reads and rewrites termios2. It clears the speed bits for output and input (shifted by IBSHIFT)
// and sets BOTHER, so c_ispeed and c_ospeed carry the literal rate. It returns the errno of
// whichever ioctl failed.
int SetCustomBaudRate(int fd, std::uint32_t rate) {
    struct termios2 tio {};
    if (ioctl(fd, TCGETS2, &tio) != 0) return errno;
    tio.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = rate;
    tio.c_ospeed = rate;
    if (ioctl(fd, TCSETS2, &tio) != 0) return errno;
    return 0;
}

}  // namespace fp
