/*
 * Drives one serial or parallel port: the public class forwards every call to Impl, which holds
 * the resolved descriptor, the line settings, the last result and bytes read ahead. Opening
 * resolves the name through the registry, retries a busy port, and applies the line settings for a
 * serial port; each setter stores its value in `line` and re-applies it only while a serial port
 * is open. Write and Read go through Transfer, which blocks on the calling thread, builds a
 * TransferContext with deadline, wake descriptor and idle callback, hands it to WriteTransfer or
 * ReadTransfer and records the outcome. Close and Purge stop a running transfer by setting `abort`
 * and signalling the eventfd.
 */
#include "links/comm_device.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "core/errors.h"
#include "core/scope_guard.h"
#include "core/unique_fd.h"
#include "links/comm_transfer.h"
#include "links/port_name.h"
#include "links/port_registry.h"
#include "links/serial_line.h"

namespace fp {

namespace {

// Indexed by the ordinal of TMPXCommBaudRate, so the order must match the enumerators cbr110
// through cbr256000, fifteen of each.
constexpr std::array<std::uint32_t, 15> kBaudRates = {
    110,   300,   600,   1200,  2400,   4800,   9600,   14400,
    19200, 38400, 56000, 57600, 115200, 128000, 256000,
};

using Clock = std::chrono::steady_clock;

// Gives -1 for "no limit", which Transfer reads as no deadline. Example: count 100, perByte 2,
// total 5000 gives 5200 ms. The sum is clamped to INT_MAX.
int TimeoutMs(bool use, std::size_t count, std::uint32_t perByte, std::uint32_t total) {
    if (!use) return -1;
    const unsigned long long ms = static_cast<unsigned long long>(count) * perByte + total;
    return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

// A one-byte answer must not wait on a USB adapter's timer. What cannot be set is said once
// per device in a run: the log is no place for a line at every reopen.
void NoteLowLatency(int fd, const std::string& port, const std::string& path) {
    const std::optional<std::string> note = LowLatencyNote(AskForLowLatency(fd, path), port);
    if (!note) return;
    static std::mutex mutex;
    // Keyed by device path, so two port names that resolve to one device are told once; the static
    // mutex guards this set, which every device shares.
    static std::set<std::string> told;
    std::lock_guard lock(mutex);
    if (told.insert(path).second) std::fprintf(stderr, "%s\n", note->c_str());
}

}  // namespace

const char* CommResultName(CommResult result) {
    switch (result) {
        case CommResult::None: return "None";
        case CommResult::UserBreak: return "UserBreak";
        case CommResult::Timeout: return "Timeout";
        case CommResult::System: return "System";
        case CommResult::Device: return "Device";
    }
    // Reached only by a value outside the named enumerators.
    return "None";
}

std::uint32_t BaudRateBits(TMPXCommBaudRate rate) {
    const auto index = static_cast<std::size_t>(rate);
    // An ordinal past the table falls back to 9600.
    return index < kBaudRates.size() ? kBaudRates[index] : 9600;
}

struct TMPXCommDevice::Impl {
    explicit Impl(TMPXCommDevice& owner, PortRegistry* registry);
    ~Impl();

    // A null registry means the process-wide default one.
    PortRegistry& Registry() const { return registry ? *registry : PortRegistry::Default(); }
    // portType is set by SetPortName: 1 for a COM name, 2 otherwise.
    bool Serial() const { return portType == 1; }
    bool Open() const { return fd.Valid(); }

    void OpenPort();
    int TryOpen();
    void ClosePort();
    bool Apply();
    void Purge();
    bool Transfer(bool write, std::string_view data, std::size_t count, std::string_view terminator,
                  int timeoutMs, const std::string& info, std::string* target);
    bool Conclude(CommResult result, int code);
    // Ends the running transfer (one that a hook of its own wait closes or purges the port).
    void AbortRunning();
    void Refuse();
    void Status(const std::string& text) const;

    TMPXCommDevice& owner;
    PortRegistry* registry;
    std::string portName = "COM1";
    int portType = 1;
    std::string devicePath;
    TMPXCommBaudRate baudRate = TMPXCommBaudRate::cbr9600;
    LineSettings line;
    UniqueFd fd;
    // Incremented on each successful TryOpen; Transfer compares it to tell whether a hook reopened
    // the port during the wait, so it never flushes a fresh descriptor.
    unsigned opens = 0;  // tells a descriptor reopened under a running transfer from its own
    bool isPty = false;
    bool hasLine = false;       // a terminal with a line behind it: writes wait until it sent
    bool lineCounters = false;  // its driver counts line errors
    CommResult lastResult = CommResult::None;
    int lastCode = -1;
    // True only inside Transfer; it makes AbortRunning a no-op when nothing runs and refuses a
    // nested transfer.
    bool busy = false;
    std::atomic<bool> abort{false};
    // A non-blocking eventfd; writing to it wakes a poll in progress.
    UniqueFd wakeFd;
    std::string rxBuffer;  // bytes read past the end of an earlier read
};

TMPXCommDevice::Impl::Impl(TMPXCommDevice& owner, PortRegistry* registry)
    : owner(owner), registry(registry), wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    // Failure throws, so an Impl never exists without its wake descriptor.
    if (!wakeFd.Valid()) throw Error("Can't create the port's wake-up descriptor!");
}

TMPXCommDevice::Impl::~Impl() {
    ClosePort();
}

void TMPXCommDevice::Impl::AbortRunning() {
    if (!busy) return;
    abort = true;
    const std::uint64_t one = 1;
    // The write wakes a poll already waiting, so the transfer sees `abort` at once instead of
    // after its poll timeout; the result is ignored because the flag alone also ends the wait.
    [[maybe_unused]] ssize_t n = ::write(wakeFd.Get(), &one, sizeof one);
}

void TMPXCommDevice::Impl::Status(const std::string& text) const {
    if (owner.OnStatusText) owner.OnStatusText(text);
}

void TMPXCommDevice::Impl::Refuse() {
    // A closed port reports System with EBADF.
    lastResult = CommResult::System;
    lastCode = EBADF;
}

// Returns 0 or an errno value; ENOENT when the registry cannot resolve the name. Parallel ports
// are opened write-only. `fd` and `devicePath` change only on success, so a failed try leaves the
// previous path.
int TMPXCommDevice::Impl::TryOpen() {
    const std::optional<std::string> path = Registry().Resolve(portName);
    if (!path) return ENOENT;
    const int mode = Serial() ? O_RDWR : O_WRONLY;
    UniqueFd f;
    if (const int err = OpenPortDevice(*path, mode, f); err != 0) return err;
    isPty = IsPseudoTerminal(f.Get());
    // A pty has no line: what the driver took has reached the other side.
    hasLine = !isPty && isatty(f.Get());
    lineCounters = hasLine && DriverCountsLineErrors(f.Get());
    if (hasLine) NoteLowLatency(f.Get(), portName, *path);
    devicePath = *path;
    fd = std::move(f);
    ++opens;
    return 0;
}

void TMPXCommDevice::Impl::OpenPort() {
    if (Open()) return;
    int err = 0;
    // At most three tries, with a pumping pause before the second and third. Example: EBUSY each
    // time gives two pauses, then failure; ENOENT without WaitForDevice stops after one try.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            WaitPumping(owner.hooks, std::chrono::milliseconds(owner.OpenRetryDelayMs));
        err = TryOpen();
        // Only a port held by someone else may be free a moment later; a missing device or a
        // refused permission stays so.
        const bool passes =
            err == EBUSY || err == EAGAIN || err == EINTR ||
            (owner.WaitForDevice && (err == ENOENT || err == ENODEV || err == ENXIO));
        if (!passes) break;
    }
    if (err != 0) {
        // With OnOpenError set the failure goes to it and nothing throws; the port stays closed.
        if (owner.OnOpenError) {
            owner.OnOpenError();
            return;
        }
        throw Error("Can't open " + portName + " port!");
    }
    // Bytes read ahead from an earlier descriptor must not be delivered from this one.
    rxBuffer.clear();
    if (Serial()) {
        owner.SetOsQueueSizes(2048, 2048);
        // Its result is ignored: a failure already set lastResult and called OnSetupError, and the
        // port stays open.
        Apply();
    }
}

void TMPXCommDevice::Impl::ClosePort() {
    // Stops a running transfer before its descriptor goes away.
    AbortRunning();
    if (!Open()) return;
    // TIOCNXCL clears exclusive mode on a terminal.
    if (isatty(fd.Get())) ioctl(fd.Get(), TIOCNXCL);
    fd.Reset();
    rxBuffer.clear();
}

bool TMPXCommDevice::Impl::Apply() {
    // True when there is nothing to apply, so setters called before opening only store their
    // values and OpenPort applies them later.
    if (!Open() || !Serial()) return true;
    const int err = ApplyLineSettings(fd.Get(), line, isPty);
    if (err == 0) return true;
    lastResult = CommResult::System;
    lastCode = err;
    if (owner.OnSetupError) owner.OnSetupError();
    return false;
}

void TMPXCommDevice::Impl::Purge() {
    if (!Open()) return;
    AbortRunning();
    rxBuffer.clear();
    // Only the input: a finished write has already left the line, and on a pty the bytes the
    // peer has not read yet are still ours to deliver.
    tcflush(fd.Get(), TCIFLUSH);
    if (!Serial()) return;
    // Re-sends the line settings, clears a break condition and resumes suspended output; with InX,
    // TCION sends the XON character.
    Apply();
    ioctl(fd.Get(), TIOCCBRK);
    tcflow(fd.Get(), TCOON);
    if (line.flags & dcb::InX) tcflow(fd.Get(), TCION);
}

bool TMPXCommDevice::Impl::Transfer(bool write, std::string_view data, std::size_t count,
                                    std::string_view terminator, int timeoutMs,
                                    const std::string& info, std::string* target) {
    // A pump that calls back into the device must not start a second transfer.
    if (busy) {
        lastResult = CommResult::System;
        lastCode = EBUSY;
        return false;
    }
    busy = true;
    // The guards run in reverse order: "OK" is shown while busy is still true, then busy is
    // cleared. Both also run when an exception passes through.
    ScopeGuard notBusy([this] { busy = false; });
    Status(info + " (Esc-STOP)");
    ScopeGuard statusOk([this] { Status("OK"); });
    // Clears an abort left over from an earlier transfer.
    abort = false;

    TransferContext ctx{fd.Get(),     wakeFd.Get(), &abort,    std::nullopt,
                        lineCounters, hasLine,      line.baud, {}};
    if (timeoutMs >= 0) ctx.deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    bool cancelInForce = false;
    bool keyWasDown = false;
    // Without pump or cancel hooks no idle callback is installed, and waits run without slices.
    if (owner.hooks.pump || owner.hooks.cancelRequested) {
        ctx.idle = [&] {
            if (owner.hooks.pump) owner.hooks.pump();
            if (cancelInForce || !owner.hooks.cancelRequested) return;
            // Ask once per press: a handler that said no is asked again on the next press.
            const bool keyDown = owner.hooks.cancelRequested();
            // Edge detection: a key held through three idle calls asks OnUserBreak once; the next
            // press asks again.
            if (keyDown && !keyWasDown) {
                bool cancel = true;
                if (owner.OnUserBreak) owner.OnUserBreak(cancel);
                if (cancel) {
                    cancelInForce = true;
                    // The Waiter checks this flag and ends the wait as Aborted.
                    abort = true;
                }
            }
            keyWasDown = keyDown;
        };
    }

    const unsigned openedAs = opens;
    // A read stopped half-way leaves nothing behind for the next one.
    auto dropInput = [&] {
        if (Open() && opens == openedAs) tcflush(fd.Get(), TCIFLUSH);
        rxBuffer.clear();
    };
    std::string received;
    TransferOutcome outcome;
    // An exception from a hook ends the transfer here: an unfinished write's output is flushed, a
    // read hands over what arrived, the result becomes UserBreak and the exception is rethrown
    // without OnError.
    try {
        outcome = write ? WriteTransfer(ctx, data)
                        : ReadTransfer(ctx, rxBuffer, received, count, terminator);
    } catch (...) {
        // A handler gave up (the engine throws from its break question).
        if (write) {
            if (Open() && opens == openedAs) tcflush(fd.Get(), TCOFLUSH);
        } else {
            dropInput();
            if (target) *target = std::move(received);
        }
        lastResult = CommResult::UserBreak;
        lastCode = -1;
        throw;
    }
    // An aborted write has already flushed its output inside WriteTransfer; only an aborted read
    // needs its input dropped here.
    if (outcome.aborted && !write) dropInput();
    // The caller gets the partial data after a failure as well.
    if (target) *target = std::move(received);
    return Conclude(outcome.result, outcome.code);
}

bool TMPXCommDevice::Impl::Conclude(CommResult result, int code) {
    lastResult = result;
    lastCode = code;
    // OnError runs for every result except None.
    if (result == CommResult::None) return true;
    if (owner.OnError) owner.OnError();
    return false;
}

TMPXCommDevice::TMPXCommDevice(PortRegistry* registry)
    : impl_(std::make_unique<Impl>(*this, registry)) {}

TMPXCommDevice::~TMPXCommDevice() = default;

void TMPXCommDevice::SetActive(bool active) {
    if (active) {
        impl_->OpenPort();
    } else {
        impl_->ClosePort();
    }
}

bool TMPXCommDevice::Active() const {
    return impl_->Open();
}

// An invalid name calls OnSetupError and leaves the state as it was; an unchanged name keeps the
// port as it is.
bool TMPXCommDevice::SetPortName(std::string_view name) {
    const std::optional<std::string> normal = NormalizePortName(name);
    if (!normal) {
        if (OnSetupError) OnSetupError();
        return false;
    }
    if (*normal == impl_->portName) return true;
    const bool wasOpen = impl_->Open();
    impl_->ClosePort();
    impl_->portName = *normal;
    impl_->portType = normal->starts_with("COM") ? 1 : 2;
    // If reopening throws, the new name is already stored and the port stays closed.
    if (wasOpen) impl_->OpenPort();
    return true;
}

const std::string& TMPXCommDevice::PortName() const {
    return impl_->portName;
}
int TMPXCommDevice::PortType() const {
    return impl_->portType;
}
const std::string& TMPXCommDevice::DevicePath() const {
    return impl_->devicePath;
}

void TMPXCommDevice::SetBaudRate(TMPXCommBaudRate rate) {
    impl_->baudRate = rate;
    // Stores both the enumerator and its rate; the line uses the rate.
    impl_->line.baud = BaudRateBits(rate);
    impl_->Apply();
}
TMPXCommBaudRate TMPXCommDevice::BaudRate() const {
    return impl_->baudRate;
}

void TMPXCommDevice::SetParity(TMPXCommParity parity) {
    impl_->line.parity = parity;
    impl_->Apply();
}
TMPXCommParity TMPXCommDevice::Parity() const {
    return impl_->line.parity;
}

void TMPXCommDevice::SetStopBits(TMPXCommStopBits bits) {
    impl_->line.stopBits = bits;
    impl_->Apply();
}
TMPXCommStopBits TMPXCommDevice::StopBits() const {
    return impl_->line.stopBits;
}

void TMPXCommDevice::SetDataBits(std::uint8_t bits) {
    impl_->line.dataBits = bits;
    impl_->Apply();
}
std::uint8_t TMPXCommDevice::DataBits() const {
    return impl_->line.dataBits;
}

void TMPXCommDevice::SetDCBFlags(std::uint32_t flags) {
    impl_->line.flags = flags;
    impl_->Apply();
}
std::uint32_t TMPXCommDevice::DCBFlags() const {
    return impl_->line.flags;
}

void TMPXCommDevice::SetXonChar(char c) {
    impl_->line.xonChar = c;
    impl_->Apply();
}
char TMPXCommDevice::XonChar() const {
    return impl_->line.xonChar;
}

void TMPXCommDevice::SetXoffChar(char c) {
    impl_->line.xoffChar = c;
    impl_->Apply();
}
char TMPXCommDevice::XoffChar() const {
    return impl_->line.xoffChar;
}

bool TMPXCommDevice::Write(std::string_view data) {
    if (!impl_->Open()) {
        impl_->Refuse();
        return false;
    }
    return impl_->Transfer(true, data, data.size(), {},
                           TimeoutMs(UseWrTimeouts, data.size(), WrByteTimeout, WrTimeout),
                           AutoWrInfo, nullptr);
}

bool TMPXCommDevice::Read(std::string& target, std::size_t count, std::string_view terminator) {
    if (!impl_->Open()) {
        impl_->Refuse();
        return false;
    }
    // A parallel port returns false without touching the last result.
    if (!impl_->Serial()) return false;
    return impl_->Transfer(false, {}, count, terminator,
                           TimeoutMs(UseRdTimeouts, count, RdByteTimeout, RdTimeout), AutoRdInfo,
                           &target);
}

void TMPXCommDevice::Purge() {
    impl_->Purge();
}

std::size_t TMPXCommDevice::InputCount() const {
    if (!impl_->Open() || !impl_->Serial()) return 0;
    int waiting = 0;
    if (ioctl(impl_->fd.Get(), FIONREAD, &waiting) != 0 || waiting < 0) waiting = 0;
    // The driver's pending count plus bytes read ahead. Example: 10 waiting and 3 buffered gives
    // 13; a failed query counts the driver as 0.
    return static_cast<std::size_t>(waiting) + impl_->rxBuffer.size();
}

// Linux sizes the driver queues itself.
void TMPXCommDevice::SetOsQueueSizes(std::size_t /*input*/, std::size_t /*output*/) {}

CommResult TMPXCommDevice::LastResult() const {
    return impl_->lastResult;
}
int TMPXCommDevice::LastErrorCode() const {
    return impl_->lastCode;
}

void TMPXCommDevice::ClearLastResult() {
    impl_->lastResult = CommResult::None;
    impl_->lastCode = -1;
}

}  // namespace fp
