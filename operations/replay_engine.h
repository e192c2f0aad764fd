#pragma once

#include "sequences/model/player.h"

namespace fp {
class TFS115;
}

namespace fpservice {

// The program's one engine as the sequence players see it.
class Tfs115ReplayEngine : public fp::ReplayEngine {
public:
    explicit Tfs115ReplayEngine(fp::TFS115& engine) : engine_(engine) {}

    void ClearInput() override;
    void SendStoredText(const std::string& frame) override;
    std::uint8_t QueryEnq() override;
    Status ReadFullStatus() override;
    int ErrorHandlingMode() const override;
    void SetErrorHandlingMode(int mode) override;

private:
    fp::TFS115& engine_;
};

}  // namespace fpservice
