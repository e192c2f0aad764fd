#pragma once

#include "sequences/model/player.h"

namespace fp {

class TFS115;

// The one engine as the sequence players see it, in the windows and in fpcli alike. A read
// over TCP or the hub that ended without a reply makes it silent for good.
class Tfs115ReplayEngine : public ReplayEngine {
public:
    explicit Tfs115ReplayEngine(TFS115& engine);

    void ClearInput() override;
    void SendStoredText(const std::string& frame) override;
    std::uint8_t QueryEnq() override;
    Status ReadFullStatus() override;
    int ErrorHandlingMode() const override;
    void SetErrorHandlingMode(int mode) override;
    bool Silent() const override;
    bool LastFrameAnswered() const override { return answered_; }
    void UseLink(LinkId link) override { link_ = link; }

private:
    TFS115& engine_;
    unsigned timeouts_;       // the engine's count of unanswered reads when the play began
    bool frameSent_ = false;  // a frame went out and its status has not been asked yet
    bool replyDue_ = false;   // that frame is a question known to be answered
    bool replyLost_ = false;  // such a question's reply never came: the frame was lost
    bool answered_ = false;   // the frame before the last ENQ was such a question, answered
    LinkId link_ = LinkId::Main;
};

}  // namespace fp
