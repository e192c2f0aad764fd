/*
 * Holds up to 40 object slots, numbered from 1, each empty or holding one picture or text object,
 * plus the current slot, the chosen process number (1 to 4) and the clip number. An object's main
 * and ghost parts and its chosen Process are kept in step by two helpers: StorePositions copies
 * the parts into the process, and MoveToChosen copies the process back into the parts. Selecting
 * an object or choosing a process loads positions into the parts; inserting a picture, dragging a
 * picture or storing edits saves them into the process. Public slot numbers run from 1 and index
 * slots_ at n - 1, and Object throws for an empty or out-of-range slot.
 */
#include "graphics/model/advert_editor.h"

#include <algorithm>
#include <stdexcept>

#include "core/errors.h"
#include "core/text_utils.h"
#include "core/whole_number.h"

namespace fp::adv {

// Integer division truncates toward zero, so 13 becomes 12, 3 becomes 0 and -5 becomes -4.
int SnapToDisplay(int editorPixel) {
    return editorPixel / kEditorScale * kEditorScale;
}

// Each coordinate is truncated the same way: (-3, 130) gives "(0,32)".
std::string DisplayPosition(int editorX, int editorY) {
    return "(" + std::to_string(editorX / kEditorScale) + "," +
           std::to_string(editorY / kEditorScale) + ")";
}

// The size check and the emptiness check come before the slot search, so a bad picture throws even
// when the editor is full. A full editor or ten pictures already present give nullopt.
std::optional<int> AdvertEditor::InsertPicture(gfx::MonoBitmap picture) {
    if (picture.Width() > kDisplayWidth || picture.Height() > kDisplayHeight)
        throw Error(kPictureTooLarge);
    if (picture.Empty()) throw Error("Obraz jest pusty.");
    std::optional<int> slot = FreeSlot();
    if (!slot || Pictures() >= kMaxPictures) return std::nullopt;
    AdvertObject object;
    object.kind = ObjectKind::Picture;
    object.picture = std::move(picture);
    object.main = {1, 1};
    object.ghost = {3, 3};
    slots_[*slot - 1] = std::move(object);
    current_ = slot;
    // This runs after current_ is set and overwrites the four position fields of the process
    // numbered processNo_ with (1, 1) and (3, 3).
    StorePositions(Object(*slot));
    return slot;
}

// Unlike a picture, a text has no size limit and leaves its chosen process untouched, so the
// process keeps zeros while the parts stand at (1, 1).
std::optional<int> AdvertEditor::InsertText(std::string_view text) {
    if (Trim(text).empty()) return std::nullopt;
    std::optional<int> slot = FreeSlot();
    if (!slot || Texts() >= kMaxTexts) return std::nullopt;
    AdvertObject object;
    object.kind = ObjectKind::Text;
    object.text = std::string(text);
    slots_[*slot - 1] = std::move(object);
    current_ = slot;
    return slot;
}

// Loaded objects are not counted against the ten-picture and ten-text limits, and current_ is left
// as it was.
void AdvertEditor::PlaceLoaded(int slot, AdvertObject object) {
    if (slot < 1 || slot > kObjectSlots || slots_[slot - 1])
        throw std::logic_error("advert slot taken or out of range");
    slots_[slot - 1] = std::move(object);
}

void AdvertEditor::Clear() {
    for (auto& slot : slots_) slot.reset();
    current_.reset();
}

const std::optional<AdvertObject>& AdvertEditor::Slot(int slot) const {
    if (slot < 1 || slot > kObjectSlots) throw std::out_of_range("advert slot");
    return slots_[slot - 1];
}

std::vector<int> AdvertEditor::UsedSlots() const {
    std::vector<int> used;
    for (int n = 1; n <= kObjectSlots; ++n)
        if (slots_[n - 1]) used.push_back(n);
    return used;
}

// Object throws before current_ changes, so a bad slot leaves the selection as it was. Parts moved
// by hand but not yet stored are replaced by the process's positions.
void AdvertEditor::Select(int slot) {
    MoveToChosen(Object(slot));
    current_ = slot;
}

void AdvertEditor::ChooseProcess(int processNo) {
    // Out-of-range numbers are clamped, so 0 becomes 1 and 7 becomes 4.
    processNo_ = std::clamp(processNo, 1, kProcessesPerObject);
    if (current_) MoveToChosen(Object(*current_));
}

const Process& AdvertEditor::ChosenProcess() const {
    static const Process kNone;
    // A function-local static lets callers always get a reference, even with nothing current.
    if (!current_) return kNone;
    return slots_[*current_ - 1]->processes[processNo_ - 1];
}

// A text part keeps unsnapped editor pixels, and neither current_ nor any process changes. A
// picture dragged to (13, 22) lands at (12, 20).
void AdvertEditor::Drag(int slot, bool ghost, Point topLeft) {
    AdvertObject& object = Object(slot);
    Point& part = ghost ? object.ghost : object.main;
    if (object.kind == ObjectKind::Text) {
        part = topLeft;
        return;
    }
    part = {SnapToDisplay(topLeft.x), SnapToDisplay(topLeft.y)};
    current_ = slot;
    StorePositions(object);
}

void AdvertEditor::StoreEdits(const ProcessEdits& edits) {
    if (!current_) return;
    AdvertObject& object = Object(*current_);
    // Positions are stored first, so the process also gets parts that were not dragged since the
    // last change of process.
    StorePositions(object);
    auto number = [](const std::string& text) { return ParseWholeNumber<int>(text).value_or(0); };
    Process& p = object.processes[processNo_ - 1];
    p.showTime = number(edits.start);
    p.hideTime = number(edits.stop);
    p.repeats = number(edits.repeats);
    p.pauseTime = number(edits.pause);
    p.stepCount = number(edits.steps);
    p.attrib = number(edits.attrib);
    p.zOrder = number(edits.layer);
}

ProcessFields AdvertEditor::Fields() const {
    const Process& p = ChosenProcess();
    // Positions are shown in display pixels, while the seven numbers are shown as stored.
    return {DisplayPosition(p.startPosX, p.startPosY),
            DisplayPosition(p.endPosX, p.endPosY),
            p.showTime,
            p.hideTime,
            p.repeats,
            p.pauseTime,
            p.stepCount,
            p.attrib,
            p.zOrder};
}

void AdvertEditor::SetClipNo(int clip) {
    clipNo_ = std::clamp(clip, 1, kClips);
}

int AdvertEditor::Count(ObjectKind kind) const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [&](const auto& slot) {
        return slot && slot->kind == kind;
    }));
}

std::optional<int> AdvertEditor::FreeSlot() const {
    // The lowest-numbered empty slot is returned, so gaps left by a loaded project are filled
    // first.
    for (int n = 1; n <= kObjectSlots; ++n)
        if (!slots_[n - 1]) return n;
    return std::nullopt;
}

AdvertObject& AdvertEditor::Object(int slot) {
    if (slot < 1 || slot > kObjectSlots || !slots_[slot - 1])
        throw std::out_of_range("no advert object in the slot");
    return *slots_[slot - 1];
}

void AdvertEditor::StorePositions(AdvertObject& object) {
    Process& p = object.processes[processNo_ - 1];
    p.startPosX = object.main.x;
    p.startPosY = object.main.y;
    p.endPosX = object.ghost.x;
    p.endPosY = object.ghost.y;
}

// The method is const on the editor but rewrites the given object's parts.
void AdvertEditor::MoveToChosen(AdvertObject& object) const {
    const Process& p = object.processes[processNo_ - 1];
    object.main = {p.startPosX, p.startPosY};
    object.ghost = {p.endPosX, p.endPosY};
}

}  // namespace fp::adv
