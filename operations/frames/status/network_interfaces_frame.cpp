#include "network_interfaces_frame.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

#include "memo_frame.h"
#include "network_interfaces.h"

namespace fpservice {

TReadNetworkInterfacesFrame::TReadNetworkInterfacesFrame(QWidget* parent)
    : TSendAndReadFrame(parent) {
    SetSendOptions(2);  // this command goes without a checksum
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
}

void TReadNetworkInterfacesFrame::Execute() {
    auto& engine = Engine();
    if (!engine.StatusQueryErrorHandling()) engine.ClearInput(Port());
    Memo->clear();
    for (int i = 0;; ++i) {
        if (i == kMaxInterfaces) {
            Memo->appendPlainText(
                QStringLiteral("Odczyt przerwany po %1 interfejsach: drukarka nie zgłosiła końca.")
                    .arg(kMaxInterfaces));
            return;
        }
        SendRequest(fp::ops::NetworkInterfacesRequest(i == 0));
        const auto step = fp::ops::DecodeNetworkInterface(engine.FromPrinterCharset(ReadPacket()));
        AppendLines(Memo, step.lines);
        if (!step.more) return;
    }
}

}  // namespace fpservice
