#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/faults.h"
#include "simulator/journal.h"
#include "simulator/printer_model.h"
#include "simulator/reply_framer.h"
#include "simulator/wire_decoder.h"

namespace fpsim {

// What one link has to do after bytes came in.
struct SessionOutput {
    struct Write {
        std::string bytes;
        std::chrono::milliseconds delay{0};
    };
    std::vector<Write> writes;
    bool disconnect = false;  // drop the link (the disconnect fault)
};

// One host connection: decodes its bytes, runs them on the printer, frames the answers in
// the kind each request came in, and lets the armed faults spoil them.
class Session {
public:
    // `portType` is what the device information block 50 reports for this link.
    // `linkId` tells the links apart for the notifications.
    Session(PrinterModel& model, FaultSet& faults, Journal* journal, std::string portType = "RS232",
            int linkId = 0)
        : model_(model),
          faults_(faults),
          journal_(journal),
          portType_(std::move(portType)),
          linkId_(linkId) {}

    SessionOutput Feed(std::string_view bytes);
    // Bytes the printer sends on this link unasked, logged as sent.
    std::string Unasked(std::string bytes);
    int LinkId() const { return linkId_; }

private:
    void Handle(const WireEvent& event, SessionOutput& out);
    // What an aimed fault matches the exchange by: the command's code, or "ENQ", "DLE", "BEL".
    std::string AimCode(const WireEvent& event) const;
    // The reply's body with its checksum (spoilt when the fault asks), framed for the route.
    std::string Frame(const ReplyRoute& route, const Reply& answer);
    // Frames the exchange and applies the faults that act on replies.
    void Answer(const WireEvent& event, std::string handshake, std::string reply,
                SessionOutput& out);

    PrinterModel& model_;
    FaultSet& faults_;
    Journal* journal_;
    std::string portType_;
    int linkId_;
    WireDecoder decoder_;
    std::string lastHsData_;  // sent again when the host answers NAK
    // A command was done but its answer lost: the status questions after it go unanswered
    // too, until the next command.
    bool answersLost_ = false;
};

}  // namespace fpsim
