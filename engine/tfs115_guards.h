#pragma once

#include "engine/engine_errors.h"
#include "engine/tfs115.h"

namespace fp {

// Keeps the engine from being entered again from inside its own wait (a timer firing while
// the window is pumped).
class TFS115::Busy {
public:
    explicit Busy(TFS115& engine) : engine_(engine) {
        if (engine_.inPump_)
            throw EFS115CommError("Trwa komunikacja z drukarką - poczekaj na jej zakończenie.");
    }

private:
    TFS115& engine_;
};

// Suppresses the error-report read after a send for the length of a query: the printer
// answers a query with its reply, not with an error report.
class TFS115::NoErrorReport {
public:
    explicit NoErrorReport(TFS115& engine) : engine_(engine), saved_(engine.readErrorAfterSend_) {
        engine_.readErrorAfterSend_ = false;
    }
    ~NoErrorReport() { engine_.readErrorAfterSend_ = saved_; }

private:
    TFS115& engine_;
    bool saved_;
};

}  // namespace fp
