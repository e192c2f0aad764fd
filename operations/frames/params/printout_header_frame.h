#pragma once

#include "operations/frames/base/basic_frame.h"

namespace fpservice {

namespace gfxwin {
class PrintoutHeaderWindow;
}

// "Programowanie nagłówka (urządzenia online)": the header editor of the menu window, the same
// one, as a page of the operations dialog: "^h" reads the printer's header into it, the send
// programs the header it holds ("#a").
class TPrintoutHeaderFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TPrintoutHeaderFrame(QWidget* parent = nullptr);

    gfxwin::PrintoutHeaderWindow* Editor = nullptr;

    void SetCommunicationObject(fp::ops::FrameEngine* engine) override;
    void LoadSettings(fp::IniFile& settings) override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void GetSendPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
    // Shown with its page: the printer's header is read; a failed read leaves it empty.
    void PageShown() override;

protected:
    void DryRun(const fp::ops::CollectingEngine& collector) override;
};

}  // namespace fpservice
