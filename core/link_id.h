#pragma once

namespace fp {

// Which of the engine's two links a packet goes over: the main one, or the second (PC2),
// which leads to another device and is named so in what the user reads.
enum class LinkId { Main, Second };

}  // namespace fp
