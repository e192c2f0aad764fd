/*
 * Tests the serial device class against a pseudo-terminal pair, where the test plays the printer
 * on the master side. The fixture builds a port registry in a temporary directory with device
 * scanning off and COM7 mapped to the pty, so only names given an override resolve. Each test
 * opens the device, drives Write and Read, and checks LastResult, LastErrorCode and how often
 * OnError fired. The hooks pump and cancelRequested are injected to act inside the device's waits
 * and to stand in for the Esc key. The last tests call the free functions that build termios
 * settings and set the adapter's latency timer directly.
 */
#include "links/comm_device.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "links/port_registry.h"
#include "links/serial_line.h"
#include "tests/links/pty_pair.h"
#include "tests/support/temp_dir.h"

using namespace std::string_literals;
using fp::CommResult;
using fp::TMPXCommDevice;

using fptest::ReadText;
using fptest::TempDir;
using fptest::WriteText;

namespace {

// The device on COM7, the test on the pty master as the printer.
class CommDeviceTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so dir and pty exist before registry is built from
    // dir's paths; moving registry above them would hand it an unbuilt directory.
    CommDeviceTest() : registry(dir / "config", dir / "run") {
        registry.SetDeviceScan(false);
        registry.SetOverride("COM7", pty.Path());
        // The device is made here so that the OnError counter is wired before any test runs; tests
        // that reset errors to 0 count one transfer at a time.
        device = MakeDevice();
        device->OnError = [this] { ++errors; };
    }

    std::unique_ptr<TMPXCommDevice> MakeDevice() {
        auto d = std::make_unique<TMPXCommDevice>(&registry);
        // A short retry delay keeps a port held by another from slowing the test, since a held
        // port is tried again before the open fails.
        d->OpenRetryDelayMs = 10;
        return d;
    }

    // An ASSERT inside a void helper returns only from the helper, so the calling test keeps
    // running after a failed open.
    void Open() {
        ASSERT_TRUE(device->SetPortName("COM7"));
        device->SetActive(true);
        ASSERT_TRUE(device->Active());
    }

    // Without this, a read has no time limit and ends only on its count, its terminator, a cancel
    // or an error.
    void UseReadTimeout(std::uint32_t ms) {
        device->UseRdTimeouts = true;
        device->RdTimeout = ms;
    }

    // Waits (briefly) until the kernel has passed the master's bytes on to the device.
    void WaitForInput(std::size_t count) {
        // Waits at most 100 × 5 ms = 500 ms and gives up silently; the caller's EXPECT then
        // reports a shortfall.
        for (int i = 0; i < 100 && device->InputCount() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    TempDir dir;
    PtyPair pty;
    fp::PortRegistry registry;
    std::unique_ptr<TMPXCommDevice> device;
    int errors = 0;
};

TEST_F(CommDeviceTest, WriteAndReadRoundTrip) {
    std::vector<std::string> status;
    // The status lines show the write's label taken from AutoWrInfo with " (Esc-STOP)" appended,
    // the read's own fixed label, and "OK" after each transfer.
    device->OnStatusText = [&](const std::string& s) { status.push_back(s); };
    device->AutoWrInfo = "Wysyłanie...";
    Open();
    EXPECT_EQ(device->DevicePath(), pty.Path());

    // The request is 7 bytes: ESC, 'P', '0', '#', 's', ESC, '\'.
    ASSERT_TRUE(device->Write("\x1bP0#s\x1b\\"));
    EXPECT_EQ(pty.Receive(7), "\x1bP0#s\x1b\\");
    pty.Send("\x1bP1#X\x1b\\");
    std::string reply;
    // 256 is only an upper bound; the read ends on the two-byte ESC-backslash terminator.
    ASSERT_TRUE(device->Read(reply, 256, "\x1b\\"));
    EXPECT_EQ(reply, "\x1bP1#X\x1b\\");
    EXPECT_EQ(device->LastResult(), CommResult::None);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(status, (std::vector<std::string>{"Wysyłanie... (Esc-STOP)", "OK",
                                                "Receiving...  (Esc-STOP)", "OK"}));
}

TEST_F(CommDeviceTest, ReadStopsWhereItShould) {
    struct {
        std::string incoming;
        std::size_t count;
        std::string terminator;
        std::string expected;
        std::string rest;  // must still be there for the next read
    } cases[] = {
        {"AB\x1b\\CD\x1b\\", 100, "\x1b\\", "AB\x1b\\", "CD\x1b\\"},
        {"X\r\nY", 10, "\r\n", "X\r\n", "Y"},
        {"ABCDE\r", 3, "\r", "ABC", "DE\r"},
        {"12345", 3, "", "123", "45"},
        {"\x06", 1, "", "\x06", ""},
    };
    Open();
    UseReadTimeout(500);
    // Cases, in order: a stop at the first terminator leaves the second reply queued; "ABCDE\r"
    // with count 3 stops at the count before any terminator, leaving "DE\r"; an empty terminator
    // reads exactly count bytes; a single byte with nothing after skips the rest check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.incoming);
        pty.Send(c.incoming);
        std::string got;
        ASSERT_TRUE(device->Read(got, c.count, c.terminator));
        EXPECT_EQ(got, c.expected);
        // Bytes past the stopping point must stay in the device's input rather than be swallowed;
        // WaitForInput lets the kernel pass the master's bytes on before they are counted.
        if (!c.rest.empty()) {
            WaitForInput(c.rest.size());
            EXPECT_EQ(device->InputCount(), c.rest.size());
            std::string next;
            ASSERT_TRUE(device->Read(next, c.rest.size(), ""));
            EXPECT_EQ(next, c.rest);
        }
        // Each case must leave the input empty so that the next one starts clean.
        EXPECT_EQ(device->InputCount(), 0u);
    }
}

TEST_F(CommDeviceTest, ReplyArrivingInPiecesIsAssembled) {
    Open();
    UseReadTimeout(2000);
    std::thread printer([&] {
        // The terminator is split across the last two sends, so the match has to span separate
        // reads.
        for (const char* piece : {"\x1bP1", "#X", "\x1b", "\\"}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            pty.Send(piece);
        }
    });
    std::string got;
    const bool ok = device->Read(got, 256, "\x1b\\");
    printer.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(got, "\x1bP1#X\x1b\\");
}

TEST_F(CommDeviceTest, ReplyThatNeverEndsTimesOutKeepingWhatCame) {
    struct {
        std::uint32_t total, perByte;
    } cases[] = {{200, 0}, {0, 20}};
    int pumps = 0;
    device->hooks.pump = [&] { ++pumps; };
    Open();
    for (const auto& c : cases) {
        errors = 0;
        device->UseRdTimeouts = true;
        device->RdTimeout = c.total;
        device->RdByteTimeout = c.perByte;
        pty.Send("par");
        std::string got;
        // A timed-out read returns false yet keeps the partial "par" in the output, sets errno
        // code -1 and fires OnError once per case.
        EXPECT_FALSE(device->Read(got, 10, "\r"));
        EXPECT_EQ(device->LastResult(), CommResult::Timeout);
        EXPECT_EQ(device->LastErrorCode(), -1);
        EXPECT_EQ(got, "par");
        EXPECT_EQ(errors, 1);
    }
    // The pump hook runs while a read waits, so a timed-out read must have called it.
    EXPECT_GT(pumps, 0);
}

TEST_F(CommDeviceTest, WriteThatCannotLeaveEndsByTimeOutOrEsc) {
    struct {
        const char* what;
        bool esc;
        CommResult result;
    } cases[] = {{"time-out", false, CommResult::Timeout}, {"Esc", true, CommResult::UserBreak}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors = 0;
        // In the Esc case write time-outs are off, so only the cancel hook, true from its third
        // poll, can end the stalled write; no OnUserBreak is set, and the write ends as UserBreak.
        device->UseWrTimeouts = !c.esc;
        device->WrTimeout = 200;
        int polls = 0;
        device->hooks.cancelRequested = [&] { return c.esc && ++polls > 2; };
        // Nobody reads the master: the pty fills up and the write stalls.
        EXPECT_FALSE(device->Write(std::string(1 << 20, 'x')));
        EXPECT_EQ(device->LastResult(), c.result);
        EXPECT_EQ(errors, 1);
        device->hooks.cancelRequested = nullptr;
        // Drains what the pty had taken from the device so that the next case starts with an empty
        // buffer.
        pty.Receive(1 << 20, 50);  // what the driver had taken
    }
}

TEST_F(CommDeviceTest, WriteLargerThanTheDriverTakesArrivesWhole) {
    Open();
    UseReadTimeout(5000);
    device->UseWrTimeouts = true;
    device->WrTimeout = 5000;
    std::string data;
    for (int i = 0; i < 300000; ++i) data += static_cast<char>('a' + i % 26);
    std::string got;
    // The receiver runs before and during Write so the pty buffer keeps emptying and the
    // 300000-byte write can make progress.
    std::thread printer([&] { got = pty.Receive(data.size(), 2000); });
    EXPECT_TRUE(device->Write(data));
    printer.join();
    EXPECT_EQ(got.size(), data.size());
    // Compared with EXPECT_TRUE so that a mismatch does not print two 300000-byte strings.
    EXPECT_TRUE(got == data);
    EXPECT_EQ(errors, 0);
}

TEST_F(CommDeviceTest, CancelKeyAsksAndBreaks) {
    int polls = 0, asked = 0;
    device->hooks.cancelRequested = [&] { return ++polls > 2; };
    // OnUserBreak gets cancel already set to true; leaving it true ends the transfer as a user
    // break.
    device->OnUserBreak = [&](bool& cancel) {
        ++asked;
        EXPECT_TRUE(cancel);
    };
    Open();  // no time-out: only the key ends this read
    std::string got;
    EXPECT_FALSE(device->Read(got, 10, "\r"));
    EXPECT_EQ(device->LastResult(), CommResult::UserBreak);
    EXPECT_EQ(device->LastErrorCode(), -1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(errors, 1);

    device->hooks.cancelRequested = nullptr;
    // After a break the device still reads normally once the key is released.
    pty.Send("ok\r");
    ASSERT_TRUE(device->Read(got, 10, "\r"));
    EXPECT_EQ(got, "ok\r");
}

TEST_F(CommDeviceTest, DeclinedBreakLetsTheTransferFinish) {
    int asked = 0;
    // The key reads as pressed on every poll; the handler sends the rest of the reply and declines
    // the break, so the read finishes with it.
    device->hooks.cancelRequested = [] { return true; };  // key held all the time
    device->OnUserBreak = [&](bool& cancel) {
        ++asked;
        pty.Send("done\r");
        cancel = false;
    };
    Open();
    UseReadTimeout(2000);
    std::string got;
    EXPECT_TRUE(device->Read(got, 10, "\r"));
    EXPECT_EQ(got, "done\r");
    EXPECT_EQ(asked, 1);  // a held key is not asked about twice
}

TEST_F(CommDeviceTest, NextPressAsksAgain) {
    const std::vector<bool> keys = {true, true, false, false, true};
    std::size_t poll = 0;
    // Polls read true, true, false, false, then true forever: the first press is asked about and
    // declined, the release re-arms the check, and the second press is asked about and accepted,
    // giving two questions.
    device->hooks.cancelRequested = [&] { return keys[std::min(poll++, keys.size() - 1)]; };
    std::vector<bool> answers = {false, true};
    std::size_t asked = 0;
    device->OnUserBreak = [&](bool& cancel) { cancel = answers[asked++]; };
    Open();
    std::string got;
    EXPECT_FALSE(device->Read(got, 10, "\r"));
    EXPECT_EQ(device->LastResult(), CommResult::UserBreak);
    EXPECT_EQ(asked, 2u);
}

TEST_F(CommDeviceTest, BreakHandlerThatThrowsStopsTheTransfer) {
    device->hooks.cancelRequested = [] { return true; };
    // The exception from the handler leaves Read unchanged and reaches the caller, while
    // LastResult still records the user break.
    device->OnUserBreak = [&](bool&) {
        device->Purge();  // the engine clears the input before it raises
        throw fp::Error("Komunikacja została przerwana przez użytkownika.");
    };
    Open();
    std::string got;
    EXPECT_THROW(device->Read(got, 10, "\r"), fp::Error);
    EXPECT_EQ(device->LastResult(), CommResult::UserBreak);

    device->hooks.cancelRequested = nullptr;
    // Purge sends one XON byte, read off here so it does not mix with later checks.
    pty.Receive(1, 50);  // the XON of the purge
    pty.Send("next\r");
    UseReadTimeout(1000);
    ASSERT_TRUE(device->Read(got, 10, "\r"));
    EXPECT_EQ(got, "next\r");
}

TEST_F(CommDeviceTest, ErrorHandlerMayReopenThePort) {
    Open();
    UseReadTimeout(50);
    // The handler closes and reopens the port from inside the failed read; the device must come
    // out active and able to read.
    device->OnError = [&] {
        ++errors;
        device->SetActive(false);
        device->SetActive(true);
    };
    std::string got;
    EXPECT_FALSE(device->Read(got, 10, "\r"));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(device->Active());
    pty.Send("again\r");
    UseReadTimeout(1000);
    ASSERT_TRUE(device->Read(got, 10, "\r"));
    EXPECT_EQ(got, "again\r");
}

TEST_F(CommDeviceTest, OpenRefusals) {
    struct {
        const char* name;
        bool heldByAnother;
    } cases[] = {{"COM7", true}, {"COM8", false}};  // COM8 leads nowhere
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TMPXCommDevice> holder;
        if (c.heldByAnother) {
            holder = MakeDevice();
            holder->SetPortName(c.name);
            holder->SetActive(true);
            ASSERT_TRUE(holder->Active());
        }
        device->SetPortName(c.name);
        // With no OnOpenError set, a failed open throws an fp::Error naming the port.
        try {
            device->SetActive(true);
            ADD_FAILURE() << "opened";
        } catch (const fp::Error& e) {
            EXPECT_EQ(e.what(), "Can't open "s + c.name + " port!");
        }
        EXPECT_FALSE(device->Active());

        int openErrors = 0;
        // With OnOpenError set, a failed open calls the handler once instead of throwing and
        // leaves the device inactive.
        device->OnOpenError = [&] { ++openErrors; };
        EXPECT_NO_THROW(device->SetActive(true));
        EXPECT_EQ(openErrors, 1);
        EXPECT_FALSE(device->Active());
        device->OnOpenError = nullptr;
    }
}

// Closing must release the hold on COM7, or the second device would be refused.
TEST_F(CommDeviceTest, ClosingReleasesThePort) {
    Open();
    device->SetActive(false);
    auto other = MakeDevice();
    other->SetPortName("COM7");
    EXPECT_NO_THROW(other->SetActive(true));
    EXPECT_TRUE(other->Active());
}

TEST_F(CommDeviceTest, RenamingAnOpenPortReopensIt) {
    PtyPair second;
    registry.SetOverride("COM9", second.Path());
    Open();
    int setupErrors = 0;
    device->OnSetupError = [&] { ++setupErrors; };

    // An unknown name is rejected: SetPortName returns false, OnSetupError fires once and the old
    // name stays.
    EXPECT_FALSE(device->SetPortName("COMX"));
    EXPECT_EQ(setupErrors, 1);
    EXPECT_EQ(device->PortName(), "COM7");

    // The name is normalised ("com9 " becomes "COM9") and, since the port is open, the device
    // reopens on COM9's path.
    EXPECT_TRUE(device->SetPortName("com9 "));
    EXPECT_EQ(device->PortName(), "COM9");
    EXPECT_TRUE(device->Active());
    EXPECT_EQ(device->DevicePath(), second.Path());
    ASSERT_TRUE(device->Write("hi"));
    EXPECT_EQ(second.Receive(2), "hi");

    auto other = MakeDevice();  // COM7 is free again
    other->SetPortName("COM7");
    EXPECT_NO_THROW(other->SetActive(true));
}

// Closing the pty master makes I/O on the device side fail with EIO, which the device reports as a
// System result carrying that code.
TEST_F(CommDeviceTest, VanishedDeviceIsASystemError) {
    struct {
        const char* what;
        bool write;
    } cases[] = {{"read", false}, {"write", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PtyPair printer;
        registry.SetOverride("COM5", printer.Path());
        device->SetPortName("COM5");
        device->SetActive(true);
        ASSERT_TRUE(device->Active());
        UseReadTimeout(2000);
        errors = 0;
        bool ok = true;
        if (c.write) {
            printer.CloseMaster();
            ok = device->Write("x");
        } else {
            // The adapter is pulled while the read waits.
            device->hooks.pump = [&] { printer.CloseMaster(); };
            std::string got;
            ok = device->Read(got, 10, "\r");
            device->hooks.pump = nullptr;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(device->LastResult(), CommResult::System);
        EXPECT_EQ(device->LastErrorCode(), EIO);
        EXPECT_EQ(errors, 1);
        // Closed before the loop's PtyPair is destroyed, so the next case opens on its own fresh
        // pair.
        device->SetActive(false);
    }
}

// The device is never opened here: a Write fails with System and EBADF, ClearLastResult resets the
// result to None, and a Read then fails the same way.
TEST_F(CommDeviceTest, ClosedPortRefusesTransfers) {
    std::string got = "kept";
    EXPECT_FALSE(device->Write("x"));
    EXPECT_EQ(device->LastResult(), CommResult::System);
    EXPECT_EQ(device->LastErrorCode(), EBADF);
    device->ClearLastResult();
    EXPECT_EQ(device->LastResult(), CommResult::None);
    EXPECT_FALSE(device->Read(got, 1, ""));
    EXPECT_EQ(device->LastResult(), CommResult::System);
    EXPECT_EQ(device->InputCount(), 0u);
    EXPECT_EQ(errors, 0);  // a refusal is not a failed transfer
}

// A Read started from inside another Read's pump is refused with a System result while the outer
// read carries on; the once flag keeps the inner read from being retried on every pump call.
TEST_F(CommDeviceTest, TransferStartedFromItsOwnWaitIsRefusedAndSaysSo) {
    Open();
    UseReadTimeout(5000);
    bool inner = true;
    CommResult innerResult = CommResult::None;
    bool once = false;
    device->hooks.pump = [&] {
        if (std::exchange(once, true)) return;
        std::string other;
        inner = device->Read(other, 1, "");
        innerResult = device->LastResult();
        // The byte the outer read is waiting for is sent only after the inner refusal, so the
        // outer read can succeed.
        pty.Send("A");
    };
    std::string got;
    EXPECT_TRUE(device->Read(got, 1, ""));
    EXPECT_EQ(got, "A");
    EXPECT_FALSE(inner);
    EXPECT_EQ(innerResult, CommResult::System);
    EXPECT_EQ(device->LastResult(), CommResult::None);
}

// A window closed or a purge asked for while a read waits (from the wait's own pump) ends
// the read at once, and the device stays usable.
TEST_F(CommDeviceTest, ClosingOrPurgingFromItsOwnWaitEndsTheRead) {
    // Closing leaves the device inactive and purging leaves it active; either way the read ends as
    // a user break, and the port opens again for the next read.
    struct {
        const char* what;
        bool close;
    } cases[] = {{"close", true}, {"purge", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        errors = 0;
        UseReadTimeout(5000);
        pty.Send("part");
        device->hooks.pump = [&] {
            if (c.close) {
                device->SetActive(false);
            } else {
                device->Purge();
            }
        };
        std::string got;
        EXPECT_FALSE(device->Read(got, 10, "\r"));
        EXPECT_EQ(device->LastResult(), CommResult::UserBreak);
        EXPECT_EQ(device->Active(), !c.close);
        device->hooks.pump = nullptr;
        device->SetActive(true);
        // A 50 ms bounded receive drains the purge's XON; in the close case it may simply find
        // nothing.
        pty.Receive(16, 50);  // the XON of a purge
        pty.Send("next\r");
        ASSERT_TRUE(device->Read(got, 10, "\r"));
        EXPECT_EQ(got, "next\r");
    }
}

// Only a port held by another may be free a moment later: it is tried again, with the window
// kept painted meanwhile; a missing device fails at once.
TEST_F(CommDeviceTest, OnlyAHeldPortIsTriedAgain) {
    // COM9 points at a path that does not exist, so opening it fails without a wait.
    registry.SetOverride("COM9", dir / "missing");
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "missing");
        std::unique_ptr<TMPXCommDevice> holder;
        if (held) {
            holder = MakeDevice();
            holder->SetPortName("COM7");
            holder->SetActive(true);
            ASSERT_TRUE(holder->Active());
        }
        int pumps = 0;
        device->hooks.pump = [&] { ++pumps; };
        // SetPortName accepts both names; the failure only comes at open time.
        ASSERT_TRUE(device->SetPortName(held ? "COM7" : "COM9"));
        EXPECT_THROW(device->SetActive(true), fp::Error);
        // The pump runs only while a held port is retried; a missing device throws before any
        // wait.
        EXPECT_EQ(pumps > 0, held);
    }
}

TEST_F(CommDeviceTest, ParallelPortOnlyWrites) {
    registry.SetOverride("LPT1", pty.Path());
    // The lowercase LPT name maps to port type 2.
    ASSERT_TRUE(device->SetPortName("lpt1"));
    EXPECT_EQ(device->PortType(), 2);
    device->SetActive(true);
    ASSERT_TRUE(device->Active());
    ASSERT_TRUE(device->Write("PRN"));
    EXPECT_EQ(pty.Receive(3), "PRN");
    pty.Send("ignored\r");
    std::string got;
    UseReadTimeout(2000);
    // Reading a parallel port fails quietly: false, yet with no result code and no OnError.
    EXPECT_FALSE(device->Read(got, 10, "\r"));
    EXPECT_EQ(device->LastResult(), CommResult::None);
    EXPECT_EQ(errors, 0);
}

TEST_F(CommDeviceTest, PurgeDropsInputAndSendsXon) {
    Open();
    pty.Send("junk");
    WaitForInput(4);
    std::string got;
    // Reading one byte leaves the other three in the device's own buffer, so Purge must clear both
    // that buffer and the kernel's input.
    ASSERT_TRUE(device->Read(got, 1, ""));  // leave some in the device's own buffer
    device->Purge();
    EXPECT_EQ(device->InputCount(), 0u);
    EXPECT_EQ(pty.Receive(1), "\x11");

    pty.Send("new\r");
    UseReadTimeout(1000);
    ASSERT_TRUE(device->Read(got, 10, "\r"));
    EXPECT_EQ(got, "new\r");
}

TEST_F(CommDeviceTest, LineSettingsReachTheDriver) {
    int setupErrors = 0;
    device->OnSetupError = [&] { ++setupErrors; };
    Open();
    auto line = [&] {
        termios tio{};
        tcgetattr(pty.SlaveFd(), &tio);
        return tio;
    };
    // After Open the line is raw, with software flow control both ways, no CR-to-NL translation,
    // and start and stop characters 0x11 and 0x13.
    termios tio = line();
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL), IXON | IXOFF);
    EXPECT_EQ(tio.c_cc[VSTART], 0x11);
    EXPECT_EQ(tio.c_cc[VSTOP], 0x13);

    device->SetStopBits(fp::TMPXCommStopBits::csb2);
    // Each setter reaches the open line at once: OutX without InX gives IXON alone, RtsHandshake
    // gives CRTSCTS.
    device->SetDCBFlags(fp::dcb::Binary | fp::dcb::OutX | fp::dcb::RtsHandshake);
    device->SetXonChar('\x01');
    tio = line();
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    EXPECT_TRUE(tio.c_cflag & CRTSCTS);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), IXON);
    EXPECT_EQ(tio.c_cc[VSTART], 0x01);

    // Rates termios has no constant for go through termios2.
    for (auto rate : {fp::TMPXCommBaudRate::cbr256000, fp::TMPXCommBaudRate::cbr14400,
                      fp::TMPXCommBaudRate::cbr115200}) {
        // 256000 and 14400 have no termios constant; the getter must still return each rate that
        // was set, and the last, 115200, is read back from the driver.
        device->SetBaudRate(rate);
        EXPECT_EQ(device->BaudRate(), rate);
    }
    EXPECT_EQ(cfgetospeed(&(tio = line())), B115200);

    // A pty has no 7-bit mode; it must still carry bytes.
    device->SetDataBits(7);
    device->SetParity(fp::TMPXCommParity::cprEven);
    EXPECT_EQ(setupErrors, 0);
    EXPECT_EQ(device->LastResult(), CommResult::None);
    pty.Send("7bit\r");
    std::string got;
    UseReadTimeout(1000);
    ASSERT_TRUE(device->Read(got, 10, "\r"));
    EXPECT_EQ(got, "7bit\r");

    // Nine data bits are refused: one setup error and a System result with EINVAL.
    device->SetDataBits(9);
    EXPECT_EQ(setupErrors, 1);
    EXPECT_EQ(device->LastResult(), CommResult::System);
    EXPECT_EQ(device->LastErrorCode(), EINVAL);
}

TEST(LineSettings, TermiosFromTheControlBlock) {
    using P = fp::TMPXCommParity;
    using S = fp::TMPXCommStopBits;
    struct {
        P parity;
        std::uint8_t dataBits;
        S stopBits;
        std::uint32_t flags;
        tcflag_t cflagSet, cflagClear, iflagSet, iflagClear;
    } cases[] = {
        {P::cprNone, 8, S::csb1, fp::dcb::Binary, CS8 | CLOCAL | CREAD, PARENB | CSTOPB | CRTSCTS,
         0, IXON | IXOFF | INPCK | ICRNL},
        {P::cprOdd, 7, S::csb2, fp::dcb::OutX | fp::dcb::InX | fp::dcb::Parity,
         CS7 | PARENB | PARODD | CSTOPB, CMSPAR, IXON | IXOFF | INPCK, IXANY},
        {P::cprEven, 6, S::csb1_5, fp::dcb::InX, CS6 | PARENB | CSTOPB, PARODD | CMSPAR, IXOFF,
         IXON},
        {P::cprMark, 5, S::csb1, fp::dcb::OutxCtsFlow, CS5 | PARENB | PARODD | CMSPAR | CRTSCTS,
         CSTOPB, 0, IXON | IXOFF},
        {P::cprSpace, 8, S::csb1, fp::dcb::RtsHandshake, CS8 | PARENB | CMSPAR | CRTSCTS, PARODD, 0,
         0},
    };
    // Every case starts from a termios full of leftover parity, stop, flow and echo bits; each
    // must come out with its own bits set and the listed ones cleared. The character size is
    // checked on its own, because the CSIZE bits of one size overlap those of another. For
    // example, mark parity gives PARENB, PARODD and CMSPAR, space parity gives PARENB and CMSPAR
    // only, and 1.5 stop bits give CSTOPB.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.parity));
        fp::LineSettings s;
        s.parity = c.parity;
        s.dataBits = c.dataBits;
        s.stopBits = c.stopBits;
        s.flags = c.flags;
        s.xonChar = 'Q';
        s.xoffChar = 'S';
        termios tio{};
        tio.c_cflag = PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | CS5;  // leftovers to clear
        tio.c_iflag = IXON | IXOFF | IXANY | INPCK | ICRNL;
        tio.c_lflag = ICANON | ECHO;
        ASSERT_TRUE(fp::BuildTermios(tio, s));
        EXPECT_EQ(tio.c_cflag & CSIZE, c.cflagSet & CSIZE);
        EXPECT_EQ(tio.c_cflag & (c.cflagSet | c.cflagClear), c.cflagSet);
        EXPECT_EQ(tio.c_iflag & (c.iflagSet | c.iflagClear), c.iflagSet);
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO), 0u);
        EXPECT_EQ(tio.c_cc[VSTART], 'Q');
        EXPECT_EQ(tio.c_cc[VSTOP], 'S');
        EXPECT_EQ(tio.c_cc[VMIN], 0);
    }
    // A default LineSettings with nine data bits makes BuildTermios fail.
    fp::LineSettings nine;
    nine.dataBits = 9;
    termios tio{};
    EXPECT_FALSE(fp::BuildTermios(tio, nine));
}

// The adapter's latency timer under a sysfs of the test's own: it is brought down to 1 ms,
// and the log is told only when it stays above.
TEST(LineSettings, LowLatencyTimerIsSetWhereTheAdapterHasOne) {
    // The temporary directory copies sysfs's class/tty/<name>/device layout for the pty's own
    // name.
    PtyPair pty;
    TempDir sys;
    const std::string name = std::filesystem::path(pty.Path()).filename();
    const std::string folder = sys / ("class/tty/" + name + "/device");
    std::filesystem::create_directories(folder);

    // A pty has no timer and refuses the flag: nothing to say.
    fp::LowLatency none = fp::AskForLowLatency(pty.SlaveFd(), pty.Path(), sys.Path());
    EXPECT_TRUE(none.timerPath.empty());
    EXPECT_EQ(fp::LowLatencyNote(none, "COM7"), std::nullopt);

    // With a latency_timer file reading 16, the timer is written down to 1, its path is reported,
    // and no note is due.
    WriteText(folder + "/latency_timer", "16\n");
    const fp::LowLatency set = fp::AskForLowLatency(pty.SlaveFd(), pty.Path(), sys.Path());
    EXPECT_EQ(set.timerPath, folder + "/latency_timer");
    EXPECT_EQ(set.timerMs, 1);
    EXPECT_EQ(ReadText(folder + "/latency_timer"), "1\n");
    EXPECT_EQ(fp::LowLatencyNote(set, "COM7"), std::nullopt);

    // A copy whose timer stays at 16 must yield a note naming the port, the 16 ms and the timer's
    // path.
    fp::LowLatency stuck = set;
    stuck.timerMs = 16;
    const std::optional<std::string> note = fp::LowLatencyNote(stuck, "COM7");
    ASSERT_TRUE(note.has_value());
    EXPECT_NE(note->find("COM7"), std::string::npos);
    EXPECT_NE(note->find("16 ms"), std::string::npos);
    EXPECT_NE(note->find(set.timerPath), std::string::npos);
}

// A device built without a registry starts on COM1, port type 1, inactive, at 9600 baud with 8
// data bits and the usual XON/XOFF characters.
TEST(CommDevice, DefaultsNamesAndRates) {
    TMPXCommDevice d;
    EXPECT_EQ(d.PortName(), "COM1");
    EXPECT_EQ(d.PortType(), 1);
    EXPECT_FALSE(d.Active());
    EXPECT_EQ(d.DCBFlags(), 0x0301u);
    EXPECT_EQ(d.BaudRate(), fp::TMPXCommBaudRate::cbr9600);
    EXPECT_EQ(d.DataBits(), 8);
    EXPECT_EQ(d.XonChar(), '\x11');
    EXPECT_EQ(d.XoffChar(), '\x13');

    EXPECT_STREQ(fp::CommResultName(CommResult::Timeout), "Timeout");
    EXPECT_STREQ(fp::CommResultName(CommResult::Device), "Device");
    // BaudRateBits turns each rate enum into its rate in bits per second.
    EXPECT_EQ(fp::BaudRateBits(fp::TMPXCommBaudRate::cbr110), 110u);
    EXPECT_EQ(fp::BaudRateBits(fp::TMPXCommBaudRate::cbr56000), 56000u);
    EXPECT_EQ(fp::BaudRateBits(fp::TMPXCommBaudRate::cbr256000), 256000u);
}

}  // namespace
