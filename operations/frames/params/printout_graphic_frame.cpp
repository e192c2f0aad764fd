#include "operations/frames/params/printout_graphic_frame.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "frameio/tfs115_frame_engine.h"
#include "graphics/windows/printout_graphic_window.h"

namespace fpservice {

TPrintoutGraphicFrame::TPrintoutGraphicFrame(QWidget* parent) : TSendAndReadFrame_(parent) {
    ButtonSend->setText(QStringLiteral("Wykonaj"));
    Editor = new gfxwin::PrintoutGraphicWindow(this);
    Body()->addWidget(Editor, 1);
}

void TPrintoutGraphicFrame::SetCommunicationObject(fp::ops::FrameEngine* engine) {
    TSendAndReadFrame_::SetCommunicationObject(engine);
    // The editor runs its operations on the program's engine; a dry run has none.
    auto* program = dynamic_cast<fp::ops::Tfs115FrameEngine*>(engine);
    Editor->Attach(program ? &program->Engine() : nullptr);
}

void TPrintoutGraphicFrame::Execute() {
    Engine();
    Editor->Execute();
}

void TPrintoutGraphicFrame::DryRun(const fp::ops::CollectingEngine& /*collector*/) {
    // A picture named but not loaded yet (a dry run's --set) is loaded as the editor does.
    if (Editor->Converted().Empty() && !Editor->PictureFile->text().isEmpty())
        Editor->LoadPicture(Editor->PictureFile->text());
    for (const auto& packet : Editor->PlannedPackets()) {
        if (packet.replyNeeded) {
            SendRequest(packet.body);
        } else {
            Engine().Send(packet.body, fp::opt::ChecksumAndWrap, 0);
        }
    }
}

}  // namespace fpservice
