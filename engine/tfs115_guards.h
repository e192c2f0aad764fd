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

}  // namespace fp
