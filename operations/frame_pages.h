#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "operations/model/catalogue/operation_catalogue.h"

namespace fpservice {

class TBasicFrame;

// Makes the frame of one operation page from its catalogue row; the dialog owns what it
// returns.
using FrameFactory =
    std::function<TBasicFrame*(QWidget* parent, const fp::ops::OperationInfo& page)>;
// Keyed by the name the catalogue gives in `OperationInfo::pageClass`.
using FrameFactories = std::map<std::string, FrameFactory, std::less<>>;

// Registers `Frame` under its class name (in the family's file, where `Frame` is known).
template <typename Frame>
void AddFrame(FrameFactories& factories, std::string className) {
    factories[std::move(className)] = [](QWidget* parent,
                                         const fp::ops::OperationInfo&) -> TBasicFrame* {
        return new Frame(parent);
    };
}

// Every family's frames, built once.
const FrameFactories& PageFactories();

// Each family adds the frames it provides.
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
