/*
 * Builds the packets of a single operation page for the command line without a printer. The page
 * is created off-screen on a collecting engine with the NAME=VALUE settings, prepared with the
 * frame settings file, and its controls are set from the assignments. Exit code 2 means bad input,
 * 1 a failure or a message box while planning, and 0 the packets written to `out`.
 */
#include "operations/packets_dry_run.h"

#include <QStackedWidget>
#include <ostream>

#include "core/ini_file.h"
#include "core/notation.h"
#include "core/whole_number.h"
#include "operations/frames/base/control_codec.h"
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

// A missing or unreadable file gives an empty settings set instead of an error.
fp::IniFile FrameSettings() {
    try {
        return fp::IniFile(FrameSettingsFilePath().toStdString());
    } catch (const std::exception&) {
        // Unreadable: the frames keep their defaults, as in the dialog.
        return fp::IniFile();
    }
}

// The program settings of "NAME=VALUE" options; throws ControlValueError for what it cannot
// take.
fp::ops::CollectingEngine::Settings ProgramSettings(const QStringList& options) {
    // For example "Charset=2" selects charset 2, and "Charset=4" is refused because the index
    // takes only 0 to 3.
    fp::ops::CollectingEngine::Settings settings;
    for (const QString& option : options) {
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        const QString name = option.left(equals);
        const QString value = option.mid(equals + 1);
        const std::string text = To1250(value);
        auto index = [&] {
            const auto number = fp::ParseWholeNumberIn<int>(value.toStdString(), 0, 3);
            if (!number)
                throw ControlValueError(
                    QStringLiteral("opcja \"%1\" nie przyjmuje wartości \"%2\"").arg(name, value));
            return *number;
        };
        // A missing "=" gives -1 and a leading "=" gives 0; both are refused. The index is parsed
        // only for Charset and ProtocolKind.
        if (equals <= 0)
            throw ControlValueError(
                QStringLiteral("oczekiwano NAZWA=WARTOŚĆ zamiast \"%1\"").arg(option));
        if (name == QLatin1String("CashName"))
            settings.cashName = text;
        else if (name == QLatin1String("CashierName"))
            settings.cashierName = text;
        else if (name == QLatin1String("IgnoredParameter"))
            settings.ignoredParameter = text;
        else if (name == QLatin1String("Charset"))
            settings.charset = static_cast<fp::PrinterCharset>(index());
        else if (name == QLatin1String("ProtocolKind"))
            settings.kind = static_cast<fp::ProtocolKind>(index());
        else
            throw ControlValueError(QStringLiteral("nie ma opcji \"%1\"").arg(name));
    }
    return settings;
}

}  // namespace

int RunPacketsDryRun(const QString& page, const QStringList& assignments,
                     const QStringList& options, std::ostream& out, std::ostream& err) {
    // The page number must lie between 1 and the catalogue's last operation.
    const auto tag = fp::ParseWholeNumberIn<int>(page.toStdString(), 1, fp::ops::kLastOperation);
    // Refused before any page is built: without a page number every page would be.
    if (!tag) {
        Complain(err, QStringLiteral("nie ma strony operacji \"%1\"").arg(page));
        return 2;
    }
    fp::ops::CollectingEngine::Settings settings;
    try {
        settings = ProgramSettings(options);
    } catch (const ControlValueError& e) {
        Complain(err, QString::fromStdString(e.what()));
        return 2;
    }
    QStackedWidget stack;
    fp::ops::CollectingEngine collector(settings);
    // The tag limits the pages built to this one.
    OperationPages pages(&stack, collector, tag);
    if (!pages.Page(*tag)) {
        Complain(err, QStringLiteral("nie ma strony operacji \"%1\"").arg(page));
        return 2;
    }
    PacketSource* source = pages.Source(*tag);
    if (!source) {
        // The pages the tree never offers have nothing to send.
        Complain(err,
                 QStringLiteral("operacja %1 nie ma strony w drzewie operacji i nic nie wysyła")
                     .arg(*tag));
        return 2;
    }
    fp::IniFile frameSettings = FrameSettings();
    pages.PrepareFrames(collector, frameSettings);

    // Collects the texts of message boxes that nobody answered, which stands for a warning raised
    // by a control or by a frame.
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
    // One line per packet: its options, a tab, then the body as sequence text.
    for (const auto& packet : packets)
        out << packet.options << '\t' << fp::SequenceToText(packet.body) << '\n';
    return 0;
}

}  // namespace fpservice
