#pragma once

#include <string>

// "Przykład": a sample header reply of five lines, and the note shown after it.
namespace fp::gfx {

// The framed reply with its checksum; its letters are Windows-1250 bytes when the printer
// speaks that code page, else Mazovia bytes as the printer sends them.
std::string ExampleHeaderReply(bool windowsCodePage);

// The information window's note (UTF-8), caption " Informacja".
extern const char* const kExampleNoteCaption;
extern const char* const kExampleNote;

}  // namespace fp::gfx
