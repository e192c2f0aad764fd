#include "operations/operations_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <utility>

#include "core/scope_guard.h"
#include "engine/tfs115.h"
#include "operations/frames/base/basic_frame.h"
#include "operations/frames/sequences/read_sequence_frame.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "operations/operation_pages.h"
#include "operations/pages/control_send_pages.h"
#include "operations/pages/sent_sequence_page.h"
#include "operations/pages/traffic_view.h"
#include "shell/options_dialog.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"
#include "shell/tool_button.h"

namespace fpservice {

namespace {

constexpr int kNumberRole = Qt::UserRole;
constexpr int kSheetMargin = 2;
// How long the tree's selection stays put before its page reads the printer.
constexpr int kSelectionRestMs = 500;
constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 640;
// The window manager's frame and title around the dialog.
constexpr int kWindowFrame = 40;
// Pages narrower than this scroll sideways rather than squeeze the tree.
constexpr int kLeastPageWidth = 320;
// The splitter's handle and the dialog's own margins.
constexpr int kSplitterSlack = 40;
constexpr long kLargest = 10000;
// The item views' own text margins, which their size hints leave out.
constexpr int kTextSlack = 16;
// The dialog's size and the tree's width, in the frame settings file.
constexpr const char* kGeometrySection = "OperationsDlg";
// A failed action whose error box said nothing of its own.
constexpr const char* kActionFailed = "Operacja nie została wykonana.";
constexpr const char* kDocumentStillOpen =
    "Urządzenie jest w trybie transakcji: dokument pozostaje otwarty.";

void AddNodes(QTreeWidgetItem* parent, QTreeWidget* tree,
              const std::vector<fp::ops::CatalogueNode>& nodes) {
    for (const auto& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, FromEngine(node.caption));
        item->setData(0, kNumberRole, node.number);
        AddNodes(item, tree, node.children);
    }
}

}  // namespace

TOperationsDlg::TOperationsDlg(fp::TFS115& engine, QtEngineHost& host, TOptionsDlg* options,
                               const QString& frameSettingsPath, QWidget* parent)
    : QDialog(parent), engine_(engine), host_(host), options_(options) {
    setObjectName(QStringLiteral("FPOperations"));
    setWindowTitle(QStringLiteral("Operacje sterujące drukarki fiskalnej"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    try {
        frameSettings_ = fp::IniFile(frameSettingsPath.toStdString());
        frameSettingsText_ = frameSettings_.Text();
    } catch (const std::exception&) {
        // An unreadable file leaves the frames' defaults and is not overwritten.
        frameSettings_ = fp::IniFile();
    }
    frameEngine_ = std::make_unique<fp::ops::Tfs115FrameEngine>(engine_);
    recording_ = new OperationsRecording(*this, engine_);

    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("TreeSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter_ = splitter;
    TreePageControlPC = new QTabWidget(splitter);
    TreePageControlPC->setObjectName(QStringLiteral("TreePageControlPC"));
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TSTreeTabSheet"));
    TreePageControlPC->addTab(sheet, QStringLiteral("Operacje"));
    TreePageControlPC->tabBar()->hide();
    BuildToolbar(sheet);
    PageControl = new QStackedWidget(splitter);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    splitter->addWidget(TreePageControlPC);
    splitter->addWidget(PageControl);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    TimePanel = new QLabel(QStringLiteral("Czas wykonania: ..."), this);
    TimePanel->setObjectName(QStringLiteral("TimePanel"));
    TimePanel->setFrameShape(QFrame::Panel);
    TimePanel->setFrameShadow(QFrame::Sunken);
    TimePanel->hide();
    StatusPanel = new QLabel(this);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    StatusPanel->setFrameShape(QFrame::Panel);
    StatusPanel->setFrameShadow(QFrame::Sunken);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(TimePanel, 1);
    bottom->addWidget(StatusPanel, 1);
    layout->addLayout(bottom);

    pages_ = std::make_unique<OperationPages>(PageControl, *frameEngine_);
    SendSequenceME = pages_->SentSequence()->SendSequenceME;
    connect(SendSequenceME, &QPlainTextEdit::textChanged, this,
            &TOperationsDlg::SendSequenceMEChange);
    PrepareFrames();
    BuildTree();
    HookEngine();
    UpdateToolbar();
    RestoreGeometry();
    // The settings' OK sets the engine's error mode again: its page shows the mode in effect.
    if (options_) {
        options_->OnErrorModeApplied = [this](int) {
            for (const auto& [tag, frame] : pages_->Frames())
                if (auto* page = dynamic_cast<ErrorHandlingPage*>(frame)) page->ShowModeInEffect();
        };
    }
    if (Tree->topLevelItemCount() > 0) Tree->setCurrentItem(Tree->topLevelItem(0));
}

TOperationsDlg::~TOperationsDlg() {
    host_.SetTrafficViews({});
    SaveGeometry();
    for (const auto& [tag, frame] : pages_->Frames()) frame->SaveSettings(frameSettings_);
    if (!frameSettings_.Path().empty() && frameSettings_.Text() != frameSettingsText_) {
        try {
            frameSettings_.Save();
        } catch (const std::exception&) {
            // Nothing to tell the user while the program closes; the old file stays whole.
        }
    }
}

void TOperationsDlg::RestoreGeometry() {
    // The tree is wide enough for its longest caption beside the scroll bar; the dialog for
    // that tree and the widest page, as far as the screen allows: pages scroll beyond that.
    const int tree = std::max(
        TreePageControlPC->minimumSizeHint().width(),
        static_cast<const QAbstractItemView*>(Tree)->sizeHintForColumn(0) + 2 * Tree->frameWidth() +
            Tree->verticalScrollBar()->sizeHint().width() + 2 * kSheetMargin + kTextSlack);
    const QSize least = minimumSizeHint();
    const int pages = pages_->LargestPage().width();
    QSize room(kLargest, kLargest);
    if (const QScreen* shown = screen())
        room = (shown->availableGeometry().size() - QSize(kWindowFrame, kWindowFrame))
                   .expandedTo(least);
    const QSize fitted =
        QSize(std::max({kDefaultWidth, least.width(), tree + pages + kSplitterSlack}),
              std::max(kDefaultHeight, least.height()))
            .boundedTo(room);
    // What the user left it at, within reason: never below what the controls need.
    const auto saved = [this](const char* key, long fallback, long low, long high) {
        const long value = frameSettings_.ReadInteger(kGeometrySection, key, fallback);
        return int(std::clamp(value, low, std::max(low, high)));
    };
    const int width = saved("Width", fitted.width(), least.width(), kLargest);
    const int height = saved("Height", fitted.height(), least.height(), kLargest);
    resize(width, height);
    const int treeWidth = saved("TreeWidth", tree, TreePageControlPC->minimumSizeHint().width(),
                                width - kLeastPageWidth - kSplitterSlack);
    splitter_->setSizes({treeWidth, width - treeWidth});
}

void TOperationsDlg::SaveGeometry() {
    // Never shown: nothing the user chose.
    if (!shown_) return;
    frameSettings_.WriteInteger(kGeometrySection, "Width", width());
    frameSettings_.WriteInteger(kGeometrySection, "Height", height());
    frameSettings_.WriteInteger(kGeometrySection, "TreeWidth", splitter_->sizes().value(0));
}

void TOperationsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shown_ = true;
}

void TOperationsDlg::BuildToolbar(QWidget* sheet) {
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(kSheetMargin, kSheetMargin, kSheetMargin, kSheetMargin);
    auto* bar = new QHBoxLayout;
    ConfigureCOMSbt = AddToolButton(sheet, bar, "ConfigureCOMSbt",
                                    QStringLiteral("Opcje programu..."), QStyle::SP_ComputerIcon);
    RecordBT =
        AddToolButton(sheet, bar, "RecordBT", QStringLiteral("Rozpocznij rejestrowanie operacji"),
                      QStyle::SP_DialogYesButton);
    PlayBT =
        AddToolButton(sheet, bar, "PlayBT", QStringLiteral("Odtwarzaj zarejestrowane operacje"),
                      QStyle::SP_MediaPlay);
    RepeatBT = AddToolButton(sheet, bar, "RepeatBT",
                             QStringLiteral("Powtarzaj odtwarzanie zarejestrowanych operacji"),
                             QStyle::SP_BrowserReload);
    StopBT =
        AddToolButton(sheet, bar, "StopBT", QStringLiteral("Zakoncz rejestracje lub odtwarzanie"),
                      QStyle::SP_MediaStop);
    ShowOperationsBT = AddToolButton(sheet, bar, "ShowOperationsBT",
                                     QStringLiteral("Pokaz zarejestrowane operacje..."),
                                     QStyle::SP_FileDialogListView);
    LoadOperationsBT = AddToolButton(sheet, bar, "LoadOperationsBT",
                                     QStringLiteral("Odczytaj zarejestrowane operacje z pliku..."),
                                     QStyle::SP_DialogOpenButton);
    SaveOperationsBT = AddToolButton(sheet, bar, "SaveOperationsBT",
                                     QStringLiteral("Zapisz zarejestrowane operacje do pliku..."),
                                     QStyle::SP_DialogSaveButton);
    bar->addStretch(1);
    column->addLayout(bar);
    connect(ConfigureCOMSbt, &QToolButton::clicked, this, &TOperationsDlg::ConfigureCOMSbtClick);
    OperationsRecording* r = recording_;
    connect(RecordBT, &QToolButton::clicked, r, &OperationsRecording::Record);
    connect(PlayBT, &QToolButton::clicked, r, &OperationsRecording::PlayOnce);
    connect(RepeatBT, &QToolButton::clicked, r, &OperationsRecording::Repeat);
    connect(StopBT, &QToolButton::clicked, r, &OperationsRecording::Stop);
    connect(ShowOperationsBT, &QToolButton::clicked, r, &OperationsRecording::ShowOperations);
    connect(LoadOperationsBT, &QToolButton::clicked, r,
            &OperationsRecording::LoadOperationsFromFile);
    connect(SaveOperationsBT, &QToolButton::clicked, r, &OperationsRecording::SaveOperationsToFile);

    Tree = new QTreeWidget(sheet);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(Tree, 1);
    Tree->installEventFilter(this);
    connect(Tree, &QTreeWidget::currentItemChanged, this, [this] { TreeChange(); });
    connect(Tree, &QTreeWidget::itemClicked, this, [this] { ShowPageRested(); });
    restTimer_ = new QTimer(this);
    restTimer_->setObjectName(QStringLiteral("PageRestTimer"));
    restTimer_->setSingleShot(true);
    restTimer_->setInterval(kSelectionRestMs);
    connect(restTimer_, &QTimer::timeout, this, [this] { ShowPageRested(); });
}

void TOperationsDlg::BuildTree() {
    AddNodes(nullptr, Tree, fp::ops::PruneCatalogue(fp::ops::StoredCatalogue()));
    Tree->expandAll();
}

void TOperationsDlg::PrepareFrames() {
    frameEngine_->SetClearSentView([this] {
        if (SendSequenceME) SendSequenceME->clear();
    });
    pages_->PrepareFrames(*frameEngine_, frameSettings_);
    for (const auto& [tag, frame] : pages_->Frames()) {
        connect(frame, &TBasicFrame::actionStarted, this, [this] { host_.ResetCancel(); });
        connect(frame, &TBasicFrame::actionFinished, this,
                [this, tag = tag, frame = frame](bool ok) {
                    if (!ok) ShowFailure(tag, frame->LastFailure());
                });
    }
}

void TOperationsDlg::SendSequenceMEChange() {
    // The view's own buttons and the checksum tool change it too: that was not sent.
    if (engineWriting_) recording_->SentViewChanged();
}

void TOperationsDlg::ShowFailure(int tag, const QString& failure) {
    // The panel says "OK" only for a command the printer did; whatever an exchange of the
    // action said before its failure is no word on the action.
    QString text =
        failure.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts)
            .join(QStringLiteral(", "));
    if (text.isEmpty()) text = QString::fromUtf8(kActionFailed);
    // The technician drives a document there by hand: it is not cancelled, only told of.
    if (fp::ops::InTopGroup(tag, fp::ops::kTransactionsGroup)) {
        try {
            if (engine_.DocumentOpen().value_or(false))
                text += QStringLiteral(" – ") + QString::fromUtf8(kDocumentStillOpen);
        } catch (const std::exception&) {
            // The link is busy or gone: the failure alone is told.
        }
    }
    StatusPanel->setText(text);
}

void TOperationsDlg::HookEngine() {
    QtEngineHost::TrafficViews views;
    TrafficView* sentTraffic = pages_->SentSequence()->Traffic;
    sentTraffic->SetRecord(&engine_.Traffic());
    views.sent = [this, sentTraffic](const QString& text) {
        sentTraffic->Refresh();
        if (!SendSequenceME) return;
        engineWriting_ = true;
        fp::ScopeGuard done([this] { engineWriting_ = false; });
        SendSequenceME->setPlainText(text);
    };
    if (auto* frame = dynamic_cast<TReadSequenceFrame*>(Frame(fp::ops::kReceivedSequencePage))) {
        QPlainTextEdit* received = frame->Sequence;
        TrafficView* receivedTraffic = frame->Traffic;
        receivedTraffic->SetRecord(&engine_.Traffic());
        views.received = [received, receivedTraffic](const QString& text) {
            receivedTraffic->Refresh();
            received->setPlainText(text);
        };
    }
    // "OK" comes only from an exchange the printer did: in the display mode too, where the
    // status question after each command tells a refusal.
    views.status = [this](const QString& text) { StatusPanel->setText(text); };
    views.time = [this](const QString& text) {
        TimePanel->setText(text);
        TimePanel->show();
    };
    // The engine measures only when the user asked for it in the time options.
    views.timeVisible = [this] { return engine_.Settings().timeMeasureMode != 0; };
    host_.SetTrafficViews(std::move(views));
}

QWidget* TOperationsDlg::Page(int tag) const {
    return pages_->Page(tag);
}

TBasicFrame* TOperationsDlg::Frame(int tag) const {
    return pages_->Frame(tag);
}

int TOperationsDlg::NodeNumber(const QTreeWidgetItem* item) {
    return item ? item->data(0, kNumberRole).toInt() : -1;
}

QTreeWidgetItem* TOperationsDlg::Node(int tag) const {
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        if (NodeNumber(*it) == tag) return *it;
    return nullptr;
}

bool TOperationsDlg::SelectOperation(int tag) {
    QTreeWidgetItem* node = Node(tag);
    if (!node) return false;
    Tree->setCurrentItem(node);
    ShowPageRested();
    return true;
}

int TOperationsDlg::CurrentTag() const {
    const QVariant tag = PageControl->currentWidget()->property("tag");
    return tag.isValid() ? tag.toInt() : -1;
}

void TOperationsDlg::TreeChange() {
    if (recording_->Playing()) return;
    const int number = NodeNumber(Tree->currentItem());
    QWidget* page = number >= 0 ? Page(number) : nullptr;
    // An operation the tree shows under two names is titled as the node chosen.
    if (page) pages_->SetTitle(number, Tree->currentItem()->text(0));
    PageControl->setCurrentIndex(page ? PageControl->indexOf(page) : 0);
    TimePanel->hide();
    TimePanel->setText(QStringLiteral("Czas wykonania: ..."));
    // Picking an operation to insert into a sequence talks to no printer.
    restingTag_ = page && !recording_->Choosing() && Frame(number) ? number : -1;
    if (restingTag_ >= 0)
        restTimer_->start();
    else
        restTimer_->stop();
}

void TOperationsDlg::ShowPageRested() {
    restTimer_->stop();
    const int tag = std::exchange(restingTag_, -1);
    if (tag < 0 || tag != NodeNumber(Tree->currentItem()) || recording_->Playing() ||
        recording_->Choosing())
        return;
    if (TBasicFrame* frame = Frame(tag)) frame->PageShown();
}

QList<QWidget*> TOperationsDlg::TabStops() const {
    QList<QWidget*> inputs{Tree};
    QList<QWidget*> buttons;
    QWidget* page = PageControl->currentWidget();
    if (!page || !PageControl->isEnabled()) return inputs;
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(this) || !w->isEnabled() ||
            w->focusProxy())
            continue;
        auto* button = qobject_cast<QAbstractButton*>(w);
        (button && IsActionButtonTag(button->property("tag").toInt()) ? buttons : inputs) << w;
    }
    return inputs + buttons;
}

bool TOperationsDlg::focusNextPrevChild(bool next) {
    const QList<QWidget*> stops = TabStops();
    // The focus may sit inside a composite control (a spin box's line edit).
    QWidget* focus = focusWidget();
    qsizetype at = -1;
    for (QWidget* w = focus; w && at < 0 && w != this; w = w->parentWidget()) at = stops.indexOf(w);
    if (at < 0) {
        // Somewhere outside the cycle (the toolbar): the ordinary order.
        if (focus && !Tree->isAncestorOf(focus) && focus != Tree &&
            !PageControl->isAncestorOf(focus))
            return QDialog::focusNextPrevChild(next);
        at = next ? -1 : 0;
    }
    const qsizetype count = stops.size();
    QWidget* target = stops[((next ? at + 1 : at - 1) % count + count) % count];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (auto* area = qobject_cast<QScrollArea*>(PageControl->currentWidget());
        area && area->isAncestorOf(target))
        area->ensureWidgetVisible(target);
    return true;
}

bool TOperationsDlg::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a node goes into its page; on a group it opens or closes the group.
    if (watched == Tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QTreeWidgetItem* item = Tree->currentItem();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && item) {
            ShowPageRested();
            if (NodeNumber(item) < 0) {
                item->setExpanded(!item->isExpanded());
            } else if (const QList<QWidget*> stops = TabStops(); stops.size() > 1) {
                focusNextPrevChild(true);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TOperationsDlg::ConfigureCOMSbtClick() {
    if (!options_) return;
    options_->SelectCommunicationPage();
    options_->RunDialog();
}

void TOperationsDlg::UpdateToolbar() {
    const OperationsRecording& r = *recording_;
    const bool playing = r.Playing();
    const bool idle = !r.Replaying() && !r.Recording() && !r.Choosing();
    const bool any = !r.Steps().empty();
    Tree->setEnabled(!playing);
    // The replay waits with the window alive: a page's own send would slip in between steps.
    PageControl->setEnabled(!playing);
    RecordBT->setEnabled(idle);
    PlayBT->setEnabled(idle && any);
    RepeatBT->setEnabled(idle && any);
    ShowOperationsBT->setEnabled(idle && any);
    LoadOperationsBT->setEnabled(idle);
    SaveOperationsBT->setEnabled(idle && any);
    StopBT->setEnabled(!r.Choosing() && (playing || r.Recording()));
}

void TOperationsDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && recording_->Playing())
        recording_->Stop();
}

void TOperationsDlg::hideEvent(QHideEvent* event) {
    // A replay goes on only in sight of its Stop button.
    if (recording_->Playing()) recording_->Stop();
    restTimer_->stop();
    restingTag_ = -1;
    QDialog::hideEvent(event);
}

}  // namespace fpservice
