/*
 * A message window that lets "Ok" through only after the user ticks a confirmation box. The
 * constructor ties the box's tick to the button's enabled state and puts the word-wrapped label in
 * a vertically scrolling area. SetMessage sets the text and sizes the window to fit it, within
 * limits taken from the screen. showEvent clears the tick at every showing, so each message needs
 * a fresh confirmation. ShowModal is SetMessage followed by exec.
 */
#include "shell/msg_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace fpservice {

TMsgDlg::TMsgDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MsgDlg"));
    setWindowTitle(QStringLiteral("Wiadomość"));
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("MessageLabel"));
    message_->setWordWrap(true);
    confirm_ = new QCheckBox(QStringLiteral("Potwierdzam wykonanie"));
    confirm_->setObjectName(QStringLiteral("ConfirmCB"));
    ok_ = new QPushButton(QStringLiteral("Ok"));
    ok_->setObjectName(QStringLiteral("OkBtn"));
    // Ticking the box enables Ok and unticking disables it again. The button's state at each
    // showing is set in showEvent.
    connect(confirm_, &QCheckBox::toggled, ok_, &QPushButton::setEnabled);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(confirm_);
    row->addStretch();
    row->addWidget(ok_);
    // A message longer than the screen scrolls instead of being cut.
    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("MessageScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // A resizable widget makes the label follow the area's width, so the text wraps at the visible
    // width. With horizontal scrolling off, long text can only scroll vertically.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(message_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addLayout(row);
    // This is the starting size before any message is set; SetMessage resizes the window.
    resize(kMinWidth, kMinHeight);
}

void TMsgDlg::SetMessage(const QString& text) {
    message_->setText(text);
    // The window takes the size the message needs, within the screen.
    const QRect screen =
        this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QMargins margins = layout()->contentsMargins();
    // The horizontal space besides the label: the layout's side margins plus the vertical scroll
    // bar's width, which is reserved even when no scroll bar shows.
    const int chrome =
        margins.left() + margins.right() + scroll_->verticalScrollBar()->sizeHint().width();
    // The label's preferred width plus chrome, clamped between kMinWidth and two thirds of the
    // screen width. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires. For example, a 1920-wide screen caps the width at 1280.
    const int width = std::clamp(message_->sizeHint().width() + chrome, kMinWidth,
                                 std::max(kMinWidth, screen.width() * 2 / 3));
    // The height is that of the text wrapped at the width the label will actually get.
    const int textHeight = message_->heightForWidth(width - chrome);
    // The vertical space besides the text: the top and bottom margins, one spacing between the
    // scroll area and the button row, and the taller of the button and the checkbox.
    const int others = margins.top() + margins.bottom() + layout()->spacing() +
                       std::max(ok_->sizeHint().height(), confirm_->sizeHint().height());
    // Clamped between kMinHeight and three quarters of the screen height, so text beyond that
    // scrolls. For example, a 768-high screen gives a cap of 576.
    const int height =
        std::clamp(textHeight + others, kMinHeight, std::max(kMinHeight, screen.height() * 3 / 4));
    resize(width, height);
}

void TMsgDlg::ShowModal(const QString& text) {
    SetMessage(text);
    exec();
}

void TMsgDlg::showEvent(QShowEvent* event) {
    // The reset happens on every showing, including a show() that does not go through ShowModal.
    confirm_->setChecked(false);
    ok_->setEnabled(false);
    QDialog::showEvent(event);
}

}  // namespace fpservice
