#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/money.h"
#include "simulator/device_state.h"

namespace fpsim {

// A concession of the ticket printer; name as received.
struct Concession {
    long group = 0;
    fp::Money percent = 0;
    std::string name;
    fp::Money grantedToday = 0;  // since the last daily charge report
    long countToday = 0;
    fp::Money grantedEver = 0;
};

// What one daily charge report closed: the concessions granted that day.
struct TicketDayReport {
    struct Granted {
        long index = 0;
        fp::Money value = 0;
        long count = 0;
    };
    long number = 0;
    Date date;
    std::string when;  // "YYYY-MM-DD HH:NN"
    std::vector<Granted> granted;
};

struct TicketState {
    std::map<long, Concession> concessions;
    std::map<long, std::string> groups;
    std::vector<TicketDayReport> reports;
    // The reports "116#s" walks through, set by "114#s" or "115#s"; positions in `reports`.
    std::vector<std::size_t> range;
    std::size_t rangeNext = 0;
};

}  // namespace fpsim
