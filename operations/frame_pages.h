#pragma once

#include <QWidget>
#include <functional>
#include <map>

namespace fpservice {

class TBasicFrame;

// Makes the frame of one operation page; the dialog owns what it returns.
using FrameFactory = std::function<TBasicFrame*(QWidget* parent)>;
using FrameFactories = std::map<int, FrameFactory>;

// Registers `Frame` for the operation page `tag` (in the family's file, where `Frame` is known).
template <typename Frame>
void AddFrame(FrameFactories& factories, int tag) {
    factories[tag] = [](QWidget* parent) -> TBasicFrame* { return new Frame(parent); };
}

// Each family adds the frames it provides, keyed by operation number.
void AddStatusFrames(FrameFactories& factories);
void AddErrorFrames(FrameFactories& factories);
void AddSequenceFrames(FrameFactories& factories);
void AddFiscalMemoryFrames(FrameFactories& factories);
void AddDialogPages(FrameFactories& factories);
void AddControlFrames(FrameFactories& factories);
void AddCashFrames(FrameFactories& factories);
void AddTransactionFrames(FrameFactories& factories);
void AddReportFrames(FrameFactories& factories);
void AddAnimationFrames(FrameFactories& factories);
void AddParamsFrames(FrameFactories& factories);
void AddConfigFrames(FrameFactories& factories);
void AddOutsideFrames(FrameFactories& factories);
void AddOnlineFrames(FrameFactories& factories);

}  // namespace fpservice
