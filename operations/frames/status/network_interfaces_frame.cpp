/*
 * Lists the printer's network interfaces, one per exchange, through the shared record loop capped
 * at kMaxInterfaces.
 */
#include "operations/frames/status/network_interfaces_frame.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

#include "operations/frames/status/memo_frame.h"
#include "operations/model/replies/network_interfaces.h"

namespace fpservice {

TReadNetworkInterfacesFrame::TReadNetworkInterfacesFrame(QWidget* parent)
    : TSendAndReadFrame(parent) {
    SetSendOptions(fp::opt::Wrap);  // this command goes without a checksum
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
}

void TReadNetworkInterfacesFrame::Execute() {
    auto& engine = BeginExchange();
    Memo->clear();
    ReadRecords(Memo, kMaxInterfaces, QStringLiteral("interfejsach"), [&](int i) {
        // The request is built with true only for the first step (i == 0) and with false for every
        // later one. The decoder's more flag decides whether another step follows.
        SendRequest(fp::ops::NetworkInterfacesRequest(i == 0));
        const auto step = fp::ops::DecodeNetworkInterface(engine.FromPrinterCharset(ReadPacket()));
        AppendLines(Memo, step.lines);
        return step.more;
    });
}

}  // namespace fpservice
