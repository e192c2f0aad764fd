// Picture and file uploads: long data sent in pieces, each checked through the ENQ status.
#include <fstream>

#include "core/framing.h"
#include "core/service_builders.h"
#include "core/status_byte.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"

namespace fp {

void TFS115::AdvertGraphic(int number, int width, int height,
                           const std::function<bool(int x, int y)>& black) {
    // Send's result is ignored; only the ENQ status byte after each piece decides. The first
    // refused piece throws, and the pieces after it are never sent.
    for (const std::string& piece :
         cmd::GraphicPieces(number, cmd::GraphicData(width, height, black))) {
        Send(piece, opt::ChecksumAndWrap);
        if (!EnqAccepted(QueryStatusByte(ctl::ENQ)))
            throw EFS115Error("Błąd podczas programowania grafiki");
    }
}

bool TFS115::UploadFile(const std::string& fileName, const std::string& name,
                        const std::function<void(std::size_t, std::size_t)>& progress,
                        bool allStatusEach3) {
    // An unopenable file returns false. The size comes from seeking to the end.
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return false;
    file.seekg(0, std::ios::end);
    const std::size_t size = static_cast<std::size_t>(file.tellg());
    file.seekg(0);
    try {
        std::string piece(cmd::kFilePieceSize, '\0');
        std::size_t position = 0;
        int index = 0;
        while (position < size) {
            file.read(piece.data(), static_cast<std::streamsize>(piece.size()));
            const std::size_t got = static_cast<std::size_t>(file.gcount());
            if (got == 0) return false;  // the file shrank while being sent
            // Only the first piece is flagged as such, carrying the total size and the name.
            Send(cmd::FilePiece(index == 0, size, name, std::string_view(piece.data(), got)),
                 opt::ChecksumAndWrap);
            position += got;
            ++index;
            // The status is checked after the first piece and, with allStatusEach3, after every
            // third piece; for example, seven pieces are checked after pieces 1, 3 and 6.
            if (index == 1 || (allStatusEach3 && index % 3 == 0)) {
                if (!EnqAccepted(QueryStatusByte(ctl::ENQ))) {
                    host_->ShowMessage(MessageKind::Error, DescribeError(ReadLastErrorCode()));
                    return false;
                }
            }
            if (progress) progress(position, size);
            // Lets the host handle its events between pieces.
            host_->Pump();
        }
        // An empty file never enters the loop and returns false.
        return index > 0;
    } catch (const std::exception&) {
        // Any std::exception, including a thrown send failure, ends the upload with false.
        return false;
    }
}

}  // namespace fp
