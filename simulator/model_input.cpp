/*
 * Takes one recorded input, first passing it to the model's Keep and then acting by kind. A
 * command sets the port type and link of the device state, gets the replies from the model's
 * Answers, then raises notifications for events that changed while it ran. A binary input runs as
 * a power packet, and its answer is returned in place of replies.
 */
#include "simulator/model_input.h"

#include <chrono>

#include "simulator/model_notifications.h"
#include "simulator/power_packets.h"

namespace fpsim {

ModelOutput Apply(PrinterModel& model, const ModelInput& input) {
    model.Keep(input);
    PrinterState& state = model.State();
    ModelOutput out;
    switch (input.kind) {
        case ModelInput::Kind::Command: {
            state.device.portType = input.portType;
            state.notifications.commandLink = input.linkId;
            // The snapshot must come before Answers, since notifications are raised from what
            // differs afterwards.
            const EventSnapshot before = TakeEventSnapshot(state);
            out.replies = model.Answers(input.payload, input.intact, input.refusal);
            RaiseNotifications(state, before, std::chrono::steady_clock::now());
            break;
        }
        case ModelInput::Kind::Beep: model.Beep(); break;
        case ModelInput::Kind::Xml: model.ApplyXml(input.payload); break;
        case ModelInput::Kind::Binary:
            out.binary = RunPowerPacket(state.device.power, input.payload, input.intact);
            if (state.device.power.off) NotePowerOff(state);
            break;
    }
    return out;
}

}  // namespace fpsim
