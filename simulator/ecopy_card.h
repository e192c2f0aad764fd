#pragma once

#include <string>

#include "simulator/device_state.h"

namespace fpsim {

// The first and the last document of one kind on the memory card.
struct CardSpan {
    bool any = false;
    Date first, last;
    long firstNumber = 0, lastNumber = 0;

    void Add(const Date& date, long number) {
        if (!any) {
            first = date;
            firstNumber = number;
            any = true;
        }
        last = date;
        lastNumber = number;
    }
};

// The memory card of the electronic copy: opened with the fiscal mode, it takes every
// printout from then on. Its daily reports are the fiscal memory's.
struct ECopyCard {
    std::string opened = "2025-01-02 10:00";
    CardSpan printouts, receipts, invoices;
};

}  // namespace fpsim
