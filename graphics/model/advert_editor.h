#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mono_bitmap.h"

// The advertisement clip as the editor holds it: up to ten pictures and ten texts, each an
// object with a main part (where its movement starts) and a ghost part (where it ends) and
// four movement processes. Positions are editor pixels, four to a display pixel.
namespace fp::adv {

inline constexpr int kDisplayWidth = 132;
inline constexpr int kDisplayHeight = 64;
inline constexpr int kEditorScale = 4;
inline constexpr int kObjectSlots = 40;
inline constexpr int kMaxPictures = 10;
inline constexpr int kMaxTexts = 10;
inline constexpr int kProcessesPerObject = 4;
inline constexpr int kClips = 4;
inline constexpr const char* kPictureTooLarge = "Maksymalne wymiary to 132x64";

struct Process {
    int showTime = 0, hideTime = 0, repeats = 0, pauseTime = 0, zOrder = 0;
    int startPosX = 0, startPosY = 0, endPosX = 0, endPosY = 0;
    int stepCount = 0, attrib = 0;
    bool operator==(const Process&) const = default;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

enum class ObjectKind { Picture, Text };

struct AdvertObject {
    ObjectKind kind = ObjectKind::Picture;
    gfx::MonoBitmap picture;  // at display resolution; black where the source colour is 0
    std::string text;         // UTF-8, texts only
    std::array<Process, kProcessesPerObject> processes{};
    int processCount = 1;  // kept in the project file, used nowhere else
    Point main{1, 1};
    Point ghost{1, 1};
};

// A dragged picture lands on whole display pixels: truncated toward zero to a multiple of 4.
int SnapToDisplay(int editorPixel);
// "(9,2)": an editor position in display pixels.
std::string DisplayPosition(int editorX, int editorY);

// What the process box shows for one process.
struct ProcessFields {
    std::string moveFrom, moveTo;
    int start = 0, stop = 0, repeats = 0, pause = 0, steps = 0, attrib = 0, layer = 0;
};
// The seven edits as typed; a text that is not a whole number stores 0.
struct ProcessEdits {
    std::string start{}, stop{}, repeats{}, pause{}, steps{}, attrib{}, layer{};
};

class AdvertEditor {
public:
    // The first free object slot (from 1) gets the picture, which becomes current with its
    // main part at (1, 1) and ghost at (3, 3), both stored in the chosen process. Throws
    // fp::Error kPictureTooLarge above 132 x 64; nothing when ten pictures are there.
    std::optional<int> InsertPicture(gfx::MonoBitmap picture);
    // Both parts at (1, 1); no process values are stored. Nothing for a text that is empty
    // once trimmed or when ten texts are there.
    std::optional<int> InsertText(std::string_view text);
    // Puts a loaded object into slot n as it was saved; the slot must be free.
    void PlaceLoaded(int slot, AdvertObject object);
    void Clear();

    const std::optional<AdvertObject>& Slot(int slot) const;
    std::vector<int> UsedSlots() const;
    int Pictures() const { return Count(ObjectKind::Picture); }
    int Texts() const { return Count(ObjectKind::Text); }

    std::optional<int> Current() const { return current_; }
    // Makes the object current and moves its parts to the chosen process's positions.
    void Select(int slot);
    int ProcessNo() const { return processNo_; }
    // 1 to 4; with a current object its parts go to the new process's positions.
    void ChooseProcess(int processNo);
    const Process& ChosenProcess() const;

    // A part dragged to `topLeft` (editor pixels). A picture snaps to display pixels, becomes
    // current and stores the chosen process's four positions; a text just moves.
    void Drag(int slot, bool ghost, Point topLeft);
    // A field edit: stores the parts' positions and the seven values into the chosen process
    // of the current object.
    void StoreEdits(const ProcessEdits& edits);
    ProcessFields Fields() const;

    int ClipNo() const { return clipNo_; }
    void SetClipNo(int clip);

private:
    int Count(ObjectKind kind) const;
    std::optional<int> FreeSlot() const;
    AdvertObject& Object(int slot);
    void StorePositions(AdvertObject& object);
    void MoveToChosen(AdvertObject& object) const;

    std::array<std::optional<AdvertObject>, kObjectSlots> slots_;
    std::optional<int> current_;
    int processNo_ = 1;
    int clipNo_ = 1;
};

}  // namespace fp::adv
