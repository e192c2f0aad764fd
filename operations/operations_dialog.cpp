#include "operations/operations_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/tfs115.h"
#include "operations/frames/base/basic_frame.h"
#include "operations/frames/sequences/read_sequence_frame.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "operations/operation_pages.h"
#include "operations/pages/sent_sequence_page.h"
#include "shell/options_dialog.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

constexpr int kNumberRole = Qt::UserRole;
constexpr int kReceivedSequencePage = 57;
constexpr int kSheetMargin = 2;
constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 640;
// The splitter's handle and the dialog's own margins.
constexpr int kSplitterSlack = 40;
constexpr long kLargest = 10000;
// The item views' own text margins, which their size hints leave out.
constexpr int kTextSlack = 16;
// The dialog's size and the tree's width, in the frame settings file.
constexpr const char* kGeometrySection = "OperationsDlg";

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
    PageControl->setFocusPolicy(Qt::StrongFocus);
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
    PrepareFrames();
    BuildTree();
    HookEngine();
    UpdateToolbar();
    RestoreGeometry();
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
    // that tree and the widest page.
    const int tree = std::max(
        TreePageControlPC->minimumSizeHint().width(),
        static_cast<const QAbstractItemView*>(Tree)->sizeHintForColumn(0) + 2 * Tree->frameWidth() +
            Tree->verticalScrollBar()->sizeHint().width() + 2 * kSheetMargin + kTextSlack);
    const QSize least = minimumSizeHint();
    const int pages = PageControl->minimumSizeHint().width();
    const QSize fitted(std::max({kDefaultWidth, least.width(), tree + pages + kSplitterSlack}),
                       std::max(kDefaultHeight, least.height()));
    // What the user left it at, within reason: never below what the controls need.
    const auto saved = [this](const char* key, long fallback, long low, long high) {
        const long value = frameSettings_.ReadInteger(kGeometrySection, key, fallback);
        return int(std::clamp(value, low, std::max(low, high)));
    };
    const int width = saved("Width", fitted.width(), least.width(), kLargest);
    const int height = saved("Height", fitted.height(), least.height(), kLargest);
    resize(width, height);
    const int treeWidth = saved("TreeWidth", tree, TreePageControlPC->minimumSizeHint().width(),
                                width - pages - kSplitterSlack);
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
    auto button = [&](QToolButton*& field, const char* name, const QString& hint,
                      QStyle::StandardPixmap icon) {
        field = new QToolButton(sheet);
        field->setObjectName(QString::fromLatin1(name));
        field->setToolTip(hint);
        field->setIcon(style()->standardIcon(icon));
        field->setAutoRaise(true);
        bar->addWidget(field);
    };
    button(ConfigureCOMSbt, "ConfigureCOMSbt", QStringLiteral("Opcje programu..."),
           QStyle::SP_ComputerIcon);
    button(RecordBT, "RecordBT", QStringLiteral("Rozpocznij rejestrowanie operacji"),
           QStyle::SP_DialogYesButton);
    button(PlayBT, "PlayBT", QStringLiteral("Odtwarzaj zarejestrowane operacje"),
           QStyle::SP_MediaPlay);
    button(RepeatBT, "RepeatBT", QStringLiteral("Powtarzaj odtwarzanie zarejestrowanych operacji"),
           QStyle::SP_BrowserReload);
    button(StopBT, "StopBT", QStringLiteral("Zakoncz rejestracje lub odtwarzanie"),
           QStyle::SP_MediaStop);
    button(ShowOperationsBT, "ShowOperationsBT", QStringLiteral("Pokaz zarejestrowane operacje..."),
           QStyle::SP_FileDialogListView);
    button(LoadOperationsBT, "LoadOperationsBT",
           QStringLiteral("Odczytaj zarejestrowane operacje z pliku..."),
           QStyle::SP_DialogOpenButton);
    button(SaveOperationsBT, "SaveOperationsBT",
           QStringLiteral("Zapisz zarejestrowane operacje do pliku..."),
           QStyle::SP_DialogSaveButton);
    bar->addStretch(1);
    column->addLayout(bar);
    connect(ConfigureCOMSbt, &QToolButton::clicked, this, &TOperationsDlg::ConfigureCOMSbtClick);

    Tree = new QTreeWidget(sheet);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(Tree, 1);
    connect(Tree, &QTreeWidget::currentItemChanged, this, [this] { TreeChange(); });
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
    for (const auto& [tag, frame] : pages_->Frames())
        connect(frame, &TBasicFrame::actionStarted, this, [this] { host_.ResetCancel(); });
}

void TOperationsDlg::HookEngine() {
    QtEngineHost::TrafficViews views;
    views.sent = [this](const QString& text) {
        if (SendSequenceME) SendSequenceME->setPlainText(text);
    };
    if (auto* frame = dynamic_cast<TReadSequenceFrame*>(Frame(kReceivedSequencePage))) {
        QPlainTextEdit* received = frame->Sequence;
        views.received = [received](const QString& text) { received->setPlainText(text); };
    }
    views.status = [this](const QString& text) { StatusPanel->setText(text); };
    views.time = [this](const QString& text) {
        TimePanel->setText(text);
        TimePanel->show();
    };
    // The engine measures only when the user asked for it in the time options.
    views.timeVisible = [this] { return engine_.TimeMeasureMode != 0; };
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
    return true;
}

int TOperationsDlg::CurrentTag() const {
    const QVariant tag = PageControl->currentWidget()->property("tag");
    return tag.isValid() ? tag.toInt() : -1;
}

void TOperationsDlg::TreeChange() {
    if (playing_) return;
    const int number = NodeNumber(Tree->currentItem());
    QWidget* page = number >= 0 ? Page(number) : nullptr;
    PageControl->setCurrentIndex(page ? PageControl->indexOf(page) : 0);
    TimePanel->hide();
    TimePanel->setText(QStringLiteral("Czas wykonania: ..."));
    PageControl->setFocus();
}

void TOperationsDlg::ConfigureCOMSbtClick() {
    if (!options_) return;
    options_->SelectCommunicationPage();
    options_->RunDialog();
}

void TOperationsDlg::BeginPlaying() {
    playing_ = true;
    UpdateToolbar();
}

void TOperationsDlg::EndPlaying() {
    playing_ = false;
    UpdateToolbar();
}

bool TOperationsDlg::PlayStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        EndPlaying();
        ShowActionError(this, QString::fromUtf8(e.what()));
        return false;
    }
}

void TOperationsDlg::UpdateToolbar() {
    Tree->setEnabled(!playing_);
    // Recording and replay arrive with the sequences window.
    for (QToolButton* button :
         {RecordBT, PlayBT, RepeatBT, StopBT, ShowOperationsBT, LoadOperationsBT, SaveOperationsBT})
        button->setEnabled(false);
    StopBT->setEnabled(playing_ || recording_);
}

void TOperationsDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && playing_) EndPlaying();
}

}  // namespace fpservice
