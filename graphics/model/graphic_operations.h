#pragma once

#include <span>
#include <vector>

// What the graphic printout window offers: each operation and the printer steps it runs.
namespace fp::gfx {

enum class GraphicStep { DailyReport, Delete, Program, Read, ReadChecksum };
struct GraphicOperation {
    const char* caption;  // UTF-8
    std::vector<GraphicStep> steps;
    bool usesPicture;   // device, detection and picture file enabled
    bool usesContrast;  // contrast enabled
};
std::span<const GraphicOperation> GraphicOperations();
inline constexpr int kDefaultGraphicOperation = 1;

}  // namespace fp::gfx
