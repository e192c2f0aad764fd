/*
 * Builds the operation pages into a page stack and keeps them addressable by operation tag. Each
 * catalogue operation gets a scroll area holding one of three things: a frame made by the factory
 * registered for its page class, the sent-sequence page, or a placeholder page. Factory-made
 * frames are also kept in `frames_`. `PrepareFrames` must run after construction so those frames
 * get the engine and their saved inputs. `Source` then hands out a frame, or the sent-sequence
 * page, as what tells a page's packets.
 */
#include "operations/operation_pages.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "operations/frame_pages.h"
#include "operations/frames/base/basic_frame.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "operations/pages/later_page.h"
#include "operations/pages/sent_sequence_page.h"
#include "shell/qt_text.h"

namespace fpservice {

const FrameFactories& PageFactories() {
    // Filled once on first use, from every group's registrations; C++ makes this local static's
    // initialisation run only once even across threads.
    static const FrameFactories factories = [] {
        FrameFactories all;
        AddStatusFrames(all);
        AddErrorFrames(all);
        AddSequenceFrames(all);
        AddFiscalMemoryFrames(all);
        AddDialogPages(all);
        AddControlFrames(all);
        AddCashFrames(all);
        AddTransactionFrames(all);
        AddReportFrames(all);
        AddAnimationFrames(all);
        AddParamsFrames(all);
        AddConfigFrames(all);
        AddOutsideFrames(all);
        AddOnlineFrames(all);
        return all;
    }();
    return factories;
}

OperationPages::OperationPages(QStackedWidget* stack, fp::ops::FrameEngine& engine,
                               std::optional<int> only) {
    const FrameFactories& factories = PageFactories();
    // Added before the loop so the empty page keeps index 0.
    stack->addWidget(new QWidget(stack));
    for (const auto& info : fp::ops::Operations()) {
        // With `only`, no other operation gets a page, so `Page`, `Frame` and `Source` return null
        // for every other tag.
        if (only && info.tag != *only) continue;
        // A page taller or wider than a small screen's dialog scrolls, so its buttons stay
        // within reach.
        auto* page = new QScrollArea(stack);
        page->setObjectName(QString::fromStdString(info.pageName));
        page->setProperty("tag", info.tag);
        page->setFrameShape(QFrame::NoFrame);
        // The page's controls take the focus, not the area around them.
        page->setFocusPolicy(Qt::NoFocus);
        page->setWidgetResizable(true);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        page->setWidget(content);
        if (auto factory = factories.find(info.pageClass); factory != factories.end()) {
            TBasicFrame* frame = factory->second(content, info);
            frame->SetTitle(FromEngine(info.caption));
            layout->addWidget(frame);
            // Only factory-made frames go here, so `PrepareFrames`, `Frames` and `Frame` never see
            // the sent-sequence or placeholder pages.
            frames_[info.tag] = frame;
        } else if (info.pageClass == "SentSequencePage") {
            sentSequence_ = new SentSequencePage(engine, content);
            layout->addWidget(sentSequence_);
        } else {
            layout->addWidget(new LaterPage(FromEngine(info.caption), content));
        }
        stack->addWidget(page);
        pages_[info.tag] = page;
    }
}

void OperationPages::PrepareFrames(fp::ops::FrameEngine& engine, fp::IniFile& settings) {
    for (auto& [tag, frame] : frames_) {
        frame->SetCommunicationObject(&engine);
        // The notifications page talks on port 1; every other frame uses port 0.
        frame->SetPort(tag == fp::ops::kNotificationsPage ? 1 : 0);
        frame->LoadSettings(settings);
    }
}

QWidget* OperationPages::Page(int tag) const {
    const auto found = pages_.find(tag);
    return found == pages_.end() ? nullptr : found->second;
}

void OperationPages::SetTitle(int tag, const QString& title) {
    // Other pages are retitled through a child label named "Title"; a page without one keeps its
    // title.
    if (TBasicFrame* frame = Frame(tag)) return frame->SetTitle(title);
    if (QWidget* page = Page(tag)) {
        if (auto* label = page->findChild<QLabel*>(QStringLiteral("Title"))) label->setText(title);
    }
}

QSize OperationPages::LargestPage() const {
    QSize largest;
    for (const auto& [tag, page] : pages_)
        largest = largest.expandedTo(static_cast<QScrollArea*>(page)->widget()->minimumSizeHint());
    return largest;
}

TBasicFrame* OperationPages::Frame(int tag) const {
    const auto found = frames_.find(tag);
    return found == frames_.end() ? nullptr : found->second;
}

PacketSource* OperationPages::Source(int tag) const {
    if (TBasicFrame* frame = Frame(tag)) return frame;
    if (tag == fp::ops::kSentSequencePage) return sentSequence_;
    return nullptr;
}

}  // namespace fpservice
