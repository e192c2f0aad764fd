#include "operations/operation_pages.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "operations/frame_pages.h"
#include "operations/frames/base/basic_frame.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "operations/pages/later_page.h"
#include "operations/pages/sent_sequence_page.h"
#include "shell/qt_text.h"

namespace fpservice {

OperationPages::OperationPages(QStackedWidget* stack, fp::ops::FrameEngine& engine) {
    FrameFactories factories;
    AddStatusFrames(factories);
    AddErrorFrames(factories);
    AddSequenceFrames(factories);
    AddFiscalMemoryFrames(factories);
    AddDialogPages(factories);
    AddControlFrames(factories);
    AddCashFrames(factories);
    AddTransactionFrames(factories);

    stack->addWidget(new QWidget(stack));
    for (const auto& info : fp::ops::Operations()) {
        auto* page = new QWidget(stack);
        page->setObjectName(QString::fromStdString(info.pageName));
        page->setProperty("tag", info.tag);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        if (auto factory = factories.find(info.tag); factory != factories.end()) {
            TBasicFrame* frame = factory->second(page);
            frame->SetTitle(FromEngine(info.caption));
            layout->addWidget(frame);
            frames_[info.tag] = frame;
        } else if (info.tag == fp::ops::kSentSequencePage) {
            sentSequence_ = new TSentSequencePage(engine, page);
            layout->addWidget(sentSequence_);
        } else {
            layout->addWidget(new TLaterPage(FromEngine(info.caption), page));
        }
        stack->addWidget(page);
        pages_[info.tag] = page;
    }
}

void OperationPages::PrepareFrames(fp::ops::FrameEngine& engine, fp::IniFile& settings) {
    for (auto& [tag, frame] : frames_) {
        frame->SetCommunicationObject(&engine);
        frame->SetPort(tag == fp::ops::kNotificationsPage ? 1 : 0);
        frame->LoadSettings(settings);
    }
}

QWidget* OperationPages::Page(int tag) const {
    const auto found = pages_.find(tag);
    return found == pages_.end() ? nullptr : found->second;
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
