#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "links/comm_device.h"
#include "links/tcp_link.h"
#include "printerlib/port_config_string.h"

namespace fplib {

struct LinkRead {
    std::string data;
    bool complete = false;  // the end text arrived (or the count was reached)
};

// The printer's link, serial (through the port registry) or TCP/IP. Failures throw
// LibraryError with the library's messages.
class PrinterLink {
public:
    PrinterLink();
    ~PrinterLink();
    PrinterLink(const PrinterLink&) = delete;
    PrinterLink& operator=(const PrinterLink&) = delete;

    // Hub settings are refused: no hub service exists here.
    void Open(const LinkSettings& settings);
    void Close();
    bool IsOpen() const;
    const std::string& Name() const { return name_; }
    // " on COM1", " on 127.0.0.1:5002": where the printer is, for messages.
    std::string OnPort() const { return name_.empty() ? std::string() : " on " + name_; }

    void Write(std::string_view bytes);
    // Up to `max` bytes, stopping right after `end`; without an end text exactly `max`.
    // A time-out returns what came with complete = false.
    LinkRead Read(std::size_t max, std::string_view end, int timeoutMs);
    void ClearInput();

private:
    [[noreturn]] void ThrowSerialFailure();

    std::unique_ptr<fp::TMPXCommDevice> serial_;
    std::unique_ptr<fp::TcpLink> tcp_;
    std::string name_;
};

}  // namespace fplib
