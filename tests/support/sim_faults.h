#pragma once

// The faults fpsim can put on one exchange, as the failure matrices name their rows.
namespace fptest {

// Gone: the printer stops answering for good (many "noreply" in a row).
enum class Fault { Refuse, NoReply, Garbage, Checksum, Drop, Delay, Disconnect, Gone };

// fpsim's name of the fault ("gone" is armed as "noreply").
inline const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::Refuse: return "refuse";
        case Fault::NoReply: return "noreply";
        case Fault::Garbage: return "garbage";
        case Fault::Checksum: return "checksum";
        case Fault::Drop: return "drop";
        case Fault::Delay: return "delay";
        case Fault::Disconnect: return "disconnect";
        case Fault::Gone: return "gone";
    }
    return "";
}

}  // namespace fptest
