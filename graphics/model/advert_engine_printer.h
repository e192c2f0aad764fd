#pragma once

#include "engine/tfs115.h"
#include "graphics/model/advert_send.h"

namespace fp::adv {

// The program's engine as an advert run's printer.
class EngineAdvertPrinter : public AdvertPrinter {
public:
    explicit EngineAdvertPrinter(TFS115& engine) : engine_(engine) {}
    void ClearInput() override;
    PrinterAnswer Send(const std::string& command) override;

private:
    TFS115& engine_;
};

// The steps sent with no lines shown, as the windows send them: a run that ends early throws
// fp::Error with its message.
void SendOrThrow(TFS115& engine, const std::vector<AdvertStep>& steps);

}  // namespace fp::adv
