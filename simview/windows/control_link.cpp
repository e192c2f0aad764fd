/*
 * Carries request lines to fpsim over a local socket and hands each newline-ended answer to the
 * callback queued with its request, in the order asked. pending_ holds the callbacks still owed
 * answers, and asked_ times the wait, so DropWhenSilent can cut a stalled link. A socket error,
 * the peer closing, an unasked answer and an overlong line all end in Drop, which empties the
 * queue and emits Lost.
 */
#include "simview/windows/control_link.h"

namespace fpview {

namespace {

// No answer of fpsim comes near this; a longer line is not fpsim.
constexpr qsizetype kMaxAnswer = 1 << 20;

}  // namespace

ControlLink::ControlLink(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), socket_(new QLocalSocket(this)) {
    connect(socket_, &QLocalSocket::connected, this, &ControlLink::Up);
    connect(socket_, &QLocalSocket::readyRead, this, &ControlLink::Read);
    connect(socket_, &QLocalSocket::errorOccurred, this,
            [this](QLocalSocket::LocalSocketError) { Drop(socket_->errorString()); });
    connect(socket_, &QLocalSocket::disconnected, this,
            [this] { Drop(QStringLiteral("fpsim closed the connection")); });
}

void ControlLink::Connect() {
    if (socket_->state() != QLocalSocket::UnconnectedState) return;
    in_.clear();
    socket_->connectToServer(path_);
}

void ControlLink::Ask(const std::string& request, Answer answer) {
    // When not connected, the request is not sent and its callback is never called.
    if (!Connected()) return;
    if (pending_.empty()) asked_.start();
    pending_.push_back(std::move(answer));
    socket_->write(QByteArray::fromStdString(request + '\n'));
}

bool ControlLink::DropWhenSilent(int ms) {
    if (pending_.empty() || !asked_.hasExpired(ms)) return false;
    Drop(QStringLiteral("fpsim did not answer within %1 s").arg(ms / 1000.0));
    return true;
}

void ControlLink::Read() {
    in_ += socket_->readAll();
    for (qsizetype end; (end = in_.indexOf('\n')) >= 0;) {
        const std::string line = in_.left(end).toStdString();
        in_.remove(0, end + 1);
        if (pending_.empty()) {
            Drop(QStringLiteral("fpsim answered what was not asked"));
            return;
        }
        Answer answer = std::move(pending_.front());
        pending_.pop_front();
        // The timer restarts at each answer, so the silence measured runs from the last answer,
        // not the first request.
        asked_.start();
        answer(line);
        // The answer may have dropped the link.
        if (!Connected()) return;
    }
    if (in_.size() > kMaxAnswer) Drop(QStringLiteral("fpsim sent a line too long to be an answer"));
}

void ControlLink::Drop(const QString& why) {
    // Aborting says "disconnected" again.
    if (dropping_) return;
    // The flag makes the nested Drop return at once, so Lost goes out only once, with the first
    // reason.
    dropping_ = true;
    pending_.clear();
    in_.clear();
    socket_->abort();
    dropping_ = false;
    emit Lost(why);
}

}  // namespace fpview
