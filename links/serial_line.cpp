/*
 * Opens serial and pseudo-terminal devices and sets their line format. OpenPortDevice takes an
 * exclusive lock. BuildTermios turns LineSettings into raw-mode termios, and ApplyLineSettings
 * applies it, adding a nonstandard rate afterwards and relaxing the format for ptys.
 * LineErrorProbe compares the driver's error counters with a snapshot taken at construction.
 * AskForLowLatency and LowLatencyNote lower the adapter's receive latency and report when that did
 * not work.
 */
#include "links/serial_line.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <utility>

#include "links/custom_baud.h"

namespace fp {

namespace {

// 0 when termios has no constant for the rate.
speed_t StandardSpeed(std::uint32_t baud) {
    // Only these rates map to a constant; 14400, for example, gives 0 and takes the custom rate
    // path.
    switch (baud) {
        case 110: return B110;
        case 300: return B300;
        case 600: return B600;
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        default: return 0;
    }
}

}  // namespace

bool BuildTermios(termios& tio, const LineSettings& s) {
    // cfmakeraw turns off line editing and echo. The bits cleared next remove whatever format tio
    // carried over from the current settings.
    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= CLOCAL | CREAD;
    switch (s.dataBits) {
        case 5: tio.c_cflag |= CS5; break;
        case 6: tio.c_cflag |= CS6; break;
        case 7: tio.c_cflag |= CS7; break;
        case 8: tio.c_cflag |= CS8; break;
        // An unsupported value returns false with tio already partly changed, and
        // ApplyLineSettings then applies nothing.
        default: return false;
    }
    switch (s.parity) {
        case TMPXCommParity::cprNone: break;
        case TMPXCommParity::cprOdd: tio.c_cflag |= PARENB | PARODD; break;
        case TMPXCommParity::cprEven: tio.c_cflag |= PARENB; break;
        // With CMSPAR the parity bit is fixed: PARODD makes it mark (1), and without PARODD it is
        // space (0).
        case TMPXCommParity::cprMark: tio.c_cflag |= PARENB | CMSPAR | PARODD; break;
        case TMPXCommParity::cprSpace: tio.c_cflag |= PARENB | CMSPAR; break;
        default: return false;
    }
    // Linux has no 1.5 stop bits; two is the nearest the UART does.
    if (s.stopBits != TMPXCommStopBits::csb1) tio.c_cflag |= CSTOPB;
    // Either CTS output flow or the RTS handshake turns on CRTSCTS, which covers both directions.
    if (s.flags & (dcb::OutxCtsFlow | dcb::RtsHandshake)) tio.c_cflag |= CRTSCTS;

    // Software flow control and parity checking are cleared, then set only as the flags ask.
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    if (s.flags & dcb::OutX) tio.c_iflag |= IXON;
    if (s.flags & dcb::InX) tio.c_iflag |= IXOFF;
    if (s.flags & dcb::Parity) tio.c_iflag |= INPCK;
    tio.c_cc[VSTART] = static_cast<cc_t>(s.xonChar);
    tio.c_cc[VSTOP] = static_cast<cc_t>(s.xoffChar);
    // Reads never block in the driver: the worker polls.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return true;
}

int ApplyLineSettings(int fd, const LineSettings& settings, bool isPty) {
    termios current{};
    // Returns an errno value, 0 on success. Starting from the current attributes keeps the fields
    // BuildTermios does not set.
    if (tcgetattr(fd, &current) != 0) return errno;
    termios tio = current;
    if (!BuildTermios(tio, settings)) return EINVAL;
    const speed_t speed = StandardSpeed(settings.baud);
    // A custom rate goes in through termios2 once the rest is set.
    cfsetispeed(&tio, speed != 0 ? speed : B38400);
    cfsetospeed(&tio, speed != 0 ? speed : B38400);
    if (tcsetattr(fd, TCSANOW, &tio) == 0) {
        if (speed == 0) {
            // A pty that refuses the custom rate with EINVAL or ENOTTY still counts as success.
            const int err = SetCustomBaudRate(fd, settings.baud);
            if (err != 0 && !(isPty && (err == EINVAL || err == ENOTTY))) return err;
        }
        return 0;
    }
    const int err = errno;
    if (!isPty || err != EINVAL) return err;
    // A pseudo-terminal has no UART and refuses some line formats (7 data bits); raw mode and
    // the flow control it does need.
    tio.c_cflag = current.c_cflag | CLOCAL | CREAD;
    if (tcsetattr(fd, TCSANOW, &tio) != 0) return errno;
    return 0;
}

LineErrorProbe::LineErrorProbe(int fd, bool driverCounts) : fd_(fd) {
    // Unless the driver is asked to count, or when the ioctl fails, the probe stays unavailable
    // and NewErrors reports 0.
    if (!driverCounts) return;
    serial_icounter_struct count{};
    if (ioctl(fd_, TIOCGICOUNT, &count) != 0) return;
    available_ = true;
    frame_ = count.frame;
    overrun_ = count.overrun;
    parity_ = count.parity;
    brk_ = count.brk;
    bufOverrun_ = count.buf_overrun;
}

bool DriverCountsLineErrors(int fd) {
    serial_icounter_struct count{};
    return ioctl(fd, TIOCGICOUNT, &count) == 0;
}

std::uint32_t LineErrorProbe::NewErrors() const {
    // Compares against the baseline from construction, which is never updated, so a counter that
    // grew once reports its bit on every later call.
    if (!available_) return 0;
    serial_icounter_struct count{};
    if (ioctl(fd_, TIOCGICOUNT, &count) != 0) return 0;
    std::uint32_t mask = 0;
    if (count.buf_overrun != bufOverrun_) mask |= lineerr::RxOver;
    if (count.overrun != overrun_) mask |= lineerr::Overrun;
    if (count.parity != parity_) mask |= lineerr::Parity;
    if (count.frame != frame_) mask |= lineerr::Frame;
    if (count.brk != brk_) mask |= lineerr::Break;
    return mask;
}

bool IsPseudoTerminal(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const unsigned major = ::major(st.st_rdev);
    return major >= 136 && major <= 143;
}

int OpenPortDevice(const std::string& path, int mode, UniqueFd& out) {
    // O_NONBLOCK keeps the open from waiting on carrier detect, and O_NOCTTY keeps the device from
    // becoming the controlling terminal.
    UniqueFd f(::open(path.c_str(), mode | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!f.Valid()) return errno;
    // TIOCEXCL keeps other users out but not root; the lock keeps out every program that
    // asks for it, root included.
    if (flock(f.Get(), LOCK_EX | LOCK_NB) != 0) return errno;
    if (isatty(f.Get())) ioctl(f.Get(), TIOCEXCL);
    out = std::move(f);
    return 0;
}

LowLatency AskForLowLatency(int fd, const std::string& devicePath, const std::string& sysRoot) {
    LowLatency result;
    serial_struct serial{};
    // flagSet ends true when the flag was already set or setting it succeeded. A driver without
    // TIOCGSERIAL leaves it false.
    if (ioctl(fd, TIOCGSERIAL, &serial) == 0) {
        result.flagSet = (serial.flags & ASYNC_LOW_LATENCY) != 0;
        if (!result.flagSet) {
            serial.flags |= ASYNC_LOW_LATENCY;
            result.flagSet = ioctl(fd, TIOCSSERIAL, &serial) == 0;
        }
    }
    // The tty's name, also when the port is reached through a link (/dev/serial/by-id/...).
    std::error_code ec;
    // Example: a by-id link resolving to /dev/ttyUSB0 gives
    // <sysRoot>/class/tty/ttyUSB0/device/latency_timer.
    const std::filesystem::path device = std::filesystem::canonical(devicePath, ec);
    if (ec) return result;
    const std::filesystem::path timer =
        std::filesystem::path(sysRoot) / "class/tty" / device.filename() / "device/latency_timer";
    auto readTimer = [&timer] {
        std::ifstream in(timer);
        int ms = -1;
        return (in >> ms) ? ms : -1;
    };
    int ms = readTimer();
    // A port without a readable latency_timer returns with timerPath empty.
    if (ms < 0) return result;
    result.timerPath = timer.string();
    if (ms > 1) {
        // The driver may have lowered it for the flag already; sysfs takes a write only from
        // whom the adapter's rule lets.
        std::ofstream out(timer);
        if (out << 1 << '\n' && out.flush()) ms = readTimer();
    }
    // timerMs is the value read back after the write, or the first value read when the write
    // failed.
    result.timerMs = ms;
    return result;
}

std::optional<std::string> LowLatencyNote(const LowLatency& result, const std::string& port) {
    // A note is made only when the timer file exists and still reads above 1 ms.
    if (result.timerPath.empty() || result.timerMs <= 1) return std::nullopt;
    return port + ": the adapter's latency timer stays at " + std::to_string(result.timerMs) +
           " ms (" + result.timerPath +
           " cannot be written), so each answer can wait that long; a udev rule sets it to 1 ms "
           "(README, \"Ports and serial devices\")";
}

}  // namespace fp
