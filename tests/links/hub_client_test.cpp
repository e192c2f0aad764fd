#include "links/hub_client.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

// A hub socket in a shared folder may have been put there by another user: the client does
// not talk to it, so nothing it sends reaches that user.
TEST(HubClient, TalksOnlyToAHubOfItsOwnUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's hub needs root to make";
    fptest::TempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    const std::string path = dir / "hub.sock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t stranger = ::fork();
    if (stranger == 0) {
        // Another user's hub that welcomes anyone.
        ::close(ready[0]);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setuid(65534) != 0 ||
            ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::chmod(path.c_str(), 0666) != 0 || ::listen(listener, 1) != 0)
            _exit(1);
        if (::write(ready[1], "r", 1) != 1) _exit(1);
        // The client may have hung up already: its answer is not waited for.
        const int caller = ::accept(listener, nullptr, nullptr);
        if (caller < 0) _exit(1);
        ::send(caller, "OK 1\n", 5, MSG_NOSIGNAL);
        _exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the stranger's hub did not start";
    ::close(ready[0]);

    fp::SocketHubClient client(path);
    try {
        client.Connect(1, "PRNChannel1", true, "PRNLink1");
        ADD_FAILURE() << "connected to another user's hub";
    } catch (const fp::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Gniazdo huba " + path + " należy do innego użytkownika");
    }
    int status = 0;
    ::waitpid(stranger, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
