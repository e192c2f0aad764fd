#include "operations/frame_pages.h"
#include "operations/frames/fiscal_memory/read_fiscal_memory_frame.h"

namespace fpservice {

void AddFiscalMemoryFrames(FrameFactories& factories) {
    factories[62] = [](QWidget* parent) -> TBasicFrame* {
        return new TReadFiscalMemoryFrame(parent);
    };
}

}  // namespace fpservice
