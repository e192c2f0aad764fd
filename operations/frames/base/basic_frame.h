#pragma once

#include <QFrame>
#include <functional>
#include <string>

#include "frameio/frame_engine.h"
#include "frameio/packet_checks.h"
#include "operations/frames/base/packet_source.h"

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace fp {
class IniFile;
}

namespace fpservice {

// The "tag" of a page's own buttons. The operations dialog takes the buttons tagged so as the
// page's send and read actions.
enum class ButtonTag { Send = 1, Read = 2 };
bool IsActionButtonTag(int tag);

// One printer operation: a panel with the controls of one command, its buttons, and the code
// that turns the controls into packets and the printer's reply back into the controls.
class TBasicFrame : public QFrame, public PacketSource {
    Q_OBJECT

public:
    explicit TBasicFrame(QWidget* parent = nullptr);

    QLabel* Title = nullptr;

    virtual void SetCommunicationObject(fp::ops::FrameEngine* engine);
    virtual void Execute() {}
    // A frame that remembers its inputs keeps them in its section of the frame settings file
    // (passwords excepted); others keep nothing unless they say so.
    virtual void SaveSettings(fp::IniFile& settings);
    virtual void LoadSettings(fp::IniFile& settings);
    // The dialog has just shown the frame's page (not while a replay runs).
    virtual void PageShown() {}

    fp::ops::FrameEngine* CommunicationObject() const { return engine_; }
    int Port() const { return port_; }
    void SetPort(int port) { port_ = port; }
    unsigned SendOptions() const { return sendOptions_; }
    void SetSendOptions(unsigned options) { sendOptions_ = options; }
    void SetTitle(const QString& text);

    void SendPacket(const std::string& body);
    // A packet whose own reply the frame reads next.
    void SendRequest(const std::string& body);
    // Byte-wise read of one reply on the frame's link.
    std::string ReadReply();

    bool RemembersInputs() const { return remembersInputs_; }
    // The frame's section in the frame settings file: its class name without a "T" prefix.
    std::string SettingsSection() const;

    // Runs one user action: a failure is shown in an error box and ends the action.
    bool RunAction(const std::function<void()>& action);
    // What the last failed action told the user; empty when its box said nothing.
    const QString& LastFailure() const { return lastFailure_; }
    // Some frame's action is under way (its error box may be up): timers wait for its end.
    static bool ActionRunning() { return runningActions_ > 0; }
    // A timer's action: running as a user's action does, its failure not shown.
    static bool RunQuietly(const std::function<void()>& action);
    // While a timer's beat lives, what is sent was not asked for by the user: no recorded step.
    class TimerBeat {
    public:
        TimerBeat() { ++quietActions_; }
        ~TimerBeat() { --quietActions_; }
        TimerBeat(const TimerBeat&) = delete;
        TimerBeat& operator=(const TimerBeat&) = delete;
    };
    static bool QuietRunning() { return quietActions_ > 0; }

    // The frame's execute action run against `collector` instead of its engine.
    fp::ops::OutgoingPackets PlanPackets(fp::ops::CollectingEngine& collector) final;

signals:
    void actionStarted();
    void actionFinished(bool ok);

protected:
    // Called by the constructor of a frame whose inputs are kept between runs.
    void RememberInputs() { remembersInputs_ = true; }
    fp::ops::FrameEngine& Engine() const;
    // Before an exchange: pending input is dropped, unless errors are handled by status
    // queries (then it may hold what they need).
    fp::ops::FrameEngine& BeginExchange();
    // Sends each packet and hands its reply, read by `read`, to `process`.
    void ExchangeEach(const fp::ops::TPackets& packets, const std::function<std::string()>& read,
                      const std::function<void(const std::string&)>& process);
    // Where descendants put their controls, between the title and the button row.
    QBoxLayout* Body() const { return body_; }
    QHBoxLayout* Buttons() const { return buttons_; }
    QPushButton* AddButton(const char* objectName, const QString& caption, ButtonTag tag);
    // What PlanPackets runs with the collecting engine in place: the execute action. A read
    // ends it (what follows depends on the reply), so frames whose packets are all known
    // from their controls build them without reading.
    virtual void DryRun(const fp::ops::CollectingEngine& /*collector*/) { Execute(); }

private:
    bool remembersInputs_ = false;
    static inline int runningActions_ = 0;
    static inline int quietActions_ = 0;
    fp::ops::FrameEngine* engine_ = nullptr;
    QString lastFailure_;
    int port_ = 0;
    unsigned sendOptions_ = fp::opt::ChecksumAndWrap;
    QBoxLayout* body_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

// Reads a reply without sending anything first.
class TReadFrame : public TBasicFrame {
    Q_OBJECT

public:
    explicit TReadFrame(QWidget* parent = nullptr);

    QPushButton* ButtonRead = nullptr;

    std::size_t ReplyLimit() const { return replyLimit_; }
    void SetReplyLimit(std::size_t limit) { replyLimit_ = limit; }
    const std::string& ReplyTerminator() const { return replyTerminator_; }
    void SetReplyTerminator(std::string terminator) { replyTerminator_ = std::move(terminator); }

    virtual std::string ReadPacket();
    // Checks frame and checksum; descendants call it first, then parse the reply.
    virtual void ProcessReply(const std::string& reply);

public slots:
    virtual void ButtonReadClick();

protected:
    void DryRun(const fp::ops::CollectingEngine& /*collector*/) override {}

private:
    std::size_t replyLimit_;
    std::string replyTerminator_;
};

// Sends its packets and reads one reply to each.
class TSendAndReadFrame : public TReadFrame {
    Q_OBJECT

public:
    explicit TSendAndReadFrame(QWidget* parent = nullptr);

    void Execute() override;
    virtual void GetPackets(fp::ops::TPackets& packets);

public slots:
    void ButtonReadClick() override;

protected:
    void DryRun(const fp::ops::CollectingEngine& collector) override;
};

// A read as above, or a plain send of other packets.
class TSendOrReadFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TSendOrReadFrame(QWidget* parent = nullptr);

    QPushButton* ButtonSend = nullptr;

    virtual void GetSendPackets(fp::ops::TPackets& packets);
    virtual void Send();
    virtual void Read();

public slots:
    void ButtonReadClick() override;
    virtual void ButtonSendClick();

protected:
    // The send button's packets; a frame without any plans its read.
    void DryRun(const fp::ops::CollectingEngine& collector) override;
};

// Sends its packets; no reply is read.
class TSendFrame : public TBasicFrame {
    Q_OBJECT

public:
    explicit TSendFrame(QWidget* parent = nullptr);

    QPushButton* ButtonSend = nullptr;

    void Execute() override;
    virtual void GetPackets(fp::ops::TPackets& packets);

public slots:
    virtual void ButtonSendClick();
};

// Sends its packets and reads each reply byte by byte; its button reads "Odbierz".
class TSendAndReadFrame_ : public TSendFrame {
    Q_OBJECT

public:
    explicit TSendAndReadFrame_(QWidget* parent = nullptr);

    void Execute() override;
    virtual void ProcessReply(const std::string& reply);

protected:
    void DryRun(const fp::ops::CollectingEngine& collector) override;
};

}  // namespace fpservice
