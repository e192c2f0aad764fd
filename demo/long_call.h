#pragma once

#include "printerlib/fiscal_printer.h"

namespace fpdemo {

// The library's Timeout raised for one long call and set back when the scope ends, also
// when the call fails.
class LongCall {
public:
    explicit LongCall(fplib::IAXOFiscalPrinter& fp, int timeoutMs = 60000)
        : fp_(fp), old_(fp.Timeout) {
        fp_.Timeout = timeoutMs;
    }
    ~LongCall() { fp_.Timeout = old_; }
    LongCall(const LongCall&) = delete;
    LongCall& operator=(const LongCall&) = delete;

private:
    fplib::IAXOFiscalPrinter& fp_;
    int old_;
};

}  // namespace fpdemo
