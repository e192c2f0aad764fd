#pragma once

#include <string>
#include <vector>

#include "printerlib/receipt_params.h"

namespace fplib {

// CreateOptions: a list of printer options written or read together.
class PrinterOptions {
public:
    void Add(int number, std::string value) { items_.push_back({number, std::move(value)}); }
    void Clear() { items_.clear(); }
    std::size_t Count() const { return items_.size(); }
    const std::vector<PrinterOption>& Items() const { return items_; }
    // The value held for the option, or nullptr.
    const PrinterOption* Find(int number) const;
    std::string Text() const;

private:
    std::vector<PrinterOption> items_;
};

}  // namespace fplib
