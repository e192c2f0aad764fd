#pragma once

// The program's engine on fpsim over a pty paced at a real line rate, for the measured runs.
#include <cstdio>
#include <string>

#include "core/settings_store.h"
#include "engine/engine_host.h"
#include "engine/tfs115.h"
#include "links/port_registry.h"
#include "tests/support/sim_process.h"

namespace fpbench {

class QuietHost : public fp::EngineHost {
public:
    void ShowMessage(fp::MessageKind, const std::string& text, const std::string&) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

// No port of the saved settings opens before the bench's own.
inline fp::MemorySettings NoSavedPorts() {
    fp::MemorySettings settings;
    settings.WriteString("CurrPort", "BRAK");
    settings.WriteString("CurrPC2Port", "BRAK");
    return settings;
}

struct SimEngine {
    explicit SimEngine(long baud)
        : sim({"--no-tcp", "--baud", std::to_string(baud)}),
          registry(sim.Dir() + "/config", sim.Dir() + "/run"),
          settings(NoSavedPorts()),
          engine(host, settings, &registry) {
        registry.SetOverride("COM7", sim.PtyPath());
        engine.SelectPort("COM7", fp::LinkId::Main);
    }

    fptest::SimProcess sim;
    fp::PortRegistry registry;
    QuietHost host;
    fp::MemorySettings settings;
    fp::TFS115 engine;
};

}  // namespace fpbench
