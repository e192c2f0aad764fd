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
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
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

constexpr std::array<std::uint32_t, 15> kBaudRates = {
    110,   300,   600,   1200,  2400,   4800,   9600,   14400,
    19200, 38400, 56000, 57600, 115200, 128000, 256000,
};

using Clock = std::chrono::steady_clock;

// How long the caller sleeps between pumps; a finished transfer wakes it at once.
constexpr auto kWaitSlice = std::chrono::milliseconds(15);

int TimeoutMs(bool use, std::size_t count, std::uint32_t perByte, std::uint32_t total) {
    if (!use) return -1;
    const unsigned long long ms = static_cast<unsigned long long>(count) * perByte + total;
    return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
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
    return "None";
}

std::uint32_t BaudRateBits(TMPXCommBaudRate rate) {
    const auto index = static_cast<std::size_t>(rate);
    return index < kBaudRates.size() ? kBaudRates[index] : 9600;
}

struct TMPXCommDevice::Impl {
    explicit Impl(TMPXCommDevice& owner, PortRegistry* registry);
    ~Impl();

    PortRegistry& Registry() const { return registry ? *registry : PortRegistry::Default(); }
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
    void WaitForTransfer();
    void RequestAbort();
    void AbortAndWait();
    // A drain that cannot watch the clock or the key is ended from here.
    void CutDrainIfDue(bool aborting);
    void Refuse();
    void Status(const std::string& text) const;
    void WorkerLoop();

    TMPXCommDevice& owner;
    PortRegistry* registry;
    std::string portName = "COM1";
    int portType = 1;
    std::string devicePath;
    TMPXCommBaudRate baudRate = TMPXCommBaudRate::cbr9600;
    LineSettings line;
    UniqueFd fd;
    bool isPty = false;
    bool hasLine = false;       // a terminal with a line behind it: writes wait for the drain
    bool lineCounters = false;  // its driver counts line errors
    CommResult lastResult = CommResult::None;
    int lastCode = -1;
    bool busy = false;

    // Shared with the worker. The caller posts a request and waits for `done`; the worker
    // owns `rxBuffer` while a transfer runs.
    struct Operation {
        bool write = false;
        std::string data;  // write: the bytes still to go; read: the bytes received
        std::size_t count = 0;
        std::string terminator;
        std::optional<Clock::time_point> deadline;
        int fd = -1;
        CommResult result = CommResult::None;
        int code = -1;
        bool posted = false;
        bool done = true;
    };
    std::mutex mutex;
    std::condition_variable requestPosted;
    std::condition_variable transferDone;
    Operation op;
    bool quit = false;
    std::atomic<bool> abort{false};
    OutputDrain drain;
    UniqueFd wakeFd;
    std::string rxBuffer;
    std::thread worker;
};

TMPXCommDevice::Impl::Impl(TMPXCommDevice& owner, PortRegistry* registry)
    : owner(owner), registry(registry), wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (!wakeFd.Valid()) throw Error("Can't create the port's worker!");
    worker = std::thread([this] { WorkerLoop(); });
}

TMPXCommDevice::Impl::~Impl() {
    ClosePort();
    {
        std::lock_guard lock(mutex);
        quit = true;
    }
    requestPosted.notify_all();
    worker.join();
}

void TMPXCommDevice::Impl::WorkerLoop() {
    std::unique_lock lock(mutex);
    for (;;) {
        requestPosted.wait(lock, [this] { return quit || op.posted; });
        if (quit) return;
        op.posted = false;
        const bool write = op.write;
        std::string data = std::move(op.data);
        const std::size_t count = op.count;
        const std::string terminator = op.terminator;
        const TransferContext ctx{op.fd,       wakeFd.Get(), &abort,
                                  op.deadline, lineCounters, hasLine ? &drain : nullptr};
        lock.unlock();

        TransferOutcome outcome =
            write ? WriteTransfer(ctx, data) : ReadTransfer(ctx, rxBuffer, data, count, terminator);
        if (outcome.aborted && !write) {
            tcflush(ctx.fd, TCIFLUSH);
            rxBuffer.clear();
        }

        lock.lock();
        op.result = outcome.result;
        op.code = outcome.code;
        op.data = write ? std::string() : std::move(data);
        op.done = true;
        // Woken after the unlock: the caller must not wake only to wait for the mutex.
        lock.unlock();
        transferDone.notify_one();
        lock.lock();
    }
}

void TMPXCommDevice::Impl::RequestAbort() {
    abort = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd.Get(), &one, sizeof one);
    drain.Cut(fd.Get());
}

void TMPXCommDevice::Impl::AbortAndWait() {
    std::unique_lock lock(mutex);
    if (op.done) return;
    RequestAbort();
    // The drain may start after the cut: cut again until the worker is done.
    while (!transferDone.wait_for(lock, kWaitSlice, [this] { return op.done; }))
        drain.Cut(fd.Get());
}

void TMPXCommDevice::Impl::CutDrainIfDue(bool aborting) {
    if (aborting || (op.deadline && Clock::now() >= *op.deadline)) drain.Cut(fd.Get());
}

void TMPXCommDevice::Impl::Status(const std::string& text) const {
    if (owner.OnStatusText) owner.OnStatusText(text);
}

void TMPXCommDevice::Impl::Refuse() {
    lastResult = CommResult::System;
    lastCode = EBADF;
}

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
    devicePath = *path;
    fd = std::move(f);
    return 0;
}

void TMPXCommDevice::Impl::OpenPort() {
    if (Open()) return;
    int err = 0;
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
        if (owner.OnOpenError) {
            owner.OnOpenError();
            return;
        }
        throw Error("Can't open " + portName + " port!");
    }
    rxBuffer.clear();
    if (Serial()) {
        owner.SetOsQueueSizes(2048, 2048);
        Apply();
    }
}

void TMPXCommDevice::Impl::ClosePort() {
    AbortAndWait();
    if (!Open()) return;
    if (isatty(fd.Get())) ioctl(fd.Get(), TIOCNXCL);
    fd.Reset();
    rxBuffer.clear();
}

bool TMPXCommDevice::Impl::Apply() {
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
    AbortAndWait();
    rxBuffer.clear();
    // Only the input: a finished write has already left the line, and on a pty the bytes the
    // peer has not read yet are still ours to deliver.
    tcflush(fd.Get(), TCIFLUSH);
    if (!Serial()) return;
    Apply();
    ioctl(fd.Get(), TIOCCBRK);
    tcflow(fd.Get(), TCOON);
    if (line.flags & dcb::InX) tcflow(fd.Get(), TCION);
}

void TMPXCommDevice::Impl::WaitForTransfer() {
    bool cancelInForce = false;
    bool keyWasDown = false;
    std::unique_lock lock(mutex);
    const std::optional<Clock::time_point> deadline = op.deadline;
    for (;;) {
        // Awake at the deadline too, which a drain cannot see.
        auto slice = std::chrono::duration_cast<Clock::duration>(kWaitSlice);
        if (const Clock::time_point now = Clock::now(); deadline && *deadline > now)
            slice = std::min(slice, *deadline - now);
        if (transferDone.wait_for(lock, slice, [this] { return op.done; })) return;
        lock.unlock();
        CutDrainIfDue(cancelInForce);
        if (owner.hooks.pump) owner.hooks.pump();
        if (!cancelInForce && owner.hooks.cancelRequested) {
            // Ask once per press: a handler that said no is asked again on the next press.
            const bool keyDown = owner.hooks.cancelRequested();
            if (keyDown && !keyWasDown) {
                bool cancel = true;
                if (owner.OnUserBreak) owner.OnUserBreak(cancel);
                if (cancel) {
                    cancelInForce = true;
                    RequestAbort();
                }
            }
            keyWasDown = keyDown;
        }
        lock.lock();
    }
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
    ScopeGuard notBusy([this] { busy = false; });
    Status(info + " (Esc-STOP)");
    ScopeGuard statusOk([this] { Status("OK"); });
    const Clock::time_point start = Clock::now();

    // What needs no waiting is done here: the worker is woken only for what has to wait for
    // the line, the printer or room in the driver.
    std::string received;
    std::size_t written = 0;
    if (write) {
        if (const int err = WriteNow(fd.Get(), data, written); err != 0)
            return Conclude(CommResult::System, err);
        if (written == data.size() && !hasLine) return Conclude(CommResult::None, -1);
    } else if (TakeBuffered(rxBuffer, received, count, terminator)) {
        if (target) *target = std::move(received);
        return Conclude(CommResult::None, -1);
    }

    {
        std::lock_guard lock(mutex);
        abort = false;
        op.write = write;
        op.data = write ? std::string(data.substr(written)) : std::move(received);
        op.count = count;
        op.terminator.assign(terminator);
        op.deadline.reset();
        if (timeoutMs >= 0) op.deadline = start + std::chrono::milliseconds(timeoutMs);
        op.fd = fd.Get();
        op.done = false;
        op.posted = true;
    }
    requestPosted.notify_one();

    auto collect = [&] {
        std::lock_guard lock(mutex);
        if (target) *target = std::move(op.data);
        return std::pair(op.result, op.code);
    };
    try {
        WaitForTransfer();
    } catch (...) {
        // A handler gave up (the engine throws from its break question): stop the transfer
        // before the exception leaves.
        AbortAndWait();
        std::tie(lastResult, lastCode) = collect();
        throw;
    }
    const auto [result, code] = collect();
    return Conclude(result, code);
}

bool TMPXCommDevice::Impl::Conclude(CommResult result, int code) {
    lastResult = result;
    lastCode = code;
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
    std::lock_guard lock(impl_->mutex);
    // The worker owns its buffer while a transfer runs.
    const std::size_t buffered = impl_->op.done ? impl_->rxBuffer.size() : 0;
    return static_cast<std::size_t>(waiting) + buffered;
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
