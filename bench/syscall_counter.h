#pragma once

// Counts the system calls of this process and of the threads it starts after the counter:
// the kernel's syscall tracepoints through perf_event_open, without ptrace, so the counted
// program runs at its own speed. Needs tracefs and the right to open tracepoint events
// (root, or a low kernel.perf_event_paranoid); otherwise it says why.
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "core/unique_fd.h"

namespace fpbench {

class SyscallCounter {
public:
    struct Counts {
        std::uint64_t all = 0;
        std::uint64_t futex = 0;
    };

    SyscallCounter() {
        all_ = Open("raw_syscalls/sys_enter");
        if (all_.Valid()) futex_ = Open("syscalls/sys_enter_futex");
    }

    bool Available() const { return all_.Valid() && futex_.Valid(); }
    const std::string& Why() const { return why_; }

    Counts Read() const {
        Counts counts;
        if (!Available()) return counts;
        // With inherit the count includes the threads started since the counter opened.
        if (::read(all_.Get(), &counts.all, sizeof counts.all) != sizeof counts.all) return {};
        if (::read(futex_.Get(), &counts.futex, sizeof counts.futex) != sizeof counts.futex)
            return {};
        return counts;
    }

private:
    fp::UniqueFd Open(const std::string& event) {
        long id = -1;
        for (const char* root : {"/sys/kernel/tracing", "/sys/kernel/debug/tracing"}) {
            std::ifstream file(std::string(root) + "/events/" + event + "/id");
            if (file >> id) break;
        }
        if (id < 0) {
            why_ = "no tracepoint " + event + " (is tracefs mounted?)";
            return {};
        }
        perf_event_attr attr{};
        attr.type = PERF_TYPE_TRACEPOINT;
        attr.size = sizeof attr;
        attr.config = static_cast<std::uint64_t>(id);
        attr.inherit = 1;
        const long fd = ::syscall(SYS_perf_event_open, &attr, 0, -1, -1, PERF_FLAG_FD_CLOEXEC);
        if (fd < 0) {
            why_ = "perf_event_open: " + std::string(std::strerror(errno));
            return {};
        }
        return fp::UniqueFd(static_cast<int>(fd));
    }

    std::string why_;
    fp::UniqueFd all_;
    fp::UniqueFd futex_;
};

}  // namespace fpbench
