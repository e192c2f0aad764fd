/*
 * A read-only page that receives raw bytes from the printer and shows them. Before each read,
 * ReadPacket sets the read limits from the end type combo, either a byte count or an end
 * character, and then hands off to TReadFrame::ReadPacket. ProcessReply shows the reply with its
 * control bytes written out as text. The file also registers the page with the frame factories.
 */
#include "operations/frames/sequences/read_sequence_frame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/notation.h"
#include "operations/frame_pages.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "operations/pages/traffic_view.h"
#include "shell/qt_text.h"

namespace fpservice {

TReadSequenceFrame::TReadSequenceFrame(QWidget* parent) : TReadFrame(parent) {
    auto* form = new QFormLayout;
    EndType = new QComboBox(this);
    EndType->setObjectName(QStringLiteral("EndType"));
    EndType->addItems({QStringLiteral("Ilość bajtów, po odebraniu których odczyt jest kończony"),
                       QStringLiteral("Znak, po odebraniu którego odczyt jest kończony")});
    form->addRow(EndType);
    Count = new QLineEdit(QStringLiteral("256"), this);
    Count->setObjectName(QStringLiteral("Count"));
    form->addRow(QStringLiteral("Ilość bajtów:"), Count);
    // The end character is typed in control-character notation, which TextToControlChars turns
    // into bytes before it is used.
    Char = new QLineEdit(QStringLiteral("<ESC>\\"), this);
    Char->setObjectName(QStringLiteral("Char"));
    form->addRow(QStringLiteral("Znak:"), Char);
    Body()->addLayout(form);
    Sequence = new QPlainTextEdit(this);
    Sequence->setObjectName(QStringLiteral("Sequence"));
    Sequence->setReadOnly(true);
    Sequence->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Body()->addWidget(Sequence, 1);
    Traffic = new TrafficView(fp::traffic::Direction::FromPrinter, this);
    Traffic->setObjectName(QStringLiteral("ReceivedTraffic"));
    Body()->addWidget(Traffic, 2);
}

std::string TReadSequenceFrame::ReadPacket() {
    // Index 0 reads up to a byte count with no terminator; for example "256" sets a limit of 256.
    // Text such as "abc" or "0" throws before anything is read.
    if (EndType->currentIndex() == 0) {
        bool ok = false;
        const int count = Count->text().trimmed().toInt(&ok);
        if (!ok || count < 1) throw fp::Error("Ilość bajtów musi być liczbą większą od zera.");
        SetReplyLimit(std::size_t(count));
        SetReplyTerminator({});
    } else {
        // In end-character mode the limit is set to 65535, so the terminator is what normally ends
        // the read.
        SetReplyLimit(65535);
        SetReplyTerminator(fp::TextToControlChars(To1250(Char->text())));
    }
    return TReadFrame::ReadPacket();
}

void TReadSequenceFrame::ProcessReply(const std::string& reply) {
    Sequence->setPlainText(From1250(fp::ControlCharsToText(reply)));
}

void AddSequenceFrames(FrameFactories& factories) {
    AddFrame<TReadSequenceFrame>(factories, "TReadSequenceFrame");
}

}  // namespace fpservice
