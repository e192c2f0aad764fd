#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace fpservice {

// While it lives, any modal window that comes up (a frame's warning or question about its
// controls) is closed with its default answer and its text kept: a dry run has nobody to
// answer, and a box there means the controls were not taken as given.
class UnansweredBoxes : public QObject {
public:
    UnansweredBoxes();

    const QStringList& Texts() const { return texts_; }
    // The texts seen since the last call.
    QStringList Take();

private:
    void Poll();

    QTimer timer_;
    QStringList texts_;
};

}  // namespace fpservice
