/*
 * Builds one animation action at a time from the Action combo. The entry of anim::Actions() at the
 * chosen index decides which buttons and controls are enabled. anim::SendPackets and
 * anim::ReadPacket turn the action and the file path into packets. For action 0 they also get the
 * whole file's bytes, read before any packet is built. The send path fills the progress bar from
 * the packet count. The read path adds at most one packet, and each reply's text is appended to
 * the Output memo.
 */
#include "operations/frames/animation/animation_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <cerrno>

#include "core/errors.h"
#include "core/file_bytes.h"
#include "frameio/packet_checks.h"
#include "operations/frame_pages.h"
#include "operations/frames/status/memo_frame.h"
#include "operations/model/animation/animation_actions.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace anim = fp::ops::anim;

namespace {

// Larger than any animation a display keeps.
constexpr std::size_t kMaxAnimationBytes = 16u << 20;

}  // namespace

TAnimationFrame::TAnimationFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    // Replies read through ReadPacket are capped at this limit instead of the default one.
    SetReplyLimit(2500);
    Action = new QComboBox(this);
    Action->setObjectName(QStringLiteral("Action"));
    // The combo's item order is the order of anim::Actions(), so currentIndex can be used directly
    // as an index into that table and as the action number given to the packet builders.
    for (const anim::Action& action : anim::Actions())
        Action->addItem(QString::fromUtf8(action.caption));
    Synchronization = new QCheckBox(QStringLiteral("Synchronizacja"), this);
    Synchronization->setObjectName(QStringLiteral("Synchronization"));
    AnimationLabel = new QLabel(QStringLiteral("Plik"), this);
    Animation = new QLineEdit(this);
    Animation->setObjectName(QStringLiteral("Animation"));
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setValue(0);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Akcja"), Action);
    form->addRow(Synchronization);
    form->addRow(AnimationLabel, Animation);
    form->addRow(Progress);
    Body()->addLayout(form);
    Output = AddMemo(this, QStringLiteral("Output"));
    Body()->addWidget(Output, 1);
    connect(Action, &QComboBox::currentIndexChanged, this, [this] { ActionChange(); });
    // Run once here so the enabled state already matches the first action before any change signal
    // arrives.
    ActionChange();
}

void TAnimationFrame::ActionChange() {
    // currentIndex is -1 while nothing is chosen; clamping to 0 keeps the table lookup in range.
    const int index = std::max(0, Action->currentIndex());
    const anim::Action& action = anim::Actions()[static_cast<std::size_t>(index)];
    ButtonSend->setEnabled(action.send);
    ButtonRead->setEnabled(action.read);
    // Only read actions write into Output, so the memo is disabled with the read button.
    Output->setEnabled(action.read);
    Synchronization->setEnabled(action.sync);
    AnimationLabel->setEnabled(action.file);
    Animation->setEnabled(action.file);
    Progress->setEnabled(action.progress);
}

void TAnimationFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    const int action = Action->currentIndex();
    const std::string path = Animation->text().toStdString();
    std::string bytes;
    // Only action 0 needs the file's contents; other actions get an empty byte string.
    if (action == 0) {
        std::optional<std::string> file = fp::ReadWholeFile(path, kMaxAnimationBytes);
        // On failure, errno from the read and the size cap give the reason shown to the user, for
        // example a file larger than the cap.
        if (!file)
            throw fp::Error("Nie można odczytać pliku \"" + path +
                            "\": " + fp::ReadFailureReason(errno, kMaxAnimationBytes));
        bytes = std::move(*file);
    }
    for (const std::string& packet : anim::SendPackets(action, path, bytes))
        fp::ops::AddPacket(packets, packet);
    // The maximum is kept at 1 or more, because a bar with a zero range shows a busy indicator.
    // With 3 packets the maximum and the value are both 3, so the bar shows full.
    Progress->setMaximum(std::max<int>(1, static_cast<int>(packets.size())));
    Progress->setValue(static_cast<int>(packets.size()));
}

void TAnimationFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    const std::string packet =
        anim::ReadPacket(Action->currentIndex(), Animation->text().toStdString());
    // An empty packet means the action has nothing to read, and the list stays as the base class
    // left it.
    if (!packet.empty()) fp::ops::AddPacket(packets, packet);
}

// The text after "@A" as it came: the page reads without the frame and checksum check.
void TAnimationFrame::ProcessReply(const std::string& reply) {
    // The reply text is converted from the printer's charset before it becomes a QString.
    Output->appendPlainText(
        FromEngine(CommunicationObject()->FromPrinterCharset(anim::ReplyText(reply))));
}

void AddAnimationFrames(FrameFactories& factories) {
    // The frame is registered under its class name, which is how it is looked up by name.
    AddFrame<TAnimationFrame>(factories, "TAnimationFrame");
}

}  // namespace fpservice
