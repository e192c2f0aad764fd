/*
 * Converts document text between the 8-bit bytes kept in files and QStrings, with the Windows-1251
 * codec for the Cyrillic layout and Windows-1250 for any other.
 */
#include "documents/windows/doc_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace fpdocs {

namespace {

const char* CodecName(bool cyrillic) {
    return cyrillic ? "windows-1251" : "windows-1250";
}

}  // namespace

QString FromDoc(const std::string& bytes, bool cyrillic) {
    QStringDecoder decoder(CodecName(cyrillic));
    // The size is cast because QByteArrayView takes a signed qsizetype length.
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToDoc(const QString& text, bool cyrillic) {
    QStringEncoder encoder(CodecName(cyrillic));
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace fpdocs
