#pragma once

#include "tests/frameio/recording_frame_engine.h"

namespace optest {

// The recording engine with the program options the bodies read: the optional till and
// cashier names, a document decimal comma-to-dot and a Mazovia-like text marker.
class OptionsEngine : public RecordingFrameEngine {
public:
    std::string cashName;
    std::string cashierName;
    bool documentDot = false;
    bool markTexts = false;  // texts come out wrapped in [] to show they were converted

    std::string CashName() const override { return cashName; }
    std::string CashierName() const override { return cashierName; }
    std::string DocumentAmount(std::string_view amount) const override {
        std::string out(amount);
        if (documentDot)
            for (char& c : out)
                if (c == ',') c = '.';
        return out;
    }
    std::string ToPrinterCharset(std::string_view text) const override {
        return markTexts ? "[" + std::string(text) + "]" : std::string(text);
    }
    std::string IgnoredParameter() const override { return ignored; }
};

}  // namespace optest
