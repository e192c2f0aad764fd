#pragma once

#include <string>
#include <vector>

namespace fp {

struct DetectedPort {
    std::string name;  // "COM1" for ttyS0; empty for USB and ACM devices, numbered by the caller
    std::string path;
};

// Serial devices present on the machine: real ttyS ports first, then USB and ACM devices in
// kernel-name order, each under its /dev/serial/by-id link when it has one.
std::vector<DetectedPort> DetectSerialPorts(const std::string& devDir,
                                            const std::string& sysTtyDir);

}  // namespace fp
