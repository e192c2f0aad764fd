/*
 * Holds the fixed list of operations the graphic printout window offers, in display order. Each
 * entry's steps run in the order listed, and its two flags switch the picture and contrast
 * controls on.
 */
#include "graphics/model/graphic_operations.h"

namespace fp::gfx {

namespace {

// An entry's position is its operation index, so kDefaultGraphicOperation = 1 selects "Usunięcie i
// programowanie grafiki".
const std::vector<GraphicOperation> kOperations = {
    {"Raport dobowy, usunięcie i programowanie grafiki",
     {GraphicStep::DailyReport, GraphicStep::Delete, GraphicStep::Program},
     true,
     true},
    {"Usunięcie i programowanie grafiki", {GraphicStep::Delete, GraphicStep::Program}, true, true},
    {"Programowanie grafiki", {GraphicStep::Program}, true, true},
    {"Odczytanie grafiki", {GraphicStep::Read}, false, true},
    {"Odczytanie sumy kontrolnej grafiki", {GraphicStep::ReadChecksum}, false, false},
    {"Usunięcie grafiki", {GraphicStep::Delete}, false, false},
};

}  // namespace

std::span<const GraphicOperation> GraphicOperations() {
    return kOperations;
}

}  // namespace fp::gfx
