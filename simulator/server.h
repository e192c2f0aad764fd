#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "core/unique_fd.h"
#include "simulator/announcement.h"
#include "simulator/faults.h"
#include "simulator/journal.h"
#include "simulator/options.h"
#include "simulator/output_queue.h"
#include "simulator/paper_file.h"
#include "simulator/printer_model.h"
#include "simulator/pty_port.h"
#include "simulator/session.h"
#include "simulator/state_file.h"

namespace fpsim {

using fp::UniqueFd;

// The one printer behind all its links: the pty, TCP connections, hub channels, and the
// control socket, served from a single poll() loop.
class Server {
public:
    // Opens everything and prints the "pty:", "tcp:", "control:" and "hub:" lines. Throws
    // fp::Error.
    explicit Server(const Options& options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Serves until SIGTERM or SIGINT.
    void Run();

private:
    struct Link {
        Link(int fd, PrinterModel& model, FaultSet& faults, Journal* journal, int baud,
             OutputQueue::Sink sink, std::string portType = "RS232", int id = 0)
            : fd(fd), session(model, faults, journal, std::move(portType), id), out(baud, sink) {}
        int fd;
        UniqueFd owned;  // TCP connections own their socket; the pty link does not
        Session session;
        OutputQueue out;
        bool closed = false;
    };
    struct ControlClient {
        UniqueFd fd;
        std::string in;
        std::string out;
        bool closed = false;
    };
    // A hub connection until its CONNECT line has been answered.
    struct HubCaller {
        UniqueFd fd;
        std::string in;
        bool closed = false;
    };

    void OpenPty();
    // Reads from the link; false when the link is gone.
    bool ReadLink(Link& link);
    // Runs bytes from the host that arrived at `arrived`; false when a fault drops the link.
    bool Deliver(Link& link, std::string_view bytes, Clock::time_point arrived);
    // What the printer tells the notified link unasked, after a command on any link.
    void SendNotifications(Clock::time_point now);
    // A link whose descriptor went bad.
    void LinkFailed(Link& link);
    // The next client of a listener; invalid when none is waiting, there is no room for one
    // more or the listeners must rest.
    UniqueFd NextClient(int listener, bool tcp, std::size_t clients, std::size_t limit);
    void AcceptTcp();
    void AcceptControl();
    void ServeControl(ControlClient& client, short revents);
    void AcceptHub();
    void ServeHubCaller(HubCaller& caller, short revents);

    Options options_;
    PrinterModel model_;
    FaultSet faults_;
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<PaperFile> paper_;
    std::unique_ptr<StateFile> stateFile_;

    std::unique_ptr<PtyPort> pty_;
    std::unique_ptr<Link> ptyLink_;
    std::unique_ptr<PtyLink> symlink_;
    std::unique_ptr<PortAnnouncement> announcement_;

    UniqueFd tcpListener_;
    std::list<Link> streamLinks_;  // TCP connections and hub channels

    UniqueFd hubListener_;
    std::list<HubCaller> hubCallers_;
    int nextHubChannel_ = 1;
    int nextLinkId_ = 1;  // the pty link is 0

    UniqueFd controlListener_;
    std::list<ControlClient> controlClients_;

    // Until when the listeners rest after the process ran out of descriptors.
    std::optional<Clock::time_point> acceptResumeAt_;

    UniqueFd signalRead_;
    UniqueFd signalWrite_;
};

}  // namespace fpsim
