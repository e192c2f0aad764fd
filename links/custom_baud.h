#pragma once

#include <cstdint>

namespace fp {

// Sets a bit rate termios has no constant for (BOTHER). Returns 0 or the errno.
int SetCustomBaudRate(int fd, std::uint32_t rate);

}  // namespace fp
