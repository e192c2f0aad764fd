#pragma once

#include <QWidget>

namespace fpservice {

// A catalogue page whose operation this version of the program cannot run yet.
class LaterPage : public QWidget {
    Q_OBJECT

public:
    LaterPage(const QString& caption, QWidget* parent = nullptr);
};

}  // namespace fpservice
