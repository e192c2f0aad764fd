#pragma once

#include <QSize>
#include <map>
#include <optional>

class QStackedWidget;
class QString;
class QWidget;

namespace fp {
class IniFile;
}
namespace fp::ops {
class FrameEngine;
}

namespace fpservice {

class PacketSource;
class TBasicFrame;
class SentSequencePage;

// The page of every operation, keyed by its number, built into a page stack whose first page
// is the empty one a group node shows. The dialog and the dry run build the same pages.
class OperationPages {
public:
    // `engine` serves the pages that hold it from the start (the sent-sequence page). With
    // `only`, just that page is built (a dry run needs no other).
    OperationPages(QStackedWidget* stack, fp::ops::FrameEngine& engine,
                   std::optional<int> only = std::nullopt);

    // Attaches the frames to `engine` and loads the inputs they remember.
    void PrepareFrames(fp::ops::FrameEngine& engine, fp::IniFile& settings);

    // The page of an operation: a scroll area around its frame.
    QWidget* Page(int tag) const;
    // The title above page `tag`, whatever the page holds (a frame, the sent sequence, or the
    // note of an operation to come).
    void SetTitle(int tag, const QString& title);
    // What the largest page needs to show without scrolling.
    QSize LargestPage() const;
    TBasicFrame* Frame(int tag) const;
    const std::map<int, TBasicFrame*>& Frames() const { return frames_; }
    SentSequencePage* SentSequence() const { return sentSequence_; }
    // What can tell the packets of page `tag`: its frame or the sent-sequence page; null for
    // pages whose operation this version cannot run.
    PacketSource* Source(int tag) const;

private:
    std::map<int, QWidget*> pages_;
    std::map<int, TBasicFrame*> frames_;
    SentSequencePage* sentSequence_ = nullptr;
};

}  // namespace fpservice
