#pragma once

#include <memory>
#include <string>

#include "cli/args.h"
#include "cli/console_host.h"
#include "core/settings_store.h"
#include "engine/tfs115.h"

namespace fpcli {

// One engine on one link, opened from the command line's --port, --kind and --timeout.
struct Session {
    explicit Session(const Args& args);

    ConsoleHost host;
    fp::MemorySettings settings;
    std::unique_ptr<fp::TFS115> engine;
};

// Options every link command takes.
inline const std::set<std::string> kLinkOptions = {"port", "kind", "timeout", "charset"};

}  // namespace fpcli
