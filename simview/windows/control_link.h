#pragma once

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QObject>
#include <deque>
#include <functional>
#include <string>

namespace fpview {

// fpsim's control socket without waiting on it: requests go out at once, each answer line
// comes to its callback in order. A socket that fails or falls silent is dropped and said so.
class ControlLink : public QObject {
    Q_OBJECT

public:
    using Answer = std::function<void(const std::string&)>;

    explicit ControlLink(QString path, QObject* parent = nullptr);

    const QString& Path() const { return path_; }
    bool Connected() const { return socket_->state() == QLocalSocket::ConnectedState; }
    bool Busy() const { return !pending_.empty(); }
    // Starts connecting unless it is connected or on its way.
    void Connect();
    void Ask(const std::string& request, Answer answer);
    // Drops the link when an answer is older than `ms`; true when it did.
    bool DropWhenSilent(int ms);

signals:
    void Up();
    void Lost(const QString& why);

private:
    void Read();
    void Drop(const QString& why);

    QString path_;
    QLocalSocket* socket_;
    std::deque<Answer> pending_;
    QByteArray in_;
    QElapsedTimer asked_;
    bool dropping_ = false;  // since the oldest answer still awaited was asked for
};

}  // namespace fpview
