#pragma once

#include <string>
#include <string_view>

#include "core/command_builders.h"
#include "frameio/frame_engine.h"

namespace fp::ops {

// What the transaction and cash bodies take from the engine: how texts and amounts are sent,
// the ignored leading parameter and the optional till and cashier names.
class BodyContext : public fp::cmd::FieldForm {
public:
    explicit BodyContext(const FrameEngine& engine) : engine_(engine) {}

    std::string Text(std::string_view text) const override {
        return engine_.ToPrinterCharset(text);
    }
    std::string Amount(std::string_view amount) const override {
        return engine_.DocumentAmount(amount);
    }
    std::string Ignored() const { return engine_.IgnoredParameter(); }
    std::string CashName() const { return engine_.CashName(); }
    std::string CashierName() const { return engine_.CashierName(); }
    bool OptionalDataSet() const { return !CashName().empty() || !CashierName().empty(); }
    // The till and cashier names, each with its CR.
    std::string OptionalData() const {
        return Text(CashName()) + "\r" + Text(CashierName()) + "\r";
    }

private:
    const FrameEngine& engine_;
};

}  // namespace fp::ops
