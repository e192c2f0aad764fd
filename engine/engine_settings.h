#pragma once

#include <cstdint>
#include <string>

#include "core/charset.h"
#include "core/framing.h"
#include "core/link_id.h"

namespace fp {

// What the user chose for the engine: the options dialog, the saved settings and the tools
// set it as one value. Per-exchange state (a pending packet, a dry run, the separator of
// one document's amounts) stays with the engine. The engine moves port names and time-outs
// itself, so a copy is read, changed and applied in one go, never kept.
struct EngineSettings {
    std::uint8_t printerVersion = 0;  // 1: the Macedonian printer
    // The links chosen; SelectPort opens one and keeps its name here. Applying another name
    // only records it: the link stays as it is.
    std::string portName = "COM1";
    std::string pc2PortName = "COM2";
    std::string ignoredParameter;
    bool measureReceiptPrintTime = false;
    int discountCalculation = 0;
    int depositCalculation = 0;
    std::string cashName;
    std::string cashierName;
    ProtocolKind protocolKind = ProtocolKind::Native;
    PrinterCharset characterSet = PrinterCharset::Mazovia;
    std::uint8_t channelIndex = 0;
    std::uint8_t timeMeasureMode = 0;
    std::uint32_t tcpReadTimeout = 5000;
    std::uint32_t hubStandardTimeout = 10000;
    std::uint32_t hubTestTimeout = 60000;
    std::uint32_t hubTimeout = 10000;  // the one in effect: the standard or the test one

    const std::string& PortNameOf(LinkId link) const {
        return link == LinkId::Second ? pc2PortName : portName;
    }
};

}  // namespace fp
