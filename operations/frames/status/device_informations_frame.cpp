/*
 * A page that asks the printer for one information block, chosen from the model's item table, and
 * lists the decoded reply. The combo entries follow kDeviceInformationItems in order, so
 * GetPackets and ProcessReply both use the current index to pick the request and the decoder.
 */
#include "operations/frames/status/device_informations_frame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QPlainTextEdit>

#include "operations/frames/status/memo_frame.h"
#include "operations/model/replies/device_information.h"
#include "shell/qt_text.h"

namespace fpservice {

TDeviceInformationsFrame::TDeviceInformationsFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    auto* form = new QFormLayout;
    InfoTypeCB = new QComboBox(this);
    InfoTypeCB->setObjectName(QStringLiteral("InfoTypeCB"));
    for (const auto& item : fp::ops::kDeviceInformationItems)
        InfoTypeCB->addItem(FromEngine(item.caption));
    form->addRow(QStringLiteral("Rodzaj informacji"), InfoTypeCB);
    Body()->addLayout(form);
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
    // Switching the information type clears the previous answer, so it is not left under the new
    // caption.
    connect(InfoTypeCB, &QComboBox::currentIndexChanged, Memo, &QPlainTextEdit::clear);
}

void TDeviceInformationsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendAndReadFrame::GetPackets(packets);
    const int index = InfoTypeCB->currentIndex();
    // With no selection, no request packet is added.
    if (index < 0) return;
    fp::ops::AddPacket(packets,
                       std::string(fp::ops::kDeviceInformationItems[std::size_t(index)].request));
}

void TDeviceInformationsFrame::ProcessReply(const std::string& reply) {
    TSendAndReadFrame::ProcessReply(reply);
    Memo->clear();
    AppendLines(Memo,
                fp::ops::DecodeDeviceInformation(std::size_t(InfoTypeCB->currentIndex()),
                                                 CommunicationObject()->FromPrinterCharset(reply)));
}

}  // namespace fpservice
