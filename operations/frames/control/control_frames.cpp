/*
 * Registers the seven device-control and goods-database frames, each under its own class name as
 * the key.
 */
#include "operations/frame_pages.h"
#include "operations/frames/control/database_frames.h"
#include "operations/frames/control/device_control_frames.h"

namespace fpservice {

void AddControlFrames(FrameFactories& factories) {
    AddFrame<TDisplayFrame>(factories, "TDisplayFrame");
    AddFrame<TPaperFeedFrame>(factories, "TPaperFeedFrame");
    AddFrame<TMenuFrame>(factories, "TMenuFrame");
    AddFrame<TDatabaseCheckFrame>(factories, "TDatabaseCheckFrame");
    AddFrame<TDatabaseReadFrame>(factories, "TDatabaseReadFrame");
    AddFrame<TDatabaseClearFrame>(factories, "TDatabaseClearFrame");
    AddFrame<TConfigurationChangesFrame>(factories, "TConfigurationChangesFrame");
}

}  // namespace fpservice
