#pragma once

#include "operations/frames/base/basic_frame.h"

namespace fpservice {

namespace gfxwin {
class PrintoutGraphicWindow;
}

// "Programowanie grafiki": the graphic printouts editor of the menu window, the same one, as a
// page of the operations dialog; its button "Wykonaj" runs the chosen operation.
class TPrintoutGraphicFrame : public TSendAndReadFrame_ {
    Q_OBJECT

public:
    explicit TPrintoutGraphicFrame(QWidget* parent = nullptr);

    gfxwin::PrintoutGraphicWindow* Editor = nullptr;

    void SetCommunicationObject(fp::ops::FrameEngine* engine) override;
    void Execute() override;

protected:
    void DryRun(const fp::ops::CollectingEngine& collector) override;
};

}  // namespace fpservice
