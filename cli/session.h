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
    ~Session();

    ConsoleHost host;
    fp::MemorySettings settings;
    std::unique_ptr<fp::TFS115> engine;
};

// "tcp:HOST:PORT" taken apart; `option` names the word in the error, ports from `lowest`.
struct HostPort {
    std::string host;
    long port = 0;
};
HostPort ParseTcpWord(const std::string& word, const std::string& option, long lowest = 1);

// Options every link command takes.
inline const std::set<std::string> kLinkOptions = {"port", "kind", "timeout", "charset"};

}  // namespace fpcli
