#include "operations/packets_dry_run.h"

#include <QStackedWidget>
#include <ostream>

#include "core/ini_file.h"
#include "core/notation.h"
#include "core/whole_number.h"
#include "operations/frames/base/control_values.h"
#include "operations/frames/base/packet_source.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "operations/operation_pages.h"
#include "operations/operations_window.h"
#include "operations/unanswered_boxes.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

void Complain(std::ostream& err, const QString& text) {
    err << "fpservice --packets: " << text.toStdString() << '\n';
}

fp::IniFile FrameSettings() {
    try {
        return fp::IniFile(FrameSettingsFilePath().toStdString());
    } catch (const std::exception&) {
        // Unreadable: the frames keep their defaults, as in the dialog.
        return fp::IniFile();
    }
}

}  // namespace

int RunPacketsDryRun(const QString& page, const QStringList& assignments, std::ostream& out,
                     std::ostream& err) {
    const auto tag = fp::ParseWholeNumberIn<int>(page.toStdString(), 1, fp::ops::kLastOperation);
    QStackedWidget stack;
    fp::ops::CollectingEngine collector;
    OperationPages pages(&stack, collector);
    if (!tag || !pages.Page(*tag)) {
        Complain(err, QStringLiteral("nie ma strony operacji \"%1\"").arg(page));
        return 2;
    }
    PacketSource* source = pages.Source(*tag);
    if (!source) {
        Complain(err, QStringLiteral("operacja %1 nie jest jeszcze dostępna w tej wersji programu")
                          .arg(*tag));
        return 2;
    }
    fp::IniFile settings = FrameSettings();
    pages.PrepareFrames(collector, settings);

    UnansweredBoxes boxes;
    try {
        for (const QString& assignment : assignments) {
            SetControlValue(pages.Page(*tag), assignment);
            // A control that warned about its value did not take it as given.
            if (const QStringList texts = boxes.Take(); !texts.isEmpty())
                throw ControlValueError(texts.join(QLatin1Char(' ')));
        }
    } catch (const ControlValueError& e) {
        Complain(err, QString::fromStdString(e.what()));
        return 2;
    }
    fp::ops::OutgoingPackets packets;
    try {
        packets = source->PlanPackets(collector);
    } catch (const std::exception& e) {
        err << FromEngine(e.what()).toStdString() << '\n';
        return 1;
    }
    // A question or warning while building: the frame's checks did not pass as they stood.
    if (const QStringList texts = boxes.Take(); !texts.isEmpty()) {
        err << texts.join(QLatin1Char(' ')).toStdString() << '\n';
        return 1;
    }
    for (const auto& packet : packets)
        out << packet.options << '\t' << fp::SequenceToText(packet.body) << '\n';
    return 0;
}

}  // namespace fpservice
