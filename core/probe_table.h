#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace fp {

// A hash index that holds nothing but the ids of things its owner keeps elsewhere: the owner
// gives the hash and tells whether an id is the one sought, so an indexed name costs a few
// bytes instead of a copy of it. Linear probing; an erase shifts the probe run back, so no
// tombstones pile up under many edits.
template <typename Id>
class ProbeTable {
public:
    static constexpr Id kNone = std::numeric_limits<Id>::max();

    // The stored id under `hash` for which `same(id)` holds, or kNone.
    template <typename Same>
    Id Find(std::uint64_t hash, Same same) const {
        if (slots_.empty()) return kNone;
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            if (slots_[i] == kNone || same(slots_[i])) return slots_[i];
        }
    }

    // `id` must not be in the table yet; `hashOf(id)` places the stored ones when it grows.
    template <typename HashOf>
    void Insert(std::uint64_t hash, Id id, HashOf hashOf) {
        // At most three quarters full keeps the probe runs short.
        if ((count_ + 1) * 4 > slots_.size() * 3) Grow(hashOf);
        Place(hash, id);
        ++count_;
    }

    template <typename HashOf>
    void Erase(std::uint64_t hash, Id id, HashOf hashOf) {
        if (slots_.empty()) return;
        std::size_t hole = hash & Mask();
        while (slots_[hole] != id) {
            if (slots_[hole] == kNone) return;
            hole = (hole + 1) & Mask();
        }
        // Each later id of the run moves into the hole unless its own probe starts after it.
        for (std::size_t i = (hole + 1) & Mask(); slots_[i] != kNone; i = (i + 1) & Mask()) {
            const std::size_t home = hashOf(slots_[i]) & Mask();
            if (((i - home) & Mask()) >= ((i - hole) & Mask())) {
                slots_[hole] = slots_[i];
                hole = i;
            }
        }
        slots_[hole] = kNone;
        --count_;
    }

    void Clear() {
        slots_ = {};
        count_ = 0;
    }

private:
    std::size_t Mask() const { return slots_.size() - 1; }

    void Place(std::uint64_t hash, Id id) {
        std::size_t i = hash & Mask();
        while (slots_[i] != kNone) i = (i + 1) & Mask();
        slots_[i] = id;
    }

    template <typename HashOf>
    void Grow(HashOf hashOf) {
        std::vector<Id> old(slots_.empty() ? 16 : slots_.size() * 2, kNone);
        old.swap(slots_);
        for (const Id id : old) {
            if (id != kNone) Place(hashOf(id), id);
        }
    }

    std::vector<Id> slots_;  // a power of two of them
    std::size_t count_ = 0;
};

}  // namespace fp
