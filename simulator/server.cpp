/*
 * Runs the simulator: it configures the printer model from the options and connects it to every
 * channel a host can use. The constructor applies the options to the model state, replays the
 * optional state file, and opens the pty (with its link and announcement), a signal pipe and the
 * optional TCP, hub and control listeners. Each round of Run rebuilds a pollfd list with one
 * handler per entry and sleeps in ppoll until input arrives or the earliest queued reply falls
 * due. It then runs the handlers, flushes replies that have come due, and removes clients marked
 * closed. Bytes from a link go through that link's session. Each write it produces is queued with
 * its delay, counted from the request's arrival, and notifications the model raised go only to the
 * link whose id it names. A stop signal writes into the pipe, and Run returns after that round's
 * handlers.
 */
#include "simulator/server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include "core/errors.h"
#include "simulator/control_protocol.h"
#include "simulator/device_info.h"
#include "simulator/hub_request.h"
#include "simulator/model_notifications.h"
#include "simulator/sockets.h"
#include "simulator/state_file.h"

namespace fpsim {

namespace {

// A control line that grows past this without a newline is discarded, and the client gets an error
// line.
constexpr std::size_t kMaxControlLine = 4096;
constexpr std::size_t kMaxControlOutput = 64 * 1024;
// A hub caller must send its request line within this many bytes, or it is answered "ERROR request
// too long".
constexpr std::size_t kMaxHubRequest = 1024;
// TCP and hub connections together; more wait in the listeners' backlog until one goes.
constexpr std::size_t kMaxStreamClients = 32;
constexpr std::size_t kMaxControlClients = 8;
// How long the listeners rest when accept found no descriptor or memory for a connection.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

// The write end of the stop pipe, for the signal handler; -1 means there is nowhere to write.
int gSignalWrite = -1;

// Does only an async-signal-safe write to a non-blocking pipe and restores errno, so the
// interrupted code sees its own errno. If the pipe is full the byte is lost, but one unread byte
// is already enough to stop.
extern "C" void OnStopSignal(int) {
    int saved = errno;
    char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(gSignalWrite, &byte, 1);
    errno = saved;
}

void InstallSignals(int writeFd) {
    gSignalWrite = writeFd;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // A write to a closed socket then fails with an error instead of killing the process.
    signal(SIGPIPE, SIG_IGN);
}

// The poll time-out as an exact span: paced replies must not drift by rounded milliseconds.
timespec SpanUntil(Clock::time_point due, Clock::time_point now) {
    // A due time already past gives a zero span, so ppoll returns at once; 1.5 ms gives {0,
    // 1500000}.
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(due - now).count();
    if (ns < 0) ns = 0;
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

Server::Server(const Options& options) : options_(options) {
    // Faults are armed before any link exists, so the very first request can already meet them.
    for (const std::string& fault : options_.faults) faults_.ArmFromText(fault);
    if (!options_.journal.empty()) journal_ = std::make_unique<Journal>(options_.journal);
    if (!options_.paper.empty()) paper_ = std::make_unique<PaperFile>(options_.paper);
    // The options are set before the state file is replayed, so recorded changes are played on top
    // of them.
    model_.State().charset = options_.charset;
    if (options_.cash) model_.State().cash = *options_.cash;
    if (options_.battery) model_.State().device.power.mains = false;
    if (options_.notFiscal) {
        // Fresh from the factory: no tax number, and no header programmed for the online
        // fiscalization yet.
        model_.State().fiscal = false;
        model_.State().programmedHeader.clear();
    }
    if (const DeviceModel* model = FindDeviceModel(options_.model))
        ApplyDeviceModel(model_.State(), *model);
    if (options_.keygenDelayMs)
        model_.State().onlineSettings.keygenDelayMs = *options_.keygenDelayMs;
    model_.State().fiscalMemory.SetCapacity(options_.memoryRecords);
    model_.State().dailyReportLimit = options_.dailyReports;
    model_.State().paper.rollLines = options_.paperLines;
    if (!options_.state.empty()) {
        stateFile_ = std::make_unique<StateFile>(options_.state, SetupText(options_));
        // The input sink is installed only after the replay, so replayed inputs are not written to
        // the file again.
        const std::size_t replayed = stateFile_->Replay(model_);
        // What it printed and told the host is long out; and starting fpsim is switching the
        // printer on.
        TakeNotificationBytes(model_.State());
        model_.State().device.power.off = false;
        // From here on every model input is appended to the state file.
        model_.SetInputSink([this](const ModelInput& input) { stateFile_->Keep(input); });
        std::cout << "state: " << options_.state << " (" << replayed << " changes played back)\n";
    }
    if (paper_) model_.SetPaper([this](const std::string& printout) { paper_->Append(printout); });

    int pipeFds[2];
    // Both ends are non-blocking: the handler never blocks on a full pipe, and reading it never
    // stalls the loop.
    if (pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0) throw fp::Error("cannot create a pipe");
    signalRead_.Reset(pipeFds[0]);
    signalWrite_.Reset(pipeFds[1]);
    // Signals are handled only once the pipe exists to carry them.
    InstallSignals(signalWrite_.Get());

    OpenPty();
    if (options_.tcpPort) {
        tcpListener_ = ListenTcp(*options_.tcpPort);
        std::cout << "tcp: 127.0.0.1:" << LocalPort(tcpListener_.Get()) << '\n';
    }
    if (!options_.control.empty()) {
        controlListener_ = ListenUnix(options_.control, "--control");
        std::cout << "control: " << options_.control << '\n';
    }
    if (!options_.hub.empty()) {
        hubListener_ = ListenUnix(options_.hub, "--hub");
        std::cout << "hub: " << options_.hub << '\n';
    }
    std::cout << std::flush;
}

Server::~Server() {
    gSignalWrite = -1;  // a late signal must not write into a reused descriptor
    // Removes the socket paths only when this server created their listeners.
    if (controlListener_.Valid()) ::unlink(options_.control.c_str());
    if (hubListener_.Valid()) ::unlink(options_.hub.c_str());
}

void Server::OpenPty() {
    // The link holds the pty's master descriptor as a plain number, so the link is destroyed
    // before the pty closes it.
    ptyLink_.reset();
    pty_.reset();
    pty_ = std::make_unique<PtyPort>();
    ptyLink_ = std::make_unique<Link>(pty_->Master(), model_, faults_, journal_.get(),
                                      options_.baud, OutputQueue::Sink::Terminal);
    // The link and the announcement are created once and only retargeted when a fresh pty replaces
    // the old one.
    if (!options_.link.empty()) {
        if (symlink_) {
            symlink_->Retarget(pty_->Path());
        } else {
            symlink_ = std::make_unique<PtyLink>(options_.link, pty_->Path());
        }
    }
    if (!options_.registerName.empty()) {
        if (announcement_) {
            announcement_->Retarget(pty_->Path());
        } else {
            announcement_ = std::make_unique<PortAnnouncement>(options_.registerName, pty_->Path());
        }
    }
    std::cout << "pty: " << pty_->Path() << '\n' << std::flush;
}

bool Server::ReadLink(Link& link) {
    char buffer[4096];
    ssize_t n = ::read(link.fd, buffer, sizeof buffer);
    // A reply is timed from the request's last byte, not from when it has been run.
    const Clock::time_point arrived = Clock::now();
    // A read with nothing to read, or one cut short by a signal, keeps the link; any other error
    // or end of file counts as a failure.
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (n == 0) return false;
    // Lets the pty know a host is present, so a late open event does not flush replies meant for
    // that host.
    if (&link == ptyLink_.get()) pty_->NoteHostInput();
    return Deliver(link, std::string_view(buffer, static_cast<std::size_t>(n)), arrived);
}

bool Server::Deliver(Link& link, std::string_view bytes, Clock::time_point arrived) {
    SessionOutput output = link.session.Feed(bytes);
    for (SessionOutput::Write& write : output.writes) {
        link.out.Push(std::move(write.bytes), arrived + write.delay);
    }
    // Notifications are collected after every delivery, so those raised by this request go out in
    // the same round.
    SendNotifications(arrived);
    return !output.disconnect;
}

void Server::SendNotifications(Clock::time_point now) {
    std::string bytes = TakeNotificationBytes(model_.State());
    if (bytes.empty()) return;
    // The bytes are taken whatever happens, so when no link has this id they are dropped.
    const int id = model_.State().notifications.link;
    auto send = [&](Link& link) {
        if (link.session.LinkId() == id) link.out.Push(link.session.Unasked(bytes), now);
    };
    send(*ptyLink_);
    for (Link& link : streamLinks_) send(link);
}

void Server::LinkFailed(Link& link) {
    if (&link == ptyLink_.get()) {
        // The host sees its device vanish; a fresh pty takes its place.
        OpenPty();
    } else {
        link.closed = true;
    }
}

UniqueFd Server::NextClient(int listener, bool tcp, std::size_t clients, std::size_t limit) {
    // Accepts until the limit is reached or accepting is paused. A Pause result stops every
    // listener until Run clears acceptResumeAt_.
    while (clients < limit && !acceptResumeAt_) {
        UniqueFd fd = AcceptClient(listener, tcp);
        if (fd.Valid()) return fd;
        switch (AfterAcceptError(errno)) {
            case AcceptNext::Done: return {};
            case AcceptNext::Retry: continue;
            case AcceptNext::Pause: acceptResumeAt_ = Clock::now() + kAcceptPause; return {};
        }
    }
    return {};
}

void Server::AcceptTcp() {
    for (;;) {
        // Hub callers still handshaking share the stream slots with the links.
        UniqueFd fd = NextClient(tcpListener_.Get(), true, streamLinks_.size() + hubCallers_.size(),
                                 kMaxStreamClients);
        if (!fd.Valid()) return;
        Link& link =
            streamLinks_.emplace_back(fd.Get(), model_, faults_, journal_.get(), options_.baud,
                                      OutputQueue::Sink::Socket, "TCP/IP", nextLinkId_++);
        // The link uses the raw descriptor; owned keeps it open for as long as the link lives.
        link.owned = std::move(fd);
    }
}

void Server::AcceptHub() {
    for (;;) {
        UniqueFd fd = NextClient(hubListener_.Get(), false,
                                 streamLinks_.size() + hubCallers_.size(), kMaxStreamClients);
        if (!fd.Valid()) return;
        hubCallers_.push_back(HubCaller{std::move(fd), {}, false});
    }
}

void Server::ServeHubCaller(HubCaller& caller, short revents) {
    // Without data, only a hang-up or an error ends the caller.
    if (!(revents & POLLIN)) {
        caller.closed = (revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
        return;
    }
    char buffer[1024];
    ssize_t n = ::read(caller.fd.Get(), buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        caller.closed = true;
        return;
    }
    if (n > 0) caller.in.append(buffer, static_cast<std::size_t>(n));
    std::size_t end = caller.in.find('\n');
    // Keeps waiting while no newline has arrived and the request is still within the limit.
    if (end == std::string::npos && caller.in.size() <= kMaxHubRequest) return;

    // Every outcome ends the caller entry. A refused caller is closed; an accepted one has its
    // descriptor moved into a link, so removing the entry does not close it.
    caller.closed = true;
    HubAnswer answer =
        end == std::string::npos
            ? HubAnswer{false, "ERROR request too long"}
            : AnswerConnect(std::string_view(caller.in).substr(0, end), nextHubChannel_);
    std::string line = answer.line + '\n';
    if (!answer.accepted) {
        // A refusal is short enough for the socket buffer; the caller then sees the close.
        [[maybe_unused]] ssize_t sent =
            ::send(caller.fd.Get(), line.data(), line.size(), MSG_NOSIGNAL);
        return;
    }
    // The channel number moves on only for accepted callers.
    ++nextHubChannel_;
    // From here on the connection is a link like a TCP one, with its own protocol state.
    Link& link =
        streamLinks_.emplace_back(caller.fd.Get(), model_, faults_, journal_.get(), options_.baud,
                                  OutputQueue::Sink::Socket, "RS232", nextLinkId_++);
    link.owned = std::move(caller.fd);
    const Clock::time_point now = Clock::now();
    // The acceptance line is queued first, so it goes out ahead of any reply to bytes that
    // followed the newline.
    link.out.Push(std::move(line), now);
    // Bytes that arrived after the request line are the first traffic of the new link.
    if (!Deliver(link, std::string_view(caller.in).substr(end + 1), now)) link.closed = true;
}

void Server::AcceptControl() {
    for (;;) {
        UniqueFd fd =
            NextClient(controlListener_.Get(), false, controlClients_.size(), kMaxControlClients);
        if (!fd.Valid()) return;
        controlClients_.push_back(ControlClient{std::move(fd), {}, {}, false});
    }
}

void Server::ServeControl(ControlClient& client, short revents) {
    if (revents & POLLIN) {
        char buffer[1024];
        ssize_t n = ::read(client.fd.Get(), buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            client.closed = true;
            return;
        }
        if (n > 0) client.in.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = client.in.find('\n')) != std::string::npos;) {
            std::string line = client.in.substr(0, end);
            client.in.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Printer-changing lines are recorded before they are answered, so the state file
            // keeps them in the order they ran.
            if (stateFile_ && ChangesPrinter(line)) stateFile_->KeepControl(line);
            client.out += ControlAnswer(line, faults_, model_.State()) + '\n';
        }
        if (client.in.size() > kMaxControlLine) {
            client.in.clear();
            client.out += "error: line too long\n";
        }
        // A client that only talks and never listens is let go.
        if (client.out.size() > kMaxControlOutput) {
            client.closed = true;
            return;
        }
    } else if (revents & (POLLHUP | POLLERR)) {
        client.closed = true;
        return;
    }
    // Sends what the socket takes; the rest waits for POLLOUT in a later round.
    if (!client.out.empty()) {
        ssize_t n = ::send(client.fd.Get(), client.out.data(), client.out.size(), MSG_NOSIGNAL);
        if (n > 0) client.out.erase(0, static_cast<std::size_t>(n));
        if (n < 0 && errno != EAGAIN && errno != EINTR) client.closed = true;
    }
}

void Server::Run() {
    // Paced replies are due to the microsecond; the default slack would wake the loop late.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::vector<pollfd> fds;
    std::vector<std::function<void(short)>> handlers;
    for (;;) {
        // Rebuilt every round because clients come and go and the handlers capture references to
        // them.
        fds.clear();
        handlers.clear();
        Clock::time_point now = Clock::now();
        std::optional<Clock::time_point> wakeAt;
        auto watch = [&](int fd, short events, std::function<void(short)> handler) {
            fds.push_back({fd, events, 0});
            handlers.push_back(std::move(handler));
        };
        auto watchLink = [&](Link& link) {
            short events = POLLIN;
            if (std::optional<Clock::time_point> due = link.out.NextWrite()) {
                // A reply already due asks for POLLOUT; a later one only brings the wake-up time
                // forward.
                if (*due <= now) {
                    events |= POLLOUT;
                } else {
                    wakeAt = wakeAt ? std::min(*wakeAt, *due) : *due;
                }
            }
            watch(link.fd, events, [this, &link](short revents) {
                bool alive = true;
                if (revents & POLLIN) {
                    // A read is followed by a flush, so a reply due at once leaves in the same
                    // handler.
                    alive = ReadLink(link);
                } else if (revents & (POLLHUP | POLLERR | POLLNVAL)) {
                    alive = false;
                }
                if (alive && link.out.Flush(link.fd, Clock::now()) == OutputQueue::Result::Closed) {
                    alive = false;
                }
                if (!alive) LinkFailed(link);
            });
        };

        bool stop = false;
        watch(signalRead_.Get(), POLLIN, [&stop](short) { stop = true; });
        // Before the link: a host that left is dealt with before the next one is answered.
        watch(pty_->OpenCloseWatch(), POLLIN, [this](short) { pty_->HostsChanged(); });
        watchLink(*ptyLink_);
        for (Link& link : streamLinks_) watchLink(link);
        // Listeners rest while there is no room for a client, or no descriptor to take one.
        if (acceptResumeAt_ && *acceptResumeAt_ <= now) acceptResumeAt_.reset();
        if (acceptResumeAt_)
            wakeAt = wakeAt ? std::min(*wakeAt, *acceptResumeAt_) : *acceptResumeAt_;
        const bool streamRoom = streamLinks_.size() + hubCallers_.size() < kMaxStreamClients;
        if (tcpListener_.Valid() && streamRoom && !acceptResumeAt_) {
            watch(tcpListener_.Get(), POLLIN, [this](short) { AcceptTcp(); });
        }
        if (hubListener_.Valid() && streamRoom && !acceptResumeAt_) {
            watch(hubListener_.Get(), POLLIN, [this](short) { AcceptHub(); });
        }
        for (HubCaller& caller : hubCallers_) {
            watch(caller.fd.Get(), POLLIN,
                  [this, &caller](short revents) { ServeHubCaller(caller, revents); });
        }
        if (controlListener_.Valid() && controlClients_.size() < kMaxControlClients &&
            !acceptResumeAt_) {
            watch(controlListener_.Get(), POLLIN, [this](short) { AcceptControl(); });
        }
        for (ControlClient& client : controlClients_) {
            short events = POLLIN;
            if (!client.out.empty()) events |= POLLOUT;
            watch(client.fd.Get(), events,
                  [this, &client](short revents) { ServeControl(client, revents); });
        }

        timespec span{};
        if (wakeAt) span = SpanUntil(*wakeAt, now);
        // A signal interrupting ppoll leaves every revents at zero, so no handler runs and the
        // pipe is seen readable in the next round.
        if (::ppoll(fds.data(), fds.size(), wakeAt ? &span : nullptr, nullptr) < 0 &&
            errno != EINTR) {
            throw fp::Error(std::string("poll failed: ") + std::strerror(errno));
        }
        // A handler may replace the pty link; the rest of this round's results are stale then.
        Link* pty = ptyLink_.get();
        for (std::size_t i = 0; i < fds.size() && ptyLink_.get() == pty; ++i) {
            if (fds[i].revents != 0) handlers[i](fds[i].revents);
        }
        // Replies still pending are not flushed before returning.
        if (stop) return;
        // Delayed and paced replies whose time has come.
        now = Clock::now();
        auto flushDue = [&](Link& link) {
            std::optional<Clock::time_point> due = link.out.NextWrite();
            // Links closed in this round are skipped, since their descriptors may already be shut.
            if (!link.closed && due && *due <= now &&
                link.out.Flush(link.fd, now) == OutputQueue::Result::Closed) {
                LinkFailed(link);
            }
        };
        flushDue(*ptyLink_);
        for (Link& link : streamLinks_) flushDue(link);
        // Removal happens only here, after every handler, so the references captured for this
        // round stay valid.
        streamLinks_.remove_if([](const Link& link) { return link.closed; });
        hubCallers_.remove_if([](const HubCaller& caller) { return caller.closed; });
        controlClients_.remove_if([](const ControlClient& client) { return client.closed; });
    }
}

}  // namespace fpsim
