/*
 * Registers the fiscal memory read frame with the frame factories under its class name.
 */
#include "operations/frame_pages.h"
#include "operations/frames/fiscal_memory/read_fiscal_memory_frame.h"

namespace fpservice {

void AddFiscalMemoryFrames(FrameFactories& factories) {
    AddFrame<TReadFiscalMemoryFrame>(factories, "TReadFiscalMemoryFrame");
}

}  // namespace fpservice
