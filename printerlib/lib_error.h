#pragma once

#include <stdexcept>
#include <string>

namespace fplib {

// Values of LastError; 0 means the last call went well.
enum LibErrorCode : int {
    kErrNone = 0,
    kErrNotConnected = 1,
    kErrOpenFailed = 2,
    kErrCommunication = 3,
    kErrTimeout = 4,
    kErrBadReply = 5,
    kErrPrinter = 6,
    kErrNotSupported = 7,
    kErrInvalidArgument = 8,
    kErrHubUnavailable = 9,
    kErrInvalidConfig = 10,
};

// The fixed text of an operation the library has no printer command for.
inline constexpr const char* kNotSupportedMessage = "Operation not supported";
inline constexpr const char* kHubUnavailableMessage = "The communication hub is not available";
inline constexpr const char* kNotConnectedMessage = "The port is not open";

// A failed library call: what LastError and its companions report.
class LibraryError : public std::runtime_error {
public:
    LibraryError(int code, const std::string& message, int nativeCode = 0,
                 std::string nativeMessage = {})
        : std::runtime_error(message),
          code_(code),
          nativeCode_(nativeCode),
          nativeMessage_(std::move(nativeMessage)) {}

    int Code() const { return code_; }
    int NativeCode() const { return nativeCode_; }
    const std::string& NativeMessage() const { return nativeMessage_; }

private:
    int code_;
    int nativeCode_;
    std::string nativeMessage_;
};

// The same failure with a note on what it left behind.
inline LibraryError WithNote(const LibraryError& e, const std::string& note) {
    return LibraryError(e.Code(), std::string(e.what()) + "; " + note, e.NativeCode(),
                        e.NativeMessage());
}

}  // namespace fplib
