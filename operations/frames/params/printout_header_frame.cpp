/*
 * Wires the header editor window into a send-or-read frame: a read adds the header read request to
 * the base packets and hands each reply to the editor, and a send adds the editor's header packet.
 * The editor gets the character set through a callback that probes the current engine on every
 * call.
 */
#include "operations/frames/params/printout_header_frame.h"

#include <QBoxLayout>

#include "core/charset.h"
#include "frameio/tfs115_frame_engine.h"
#include "graphics/model/header_packet.h"
#include "graphics/windows/printout_header_window.h"

namespace fpservice {

namespace {

// The engine converts texts but does not name its character set; "ą" tells them apart.
fp::PrinterCharset CharsetOf(const fp::ops::FrameEngine& engine) {
    const std::string probe = "\xB9";
    const std::string converted = engine.ToPrinterCharset(probe);
    // Candidates are tried in this order and the first whose conversion of the probe equals the
    // engine's wins; when none matches, Mazovia is returned.
    for (const fp::PrinterCharset set :
         {fp::PrinterCharset::Windows, fp::PrinterCharset::IbmLatin2, fp::PrinterCharset::IsoLatin2,
          fp::PrinterCharset::Mazovia})
        if (fp::ToPrinterCharset(probe, set) == converted) return set;
    return fp::PrinterCharset::Mazovia;
}

}  // namespace

TPrintoutHeaderFrame::TPrintoutHeaderFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    // The lambda calls Engine() only when the editor asks, so it follows whatever engine
    // SetCommunicationObject set later.
    Editor = new gfxwin::PrintoutHeaderWindow([this] { return CharsetOf(Engine()); }, this);
    Body()->addWidget(Editor, 1);
}

void TPrintoutHeaderFrame::SetCommunicationObject(fp::ops::FrameEngine* engine) {
    TSendOrReadFrame::SetCommunicationObject(engine);
    // The detector asks the program's engine itself; a dry run has none.
    auto* program = dynamic_cast<fp::ops::Tfs115FrameEngine*>(engine);
    Editor->Attach(program ? &program->Engine() : nullptr);
}

void TPrintoutHeaderFrame::LoadSettings(fp::IniFile& settings) {
    Editor->SetWizardSettings(settings);
}

void TPrintoutHeaderFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, std::string(fp::gfx::kReadHeaderRequest));
}

void TPrintoutHeaderFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    fp::ops::AddPacket(packets, Editor->HeaderPacket());
}

void TPrintoutHeaderFrame::ProcessReply(const std::string& reply) {
    TSendOrReadFrame::ProcessReply(reply);
    Editor->LoadReply(reply);
}

void TPrintoutHeaderFrame::PageShown() {
    try {
        // Only std::exception is caught, and the failure is swallowed, so showing the page does
        // not raise it.
        Execute();
    } catch (const std::exception&) {
        Editor->ClearHeader();
    }
}

void TPrintoutHeaderFrame::DryRun(const fp::ops::CollectingEngine& collector) {
    // An empty header is nothing to program: the page's first action is the read.
    if (Editor->Header().LastUsedLine() == 0) return TSendAndReadFrame::DryRun(collector);
    TSendOrReadFrame::DryRun(collector);
}

}  // namespace fpservice
