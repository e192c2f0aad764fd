/*
 * Gives default behaviour to engines that keep no settings or error mode of their own: each method
 * builds its command body and passes it to the engine's own Send or SendForReply.
 */
#include "frameio/frame_engine.h"

#include "core/command_names.h"
#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/service_builders.h"

namespace fp::ops {

cmd::BuildContext FrameEngine::BuildContext() const {
    cmd::BuildContext ctx;
    ctx.charset = PrinterCharset::Mazovia;
    ctx.ignoredParameter = IgnoredParameter();
    return ctx;
}

void FrameEngine::SetErrorMode(int mode, int port) {
    // The parameter each mode sends; the channel protocol's own mode is never this engine's.
    static constexpr int kParameters[] = {0, 1, 1, 2, 3};
    // Modes outside 0..4 send nothing at all; mode 3, for example, sends parameter 2 followed by
    // the error-handling code.
    if (mode < 0 || mode >= static_cast<int>(std::size(kParameters))) return;
    Send(std::to_string(kParameters[mode]) + names::code::kErrorHandling, opt::ChecksumAndWrap,
         port);
}

void FrameEngine::Beep(int port) {
    SendForReply(std::string(1, ctl::BEL), opt::None, port);
}

void FrameEngine::UploadFile(const std::string& path, const std::string& name,
                             const UploadProgress& /*progress*/, bool /*statusEach3*/, int port) {
    const std::optional<std::string> read = ReadWholeFile(path);
    if (!read) throw Error("Nie można odczytać pliku \"" + path + "\".");
    const std::string& bytes = *read;
    // Only the first kFilePieceSize bytes go out, while the piece still announces the size of the
    // whole file; progress is never reported.
    Send(cmd::FilePiece(true, bytes.size(), name,
                        std::string_view(bytes).substr(0, cmd::kFilePieceSize)),
         opt::ChecksumAndWrap, port);
}

}  // namespace fp::ops
