/*
 * Turns the editor's clip into an ordered list of printer commands and sends such lists. SendPlan
 * makes the clip's steps, CommandSteps wraps plain commands, and NotSent describes in the user's
 * words what SendPlan leaves out, using the same SentProcesses cut-off. RunSend clears the
 * printer's input, sends steps in order and reports each accepted one to the host. It stops at the
 * first refusal, silence or exception, and returns how many steps were accepted and why it
 * stopped.
 */
#include "graphics/model/advert_send.h"

#include <algorithm>
#include <exception>

#include "core/service_builders.h"

namespace fp::adv {

namespace {

// A picture's processes are sent up to the first whose show time is 0 or less.
std::size_t SentProcesses(const AdvertObject& object) {
    // The result is the index of the first process with a show time of 0 or less, or 4 when there
    // is none: show times 5, 0, 7, 3 give 1.
    const auto& processes = object.processes;
    return static_cast<std::size_t>(std::find_if(processes.begin(), processes.end(),
                                                 [](const Process& p) { return p.showTime <= 0; }) -
                                    processes.begin());
}

}  // namespace

std::vector<AdvertStep> SendPlan(const AdvertEditor& editor) {
    std::vector<AdvertStep> steps;
    // The counter runs across the whole clip: a picture in slot 1 with two sent processes and one
    // in slot 3 with one give counters 0, 1 and 2.
    int counter = 0;
    for (int n : editor.UsedSlots()) {
        const AdvertObject& object = *editor.Slot(n);
        if (object.kind != ObjectKind::Picture) continue;
        const gfx::MonoBitmap& picture = object.picture;
        // Only black pixels are encoded. Pieces are tagged with the picture number n - 1 (slot 1
        // is 0), so a refusal of a piece is reported as a picture error.
        const std::string data = cmd::GraphicData(
            picture.Width(), picture.Height(), [&](int x, int y) { return picture.IsBlack(x, y); });
        for (std::string& piece : cmd::GraphicPieces(n - 1, data))
            steps.push_back({std::move(piece), n - 1});
        const std::size_t sent = SentProcesses(object);
        for (std::size_t k = 0; k < sent; ++k) {
            // Process steps carry -1, so their refusals are not reported as picture errors.
            const Process& p = object.processes[k];
            // Positions go in display pixels, truncated before the builder's "× 1000".
            steps.push_back({cmd::AdvertParameters({.clip = editor.ClipNo(),
                                                    .isPicture = true,
                                                    .picture = n - 1,
                                                    .attrib = p.attrib,
                                                    .steps = p.stepCount,
                                                    .endY = p.endPosY / kEditorScale,
                                                    .endX = p.endPosX / kEditorScale,
                                                    .startY = p.startPosY / kEditorScale,
                                                    .startX = p.startPosX / kEditorScale,
                                                    .repeats = p.repeats,
                                                    .pauseTime = p.pauseTime,
                                                    .hideTime = p.hideTime,
                                                    .showTime = p.showTime,
                                                    .counter = counter++}),
                             -1});
        }
    }
    return steps;
}

std::vector<std::string> NotSent(const AdvertEditor& editor) {
    std::vector<std::string> lines;
    for (int n : editor.UsedSlots()) {
        const AdvertObject& object = *editor.Slot(n);
        if (object.kind == ObjectKind::Text) {
            lines.push_back("Tekst \"" + object.text +
                            "\": drukarka przyjmuje tylko obrazy, teksty zostają w edytorze.");
            continue;
        }
        const std::string picture = "Obraz nr " + std::to_string(n) + ": ";
        const auto& processes = object.processes;
        const auto stop = processes.begin() + static_cast<std::ptrdiff_t>(SentProcesses(object));
        // This is the 1-based number of the first process that is not sent, or 5 when all four are
        // sent.
        const int stopNo = static_cast<int>(stop - processes.begin()) + 1;
        // When process 1 stops the run, only this one line is written, and later processes are not
        // listed.
        if (stop == processes.begin()) {
            lines.push_back(picture + "proces 1 ma Start " + std::to_string(stop->showTime) +
                            ", więc obraz zostanie wysłany bez procesów.");
        } else if (stop != processes.end()) {
            // Only later processes with a positive show time are reported: show times 5, 0, 7, -2
            // give one line, for process 3.
            for (auto later = stop + 1; later != processes.end(); ++later)
                if (later->showTime > 0)
                    lines.push_back(picture + "proces " +
                                    std::to_string(later - processes.begin() + 1) +
                                    " nie zostanie wysłany, bo proces " + std::to_string(stopNo) +
                                    " ma Start " + std::to_string(stop->showTime) +
                                    " (wysyłane są procesy do pierwszego ze Startem 0).");
        }
        // Layers are reported only for processes that are sent.
        for (auto p = processes.begin(); p != stop; ++p)
            if (p->zOrder != 0)
                lines.push_back(picture + "warstwa procesu " +
                                std::to_string(p - processes.begin() + 1) + " (" +
                                std::to_string(p->zOrder) + ") nie jest wysyłana do drukarki.");
    }
    return lines;
}

std::vector<AdvertStep> CommandSteps(const std::vector<std::string>& commands) {
    std::vector<AdvertStep> steps;
    // Plain commands are marked -1, so no refusal is reported as a picture error.
    for (const std::string& command : commands) steps.push_back({command, -1});
    return steps;
}

SendResult RunSend(const std::vector<AdvertStep>& steps, AdvertPrinter& printer,
                   AdvertSendHost& host) {
    SendResult result;
    try {
        // Exceptions from ClearInput, Send or the host all end the run as Failed with the
        // exception's text, and `sent` keeps the count reached so far.
        printer.ClearInput();
        for (const AdvertStep& step : steps) {
            PrinterAnswer answer = printer.Send(step.command);
            if (answer.answer != Answer::Accepted) {
                result.end = answer.answer == Answer::Silent ? SendEnd::Silent : SendEnd::Refused;
                // Silence is no refusal, of a picture's piece either; a refusal names its error.
                if (answer.answer == Answer::Silent) {
                    result.message = "Drukarka nie odpowiada.";
                } else {
                    result.message = "Drukarka odrzuciła rozkaz: błąd " +
                                     std::to_string(answer.code) + " " + answer.description;
                    // For a picture's piece, kPictureRefused comes first, joined to the printer's
                    // reason by CR LF.
                    if (step.picture >= 0)
                        result.message = std::string(kPictureRefused) + "\r\n" + result.message;
                }
                return result;
            }
            ++result.sent;
            host.Sent(step, result.sent, static_cast<int>(steps.size()));
        }
    } catch (const std::exception& e) {
        result.end = SendEnd::Failed;
        result.message = e.what();
    }
    return result;
}

}  // namespace fp::adv
