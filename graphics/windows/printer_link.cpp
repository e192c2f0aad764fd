/*
 * Pairs the engine with a frame engine over it so graphics windows send commands wrapped with a
 * checksum; Ask checks the reply and strips frame and checksum, while AskFramed returns it
 * untouched. Answers bundles three queries for printer type detection, run only when the detector
 * calls them. RunGuarded runs one user action and reports its error, leaving communication errors
 * to the engine.
 */
#include "graphics/windows/printer_link.h"

#include "core/framing.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"
#include "frameio/frame_io.h"
#include "frameio/packet_checks.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice::gfxwin {

namespace {

// Returns the text after the first occurrence of code, or an empty string when code is absent;
// e.g. "x$Iabc" with "$I" gives "abc".
std::string After(const std::string& reply, const std::string& code) {
    const std::size_t at = reply.find(code);
    return at == std::string::npos ? std::string() : reply.substr(at + code.size());
}

}  // namespace

PrinterLink::PrinterLink(fp::TFS115& engine) : engine_(engine), frames_(engine) {}

void PrinterLink::Send(const std::string& body) {
    frames_.Send(body, fp::opt::ChecksumAndWrap, 0);
}

std::string PrinterLink::AskFramed(const std::string& body) {
    frames_.SendForReply(body, fp::opt::ChecksumAndWrap, 0);
    return fp::ops::ReadPacket(frames_, {});
}

std::string PrinterLink::Ask(const std::string& body) {
    const std::string reply = AskFramed(body);
    fp::ops::CheckReply(reply);
    return fp::ops::StripChecksum(fp::ops::Unframe(reply));
}

fp::gfx::DeviceAnswers PrinterLink::Answers() {
    return {
        [this] { return engine_.ReadVersion(true); },
        [this] { return engine_.ReadVersion(false); },
        [this] { return After(Ask("3$i"), "$I"); },
    };
}

void RunGuarded(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
    } catch (const fp::ECommError&) {
        // The engine has shown its own box.
    } catch (const std::exception& e) {
        // Any other standard exception is shown with its message converted from engine text;
        // exceptions not derived from std::exception pass through.
        ShowActionError(parent, FromEngine(e.what()));
    }
}

}  // namespace fpservice::gfxwin
