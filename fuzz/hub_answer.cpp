// The hub's answer to CONNECT, and the bytes of the channel after it, from a hub that says
// anything: Connect returns a channel or raises fp::Error, and a channel reads until the hub
// closes it.
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "core/unique_fd.h"
#include "fuzz/fuzz_support.h"
#include "links/hub_client.h"

namespace {

namespace fs = std::filesystem;

// A listening socket in a folder of the harness's own, removed at exit.
struct FakeHub {
    std::string folder;
    std::string path;
    fp::UniqueFd listener;

    FakeHub() {
        std::string pattern = (fs::temp_directory_path() / "fuzz-hub-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        path = folder + "/hub.sock";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        listener.Reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (::bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener.Get(), 4) != 0)
            std::abort();
    }
    ~FakeHub() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Takes the next caller, reads its request line, says `answer` and hangs up.
    void Serve(std::string_view answer) const {
        const fp::UniqueFd caller(::accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!caller.Valid()) return;
        for (char c = 0; c != '\n';) {
            if (::recv(caller.Get(), &c, 1, 0) != 1) return;
        }
        while (!answer.empty()) {
            const ssize_t n = ::send(caller.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            answer.remove_prefix(static_cast<std::size_t>(n));
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FakeHub hub;
    const std::string_view answer = fpfuzz::AsText(data, size);
    std::thread server([&] { hub.Serve(answer); });
    fp::SocketHubClient client(hub.path);
    fpfuzz::AllowingErrors([&] {
        std::unique_ptr<fp::HubChannel> channel =
            client.Connect(1, "PRNChannel1", true, "PRNLink1");
        fpfuzz::Expect(answer.starts_with("OK "), "a channel only after \"OK \"");
        std::size_t got = 0;
        char byte = 0;
        // The hub has hung up: the channel reads what it sent, then reports the end.
        for (;;) {
            if (channel->ReadByte(byte)) ++got;
            fpfuzz::Expect(got <= answer.size(), "no more bytes than the hub sent");
        }
    });
    server.join();
    return 0;
}
