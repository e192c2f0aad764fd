/*
 * Registers each online frame class with the frame factories, each under a string key equal to its
 * class name. Once this runs, the frames in this group can be created by name.
 */
#include "operations/frame_pages.h"
#include "operations/frames/online/certificate_frames.h"
#include "operations/frames/online/hidden_read_frames.h"
#include "operations/frames/online/hidden_send_frames.h"
#include "operations/frames/online/notifications_frame.h"
#include "operations/frames/online/online_settings_frames.h"
#include "operations/frames/online/protected_memory_frames.h"
#include "operations/frames/online/transmission_log_frame.h"

namespace fpservice {

// Each key must spell its class name exactly; a mismatch would register the frame under a name
// nothing else uses.
void AddOnlineFrames(FrameFactories& factories) {
    AddFrame<TServerAddressFrame>(factories, "TServerAddressFrame");
    AddFrame<TSetCertificatesFrame>(factories, "TSetCertificatesFrame");
    AddFrame<TReadPublicKeysFrame>(factories, "TReadPublicKeysFrame");
    AddFrame<TCertificatesFrame>(factories, "TCertificatesFrame");
    AddFrame<TMACFrame>(factories, "TMACFrame");
    AddFrame<TReadActualizationStateFrame>(factories, "TReadActualizationStateFrame");
    AddFrame<TRepositoryInformationsFrame>(factories, "TRepositoryInformationsFrame");
    AddFrame<TUSBSettingsFrame>(factories, "TUSBSettingsFrame");
    AddFrame<TPrintProtectedMemoryDocumentFrame>(factories, "TPrintProtectedMemoryDocumentFrame");
    AddFrame<TEReceiptFrame>(factories, "TEReceiptFrame");
    AddFrame<TTransmissionLogFrame>(factories, "TTransmissionLogFrame");
    AddFrame<TVerifyDailyReportsChainFrame>(factories, "TVerifyDailyReportsChainFrame");
    AddFrame<TReadJPKFrame>(factories, "TReadJPKFrame");
    AddFrame<TReadLogsFrame>(factories, "TReadLogsFrame");
    AddFrame<TReadUpgradeLogsFrame>(factories, "TReadUpgradeLogsFrame");
    AddFrame<TPrintoutsFromProtectedMemoryFrame>(factories, "TPrintoutsFromProtectedMemoryFrame");
    AddFrame<TDataInitializationFrame>(factories, "TDataInitializationFrame");
    AddFrame<TActualizationControlFrame>(factories, "TActualizationControlFrame");
    AddFrame<TForceTasksFrame>(factories, "TForceTasksFrame");
    AddFrame<TEReceiptStatusFrame>(factories, "TEReceiptStatusFrame");
    AddFrame<TPrintoutStorageFrame>(factories, "TPrintoutStorageFrame");
    AddFrame<TNotificationsFrame>(factories, "TNotificationsFrame");
}

}  // namespace fpservice
