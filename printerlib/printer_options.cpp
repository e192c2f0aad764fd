/*
 * Keeps printer options in the order they were added.
 */
#include "printerlib/printer_options.h"

namespace fplib {

const PrinterOption* PrinterOptions::Find(int number) const {
    // The search runs from the back, so the value added last for a number wins.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->number == number) return &*it;
    }
    return nullptr;
}

std::string PrinterOptions::Text() const {
    std::string text;
    for (const PrinterOption& option : items_) text += option.Text();
    return text;
}

}  // namespace fplib
