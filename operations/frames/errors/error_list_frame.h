#pragma once

#include "operations/frames/base/basic_frame.h"

class QTableWidget;

namespace fpservice {

// "Wykaz błędów": every printer error code with its description.
class TErrorListFrame : public TBasicFrame {
    Q_OBJECT

public:
    explicit TErrorListFrame(QWidget* parent = nullptr);

    QTableWidget* ErrorList = nullptr;
};

}  // namespace fpservice
