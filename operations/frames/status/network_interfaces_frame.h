#pragma once

#include "operations/frames/base/basic_frame.h"

class QPlainTextEdit;

namespace fpservice {

// "Odczyt danych interfejsów sieciowych": one interface per exchange until the printer has no
// more.
class TReadNetworkInterfacesFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TReadNetworkInterfacesFrame(QWidget* parent = nullptr);

    // Printers have a handful; a printer that keeps saying "more" is cut off here.
    static constexpr int kMaxInterfaces = 256;

    QPlainTextEdit* Memo = nullptr;

    void Execute() override;
};

}  // namespace fpservice
