#include "operations/frame_pages.h"
#include "operations/frames/online/certificate_frames.h"
#include "operations/frames/online/hidden_read_frames.h"
#include "operations/frames/online/hidden_send_frames.h"
#include "operations/frames/online/notifications_frame.h"
#include "operations/frames/online/online_settings_frames.h"
#include "operations/frames/online/protected_memory_frames.h"
#include "operations/frames/online/transmission_log_frame.h"

namespace fpservice {

void AddOnlineFrames(FrameFactories& factories) {
    AddFrame<TServerAddressFrame>(factories, 140);
    AddFrame<TSetCertificatesFrame>(factories, 141);
    AddFrame<TReadPublicKeysFrame>(factories, 142);
    AddFrame<TCertificatesFrame>(factories, 157);
    AddFrame<TMACFrame>(factories, 158);
    AddFrame<TReadActualizationStateFrame>(factories, 152);
    AddFrame<TRepositoryInformationsFrame>(factories, 154);
    AddFrame<TUSBSettingsFrame>(factories, 156);
    AddFrame<TPrintProtectedMemoryDocumentFrame>(factories, 155);
    AddFrame<TEReceiptFrame>(factories, 159);
    AddFrame<TTransmissionLogFrame>(factories, 176);
    AddFrame<TVerifyDailyReportsChainFrame>(factories, 188);
    AddFrame<TReadJPKFrame>(factories, 123);
    AddFrame<TReadLogsFrame>(factories, 143);
    AddFrame<TReadUpgradeLogsFrame>(factories, 144);
    AddFrame<TPrintoutsFromProtectedMemoryFrame>(factories, 150);
    AddFrame<TDataInitializationFrame>(factories, 151);
    AddFrame<TActualizationControlFrame>(factories, 153);
    AddFrame<TForceTasksFrame>(factories, 179);
    AddFrame<TEReceiptStatusFrame>(factories, 184);
    AddFrame<TPrintoutStorageFrame>(factories, 187);
    AddFrame<TNotificationsFrame>(factories, 80);
}

}  // namespace fpservice
