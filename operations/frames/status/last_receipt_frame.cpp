/*
 * Reads the last receipt tab by tab. It reads one summary record of the chosen version, then the
 * item lines, deposits and payment forms as numbered record series, then one transaction and one
 * cashback record. Exchange sends a request, reads one packet and converts it from the printer's
 * character set. The member ReadRecords wraps the shared record loop, asking for record i of one
 * kind until EndsLastReceiptLoop says the series is over. Execute clears all five memos first, so
 * a failure midway leaves the later tabs empty.
 */
#include "operations/frames/status/last_receipt_frame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "operations/frames/status/memo_frame.h"
#include "operations/model/replies/last_receipt.h"

namespace fpservice {

using fp::ops::LastReceiptKind;

TLastReceiptFrame::TLastReceiptFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    auto* form = new QFormLayout;
    SummaryTypeCB = new QComboBox(this);
    SummaryTypeCB->setObjectName(QStringLiteral("SummaryTypeCB"));
    SummaryTypeCB->addItems({QStringLiteral("Podsumowanie standardowe"),
                             QStringLiteral("Podsumowanie w wersji 1"),
                             QStringLiteral("Podsumowanie w wersji 2")});
    form->addRow(QStringLiteral("Podsumowanie"), SummaryTypeCB);
    LinesTypeCB = new QComboBox(this);
    LinesTypeCB->setObjectName(QStringLiteral("LinesTypeCB"));
    LinesTypeCB->addItems({QStringLiteral("Pozycje bez podsum do rabatów"),
                           QStringLiteral("Pozycje z podsumami do rabatów")});
    form->addRow(QStringLiteral("Pozycje"), LinesTypeCB);
    Body()->addLayout(form);
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // Each memo is parented to the tab widget and given an object name. The reference parameter
    // stores the new pointer in the matching member.
    auto page = [this](QPlainTextEdit*& memo, const char* name, const QString& caption) {
        memo = AddMemo(Pages, QString::fromLatin1(name));
        Pages->addTab(memo, caption);
    };
    page(SummaryME, "SummaryME", QStringLiteral("Podsumowanie"));
    page(LinesME, "LinesME", QStringLiteral("Pozycje"));
    page(DepositsME, "DepositsME", QStringLiteral("Kaucje"));
    page(PaymentFormsME, "PaymentFormsME", QStringLiteral("Formy płatności"));
    page(TransactionME, "TransactionME", QStringLiteral("Transakcja płatnicza"));
    Body()->addWidget(Pages, 1);
}

std::string TLastReceiptFrame::Exchange(const std::string& request) {
    SendRequest(request);
    // Goes through SendRequest, so the frame's send options apply, and the reply is converted
    // before any decoding.
    return CommunicationObject()->FromPrinterCharset(ReadPacket());
}

void TLastReceiptFrame::ReadRecords(int kind, QPlainTextEdit* memo) {
    // The kind arrives as int and is cast back, so callers pass LastReceiptKind values.
    const auto expected = LastReceiptKind(kind);
    // Qualified with the namespace because this member has the same name and would otherwise hide
    // the free function.
    fpservice::ReadRecords(memo, kMaxRecords, QStringLiteral("rekordach"), [&](int i) {
        const std::string reply = Exchange(fp::ops::LastReceiptRequest(expected, i));
        // The end test comes before decoding, so the reply that closes the series never appears in
        // the memo.
        if (fp::ops::EndsLastReceiptLoop(reply, expected)) return false;
        AppendLines(memo, fp::ops::DecodeLastReceiptRecord(reply));
        return true;
    });
}

void TLastReceiptFrame::Execute() {
    BeginExchange();
    for (auto* memo : {SummaryME, LinesME, DepositsME, PaymentFormsME, TransactionME})
        memo->clear();
    static constexpr LastReceiptKind kSummaries[] = {
        LastReceiptKind::Summary, LastReceiptKind::SummaryV1, LastReceiptKind::SummaryV2};
    // max turns an empty selection (-1) into 0, and % 3 keeps the index inside kSummaries. For
    // example, -1 gives 0 and picks Summary.
    const auto summary = kSummaries[std::max(0, SummaryTypeCB->currentIndex()) % 3];
    AppendLines(SummaryME, fp::ops::DecodeLastReceiptRecord(
                               Exchange(fp::ops::LastReceiptRequest(summary, 0))));
    // Index 1 reads lines with subtotals, and any other index, -1 included, reads plain lines.
    ReadRecords(int(LinesTypeCB->currentIndex() == 1 ? LastReceiptKind::LineWithSubtotals
                                                     : LastReceiptKind::Line),
                LinesME);
    ReadRecords(int(LastReceiptKind::Deposit), DepositsME);
    ReadRecords(int(LastReceiptKind::PaymentForm), PaymentFormsME);
    // Both are single records with index 0, appended to the same tab in this order.
    for (auto kind : {LastReceiptKind::Transaction, LastReceiptKind::Cashback})
        AppendLines(TransactionME, fp::ops::DecodeLastReceiptRecord(
                                       Exchange(fp::ops::LastReceiptRequest(kind, 0))));
}

}  // namespace fpservice
