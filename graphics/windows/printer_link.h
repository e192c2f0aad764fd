#pragma once

#include <QString>
#include <functional>
#include <string>

#include "frameio/tfs115_frame_engine.h"
#include "graphics/model/printing_devices.h"

class QWidget;

namespace fp {
class TFS115;
}

// The printer as the graphics windows use it: checked commands out, checked replies back.
namespace fpservice::gfxwin {

class PrinterLink {
public:
    explicit PrinterLink(fp::TFS115& engine);

    fp::TFS115& Engine() { return engine_; }
    const fp::TFS115& Engine() const { return engine_; }
    fp::ops::FrameEngine& Frames() { return frames_; }

    void Send(const std::string& body);
    // The reply as it came, frame included; nothing is checked.
    std::string AskFramed(const std::string& body);
    // The reply's body: frame and checksum checked and removed.
    std::string Ask(const std::string& body);
    // The detectors' questions: "#v", "1$v", "3$i".
    fp::gfx::DeviceAnswers Answers();

private:
    fp::TFS115& engine_;
    fp::ops::Tfs115FrameEngine frames_;
};

// Runs one user action: an error is shown in a box over `parent` and the window stays usable.
void RunGuarded(QWidget* parent, const std::function<void()>& action);

// A model text (UTF-8) for a widget.
inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace fpservice::gfxwin
