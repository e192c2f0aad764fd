#include "operations/frame_pages.h"
#include "operations/frames/control/database_frames.h"
#include "operations/frames/control/device_control_frames.h"

namespace fpservice {

void AddControlFrames(FrameFactories& factories) {
    AddFrame<TDisplayFrame>(factories, 26);
    AddFrame<TPaperFeedFrame>(factories, 42);
    AddFrame<TMenuFrame>(factories, 98);
    AddFrame<TDatabaseCheckFrame>(factories, 20);
    AddFrame<TDatabaseReadFrame>(factories, 173);
    AddFrame<TDatabaseClearFrame>(factories, 174);
    AddFrame<TConfigurationChangesFrame>(factories, 175);
}

}  // namespace fpservice
