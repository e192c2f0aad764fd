/*
 * Runs the animation actions on the printer: uploads an animation file, removes one, reads its
 * CRC, makes one active, switches animation off, or lists the stored ones. The constructor lays
 * out the action combo, file path with a browse button, sync box, progress bar, CRC and time
 * labels, and a read-only list. Execute takes the action index and the name from AnimationName,
 * converts the name to the printer charset and dispatches. The CRC and list actions share
 * AskAnimation, which checks the reply checksum and cuts out the answer text.
 */
#include "operations/pages/animation_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>

#include "core/command_names.h"
#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/reply_check.h"
#include "core/service_builders.h"
#include "core/text_utils.h"
#include "shell/qt_text.h"

namespace fpservice {

using namespace fp::names::code;

namespace {

// The values follow the order of the action combo items, since Execute switches on currentIndex;
// the List value is reached through the default branch.
enum Action { Program = 0, Remove = 1, Crc = 2, SetActive = 3, SwitchOff = 4, List = 5 };

}  // namespace

AnimationPage::AnimationPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    AnimationActionCB =
        form.Combo("AnimationActionCB", QStringLiteral("Akcja:"),
                   {QStringLiteral("Zaprogramuj"), QStringLiteral("Usuń"),
                    QStringLiteral("Pobierz CRC"), QStringLiteral("Ustaw aktywną"),
                    QStringLiteral("Wyłącz"), QStringLiteral("Pobierz listę (od TRIVELE 2.0)")});
    auto* fileRow = new QHBoxLayout;
    AnimationFileEd = new QLineEdit(this);
    AnimationFileEd->setObjectName(QStringLiteral("AnimationFileEd"));
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("AnimationFileBT"));
    fileRow->addWidget(AnimationFileEd, 1);
    fileRow->addWidget(browse);
    form.Layout()->addRow(QStringLiteral("Plik:"), fileRow);
    // The file dialog opens at the current path text; a cancelled dialog returns an empty path and
    // leaves the field as it was.
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QString(), AnimationFileEd->text());
        if (!path.isEmpty()) AnimationFileEd->setText(path);
    });
    AnimationSyncChb = new QCheckBox(QStringLiteral("Synchronizacja"), this);
    AnimationSyncChb->setObjectName(QStringLiteral("AnimationSyncChb"));
    form.Layout()->addRow(AnimationSyncChb);
    AnimationProgressBar = new QProgressBar(this);
    AnimationProgressBar->setObjectName(QStringLiteral("AnimationProgressBar"));
    AnimationProgressBar->setValue(0);
    form.Layout()->addRow(AnimationProgressBar);
    AnimationCRCLabel = new QLabel(QStringLiteral("CRC:"), this);
    AnimationCRCLabel->setObjectName(QStringLiteral("AnimationCRCLabel"));
    form.Layout()->addRow(AnimationCRCLabel);
    AnimationPrgTimeLabel = new QLabel(QStringLiteral("Czas:"), this);
    AnimationPrgTimeLabel->setObjectName(QStringLiteral("AnimationPrgTimeLabel"));
    form.Layout()->addRow(AnimationPrgTimeLabel);
    AnimationList = new QPlainTextEdit(this);
    AnimationList->setObjectName(QStringLiteral("AnimationList"));
    AnimationList->setReadOnly(true);
    form.Layout()->addRow(AnimationList);
    AddActionButton("ProgramAnimationBT", QStringLiteral("Wyślij"));
}

// When the field names an existing file, only its file name is sent (an existing "C:/a/logo.bin"
// gives "logo.bin"); otherwise the field text itself is taken as the name.
std::string AnimationPage::AnimationName() const {
    const QFileInfo file(AnimationFileEd->text());
    return To1250(file.isFile() ? file.fileName() : AnimationFileEd->text());
}

// Asks with checksum and wrap, up to limit reply bytes, then checks the reply checksum on the body
// in the engine's native form (Taxi framing when the kind is Taxi). A reply of one byte or less or
// a failed check gives empty text; otherwise the text after the animation code up to the next "/"
// is returned.
std::string AnimationPage::AskAnimation(const std::string& body, std::size_t limit) {
    const std::string reply = Ask({body, fp::opt::ChecksumAndWrap, limit, false});
    const fp::ReplyChecksumCheck check = fp::CheckReplyChecksum(
        fp::NativeReplyBody(reply, Engine().Kind() == fp::ProtocolKind::Taxi));
    if (reply.size() <= 1 || !check.ok) return {};
    fp::Tokenizer t(check.body);
    t.Next(kAnimation);
    return t.Next("/");
}

void AnimationPage::Upload(const std::string& name) {
    const QString path = AnimationFileEd->text();
    // The upload needs a real file; a typed name alone is not enough for Program.
    if (!QFileInfo(path).isFile()) throw fp::Error("Wybierz plik z animacją");
    QElapsedTimer took;
    took.start();
    Engine().UploadFile(
        path.toStdString(), name,
        [this](std::size_t position, std::size_t size) {
            // The progress callback resets the maximum on each call, so the bar follows the size
            // reported by the upload.
            AnimationProgressBar->setMaximum(static_cast<int>(size));
            AnimationProgressBar->setValue(static_cast<int>(position));
        },
        AnimationSyncChb->isChecked(), Port());
    // The elapsed milliseconds are shown as HH:mm:ss; 75000 ms gives "00:01:15".
    AnimationPrgTimeLabel->setText(QStringLiteral("Czas: ") +
                                   QTime(0, 0)
                                       .addMSecs(static_cast<int>(took.elapsed()))
                                       .toString(QStringLiteral("HH:mm:ss")));
}

void AnimationPage::Execute() {
    const int action = AnimationActionCB->currentIndex();
    const std::string name = AnimationName();
    // Actions Program through SetActive need a name; SwitchOff and List work without one.
    if (name.empty() && action < SwitchOff)
        throw fp::Error("Wybierz plik z animacją lub podaj nazwę");
    const std::string converted = Engine().ToPrinterCharset(name);
    switch (action) {
        case Program: Upload(converted); return;
        case Remove:
            Engine().Send(fp::cmd::AnimationCommand9(converted), fp::opt::ChecksumAndWrap, Port());
            return;
        case Crc:
            AnimationCRCLabel->setText(
                QStringLiteral("CRC: ") +
                From1250(AskAnimation(fp::cmd::AnimationCommand10(converted), 2048)));
            return;
        case SetActive:
            Engine().Send(fp::cmd::AnimationCommand20(converted), fp::opt::ChecksumAndWrap, Port());
            return;
        case SwitchOff:
            // Switching off sends the set-active command with an empty name.
            Engine().Send(fp::cmd::AnimationCommand20(""), fp::opt::ChecksumAndWrap, Port());
            return;
        default: {
            // The list reply is split on ";", and each entry is converted back from the printer
            // charset and shown on its own line.
            const std::string list = AskAnimation(fp::cmd::AnimationQuery30(), 2500);
            QStringList lines;
            fp::Tokenizer t(list);
            while (!t.Empty()) lines << From1250(Engine().FromPrinterCharset(t.Next(";")));
            AnimationList->setPlainText(lines.join(QLatin1Char('\n')));
        }
    }
}

}  // namespace fpservice
