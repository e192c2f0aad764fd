/*
 * Lets the user edit a byte sequence in printable notation, check it, store it and send it through
 * the frame engine. The memo's text becomes bytes through To1250 and fp::TextToSequence in
 * SequenceBytes, and that one path feeds the send, the checksum rebuild and the packet plan that
 * PlanPackets gives the collector. Files hold the memo's notation text converted with To1250 and
 * From1250, not the decoded bytes. A send that raises no exception emits sequenceSent, and the
 * TrafficView below lists the packets that went to the printer.
 */
#include "operations/pages/sent_sequence_page.h"

#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <system_error>

#include "core/atomic_file.h"
#include "core/notation.h"
#include "core/text_utils.h"
#include "engine/engine_errors.h"
#include "frameio/packet_checks.h"
#include "operations/pages/traffic_view.h"
#include "shell/file_dialog_folder.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

// Pairs of description and pattern separated by '|'; the string goes through QtFileFilter before
// reaching the Qt file dialogs.
const QString kFilter =
    QStringLiteral("Pliki sekwencji sterujących(*.seq)|*.seq|Wszystkie pliki (*.*)|*.*");

}  // namespace

SentSequencePage::SentSequencePage(fp::ops::FrameEngine& engine, QWidget* parent)
    : QWidget(parent), engine_(engine) {
    auto* layout = new QGridLayout(this);
    auto* title = new QLabel(QStringLiteral("Sekwencja wysłana"), this);
    title->setObjectName(QStringLiteral("Title"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, 0, 0, 1, 4);

    SendSequenceME = new QPlainTextEdit(this);
    SendSequenceME->setObjectName(QStringLiteral("SendSequenceME"));
    SendSequenceME->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(SendSequenceME, 1, 0, 1, 4);

    int column = 0;
    auto* names = new QHBoxLayout;
    // Each button inserts its name as a notation token at the cursor, for example "<CR>"; the text
    // is captured by value, so every lambda keeps its own token.
    for (const char* name : {"ESC", "CR", "ENQ", "DLE", "BEL", "CAN"}) {
        const QString text = QStringLiteral("<%1>").arg(QLatin1String(name));
        auto* button = new QPushButton(text, this);
        button->setObjectName(QStringLiteral("%1BT").arg(QLatin1String(name)));
        connect(button, &QPushButton::clicked, this, [this, text] { InsertText(text); });
        names->addWidget(button);
        ++column;
    }
    CodeED = new QLineEdit(QStringLiteral("FF"), this);
    CodeED->setObjectName(QStringLiteral("CodeED"));
    // Two characters hold one byte in hex; CodeBTClick checks them before anything is inserted.
    CodeED->setMaxLength(2);
    CodeED->setMaximumWidth(40);
    names->addWidget(CodeED);
    CodeBT = new QPushButton(QStringLiteral("<#$..>"), this);
    CodeBT->setObjectName(QStringLiteral("CodeBT"));
    names->addWidget(CodeBT);
    names->addStretch(1);
    layout->addLayout(names, 2, 0, 1, 4);

    ChecksumBT = new QPushButton(QStringLiteral("Wylicz i uaktualnij sume kontrolna"), this);
    ChecksumBT->setObjectName(QStringLiteral("ChecksumBT"));
    OpenSequenceBT = new QPushButton(QStringLiteral("Otwórz plik z sekwencja..."), this);
    OpenSequenceBT->setObjectName(QStringLiteral("OpenSequenceBT"));
    SaveSequenceBT = new QPushButton(QStringLiteral("Zapisz sekwencje do pliku..."), this);
    SaveSequenceBT->setObjectName(QStringLiteral("SaveSequenceBT"));
    WriteSequenceBT = new QPushButton(QStringLiteral("Wyslij"), this);
    WriteSequenceBT->setObjectName(QStringLiteral("WriteSequenceBT"));
    layout->addWidget(ChecksumBT, 3, 0);
    layout->addWidget(OpenSequenceBT, 3, 1);
    layout->addWidget(SaveSequenceBT, 3, 2);
    layout->addWidget(WriteSequenceBT, 3, 3);
    // Only packets of the ToPrinter direction are listed here.
    Traffic = new TrafficView(fp::traffic::Direction::ToPrinter, this);
    Traffic->setObjectName(QStringLiteral("SentTraffic"));
    layout->addWidget(Traffic, 4, 0, 1, 4);
    // Spare height is shared one part to the memo and two parts to the traffic list.
    layout->setRowStretch(1, 1);
    layout->setRowStretch(4, 2);

    connect(CodeBT, &QPushButton::clicked, this, &SentSequencePage::CodeBTClick);
    connect(ChecksumBT, &QPushButton::clicked, this, &SentSequencePage::ChecksumBTClick);
    connect(OpenSequenceBT, &QPushButton::clicked, this, &SentSequencePage::OpenSequenceBTClick);
    connect(SaveSequenceBT, &QPushButton::clicked, this, &SentSequencePage::SaveSequenceBTClick);
    connect(WriteSequenceBT, &QPushButton::clicked, this, &SentSequencePage::WriteSequenceBTClick);
}

std::string SentSequencePage::SequenceBytes() const {
    return fp::TextToSequence(To1250(SendSequenceME->toPlainText()));
}

// The first TakePackets empties the collector, so the second returns only the packets made by this
// one SendStoredText and leaves the collector empty again.
fp::ops::OutgoingPackets SentSequencePage::PlanPackets(fp::ops::CollectingEngine& collector) {
    collector.TakePackets();
    collector.SendStoredText(SequenceBytes());
    return collector.TakePackets();
}

void SentSequencePage::InsertText(const QString& text) {
    SendSequenceME->insertPlainText(text);
    // Focus goes back to the memo so typing continues right after the inserted token.
    SendSequenceME->setFocus();
}

void SentSequencePage::CodeBTClick() {
    const QString code = CodeED->text().trimmed();
    // Only exactly two characters that parse as hex pass: "7f" inserts "<#$7F>", while "F" or "G1"
    // shows an error and inserts nothing.
    bool ok = code.size() == 2;
    if (ok) code.toInt(&ok, 16);
    if (!ok) {
        ShowActionError(this, QStringLiteral("Nieprawidłowy kod znaku."));
        return;
    }
    InsertText(QStringLiteral("<#$%1>").arg(code.toUpper()));
}

void SentSequencePage::ChecksumBTClick() {
    // The whole memo is replaced by the bytes with their checksum rebuilt, shown again in
    // printable notation.
    SendSequenceME->setPlainText(
        From1250(fp::SequenceToText(fp::ops::RebuildChecksum(SequenceBytes()))));
}

void SentSequencePage::LoadSequence(const QString& path) {
    QFile file(path);
    // The failure is thrown as fp::Error; OpenSequenceBTClick catches it and shows the message.
    if (!file.open(QIODevice::ReadOnly))
        throw fp::Error("Nie można odczytać pliku \"" + path.toStdString() + "\".");
    const QByteArray bytes = file.readAll();
    // The file holds notation text as SaveSequence wrote it, so From1250 turns it straight back
    // into memo text.
    SendSequenceME->setPlainText(From1250(bytes.toStdString()));
}

void SentSequencePage::SaveSequence(const QString& path) const {
    const std::string file = path.toStdString();
    // WriteFileAtomically returns an error number; any nonzero value becomes an fp::Error carrying
    // the system's message for it.
    if (const int err = fp::WriteFileAtomically(file, To1250(SendSequenceME->toPlainText()));
        err != 0)
        throw fp::Error("Nie można zapisać pliku \"" + file +
                        "\": " + std::generic_category().message(err));
}

void SentSequencePage::OpenSequenceBTClick() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Z jakiego pliku odczytać sekwencję sterującą?"), FileDialogFolder(),
        QtFileFilter(kFilter));
    // A cancelled dialog gives an empty path, and nothing happens.
    if (path.isEmpty()) return;
    // The path is recorded before loading, so this happens even when the load then fails.
    RememberChosenFile(path);
    try {
        LoadSequence(path);
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

void SentSequencePage::SaveSequenceBTClick() {
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Do jakiego pliku zapisać sekwencję sterującą?"), FileDialogFolder(),
        QtFileFilter(kFilter));
    if (path.isEmpty()) return;
    // As with opening, the chosen path is recorded before the save is tried.
    RememberChosenFile(path);
    try {
        SaveSequence(path);
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

void SentSequencePage::WriteSequenceBTClick() {
    const std::string text = SequenceBytes();
    try {
        engine_.SendStoredText(text);
    } catch (const fp::ECommError&) {
        return;  // already shown
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
        return;
    }
    // Reached only after SendStoredText returned normally, so the signal marks only sends that
    // went through.
    emit sequenceSent();
}

}  // namespace fpservice
