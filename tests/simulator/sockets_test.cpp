#include "simulator/sockets.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using fpsim::AcceptNext;

// A listener whose connection cannot be taken for want of descriptors stays readable: taking
// the next at once would spin, so those errors rest the listeners.
TEST(SimSockets, AcceptErrorsThatLeaveTheListenerReadableRestIt) {
    const std::pair<int, AcceptNext> cases[] = {
        {EAGAIN, AcceptNext::Done},        {EWOULDBLOCK, AcceptNext::Done},
        {ECONNABORTED, AcceptNext::Retry}, {EINTR, AcceptNext::Retry},
        {EMFILE, AcceptNext::Pause},       {ENFILE, AcceptNext::Pause},
        {ENOBUFS, AcceptNext::Pause},      {ENOMEM, AcceptNext::Pause},
    };
    for (const auto& [error, next] : cases) {
        SCOPED_TRACE(error);
        EXPECT_EQ(fpsim::AfterAcceptError(error), next);
    }
}

}  // namespace
