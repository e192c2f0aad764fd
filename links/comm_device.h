#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "links/wait_hooks.h"

namespace fp {

class PortRegistry;

// Outcome of the last transfer; the names are shown in the engine's messages.
enum class CommResult : std::uint8_t {
    None = 0,
    UserBreak = 1,
    Timeout = 2,
    System = 3,
    Device = 4
};
const char* CommResultName(CommResult result);

enum class TMPXCommBaudRate : std::uint8_t {
    cbr110,
    cbr300,
    cbr600,
    cbr1200,
    cbr2400,
    cbr4800,
    cbr9600,
    cbr14400,
    cbr19200,
    cbr38400,
    cbr56000,
    cbr57600,
    cbr115200,
    cbr128000,
    cbr256000,
};
std::uint32_t BaudRateBits(TMPXCommBaudRate rate);

enum class TMPXCommParity : std::uint8_t { cprNone, cprOdd, cprEven, cprMark, cprSpace };
enum class TMPXCommStopBits : std::uint8_t { csb1, csb1_5, csb2 };

// Bits of the device control block's flag word (ordinal n is bit n).
namespace dcb {
inline constexpr std::uint32_t Binary = 1u << 0;
inline constexpr std::uint32_t Parity = 1u << 1;
inline constexpr std::uint32_t OutxCtsFlow = 1u << 2;
inline constexpr std::uint32_t OutxDsrFlow = 1u << 3;
inline constexpr std::uint32_t DtrEnable = 1u << 4;
inline constexpr std::uint32_t DtrHandshake = 1u << 5;
inline constexpr std::uint32_t DsrSensitivity = 1u << 6;
inline constexpr std::uint32_t TXContinueOnXoff = 1u << 7;
inline constexpr std::uint32_t OutX = 1u << 8;
inline constexpr std::uint32_t InX = 1u << 9;
inline constexpr std::uint32_t ErrorChar = 1u << 10;
inline constexpr std::uint32_t Null = 1u << 11;
inline constexpr std::uint32_t RtsEnable = 1u << 12;
inline constexpr std::uint32_t RtsHandshake = 1u << 13;
inline constexpr std::uint32_t AbortOnError = 1u << 14;
}  // namespace dcb

// Line-error mask bits reported with CommResult::Device.
namespace lineerr {
inline constexpr std::uint32_t RxOver = 0x0001;
inline constexpr std::uint32_t Overrun = 0x0002;
inline constexpr std::uint32_t Parity = 0x0004;
inline constexpr std::uint32_t Frame = 0x0008;
inline constexpr std::uint32_t Break = 0x0010;
}  // namespace lineerr

// One serial (COMn) or parallel (LPTn) port. Transfers run in a worker thread while the
// caller waits on it, pumping the window through WaitHooks; the caller wakes as soon as the
// transfer ends. COMn/LPTn names reach a device path through the port registry.
class TMPXCommDevice {
public:
    // `registry` resolves port names; null means PortRegistry::Default().
    explicit TMPXCommDevice(PortRegistry* registry = nullptr);
    ~TMPXCommDevice();
    TMPXCommDevice(const TMPXCommDevice&) = delete;
    TMPXCommDevice& operator=(const TMPXCommDevice&) = delete;

    // Opening failure throws fp::Error "Can't open " + name + " port!" unless OnOpenError is set.
    void SetActive(bool active);
    bool Active() const;

    // Trimmed and upper-cased; accepted only as COMn or LPTn (n non-zero, at most 6
    // characters). Returns false (and calls OnSetupError) when rejected.
    bool SetPortName(std::string_view name);
    const std::string& PortName() const;
    int PortType() const;  // 1 serial, 2 parallel
    // The device path the name resolved to when the port was last opened.
    const std::string& DevicePath() const;

    void SetBaudRate(TMPXCommBaudRate rate);
    TMPXCommBaudRate BaudRate() const;
    void SetParity(TMPXCommParity parity);
    TMPXCommParity Parity() const;
    void SetStopBits(TMPXCommStopBits bits);
    TMPXCommStopBits StopBits() const;
    void SetDataBits(std::uint8_t bits);
    std::uint8_t DataBits() const;
    void SetDCBFlags(std::uint32_t flags);
    std::uint32_t DCBFlags() const;
    void SetXonChar(char c);
    char XonChar() const;
    void SetXoffChar(char c);
    char XoffChar() const;

    std::uint32_t RdTimeout = 5000, WrTimeout = 5000;
    std::uint32_t RdByteTimeout = 0, WrByteTimeout = 0;
    bool UseRdTimeouts = false, UseWrTimeouts = false;
    std::string AutoRdInfo = "Receiving... ", AutoWrInfo = "Transmiting... ";
    // Pause between the three tries of an open. A port held by another program is tried
    // again; a missing device only with `WaitForDevice` (one that just vanished may be coming
    // back, an adapter plugged in again).
    int OpenRetryDelayMs = 500;
    bool WaitForDevice = false;

    // Both transfers block until done, calling hooks.pump every few ms. A false->true edge of
    // hooks.cancelRequested asks OnUserBreak (cancel = true); if cancel stays true the
    // transfer ends as UserBreak. An exception from a hook or handler stops the transfer and
    // passes through. With UseWr/RdTimeouts the limit is count * ByteTimeout + Timeout ms,
    // else none. OnError follows any result other than None.

    // False when the port is closed (System, EBADF) or the transfer failed (see LastResult).
    bool Write(std::string_view data);
    // Reads up to `count` bytes; with a terminator stops right after it appears, without one
    // reads exactly `count` bytes. The target gets what arrived, also after a failure. False
    // at once on a closed (System, EBADF) or parallel port (result untouched). A vanished
    // device is System with its errno (EIO when it hung up), never a time-out.
    bool Read(std::string& target, std::size_t count, std::string_view terminator);
    // Stops a running transfer, drops both queues, resends the line settings and (with InX)
    // an XON byte.
    void Purge();
    std::size_t InputCount() const;
    void SetOsQueueSizes(std::size_t input, std::size_t output);

    CommResult LastResult() const;
    int LastErrorCode() const;  // errno for System, line-error mask for Device, -1 otherwise
    // Forget the last failure (the engine clears a System result after reopening).
    void ClearLastResult();

    WaitHooks hooks;
    std::function<void()> OnError;  // a transfer ended with a result other than None
    std::function<void(bool& cancel)> OnUserBreak;  // the cancel key went down; cancel is in/out
    std::function<void()> OnOpenError;
    std::function<void()> OnSetupError;
    // Status text while a transfer runs (for example "Odbieranie... (Esc-STOP)"), "OK" after.
    std::function<void(const std::string&)> OnStatusText;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fp
