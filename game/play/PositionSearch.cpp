// SPDX-License-Identifier: MIT
// The one search of positions: breadth-first over the keys of a solution, played by the game's own rules.
#include "game/play/PositionSearch.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace play {

using namespace board;

namespace {

constexpr uint8_t kUnseen = 0xFF;
constexpr int kNarrowXY = 4, kNarrowDir = 2, kNarrowMagic = 2, kWide = 32;

// The fields of the hero a position holds, in the order they are packed.
struct Hero {
    int32_t dir, magic, x, y;
    bool operator==(const Hero&) const = default;
};

// What a key did to a position, for its packing.
enum class Change : uint8_t { Same, Other, DoesNotFit };

}  // namespace

// What a failed guess of the packing needs: a code takes a bit more; or
// every cell may change, a code takes a byte and the hero's fields 32 bits.
enum class PositionSearch::Widen : uint8_t { Codes, All };

// How a position is packed into a few 64-bit words: the hero's facing, spell
// and cell, then the code of every cell that may change, each as its number
// in the codes the search has seen. Which cells never change and how many
// bits each field takes are guesses from the start; a step that proves one
// wrong widens the packing and the search begins again. The rules alone say
// what a step does: the packing only stores it.
class PositionSearch::Packing {
public:
    // A first guess: walls, obstacles and fixed floor stay where they are;
    // no codes elsewhere but those of the start; the hero's fields small.
    explicit Packing(const Board& b) {
        for (int c = 0; c < kMapCells; ++c) {
            const uint8_t code = b.MapGrid[c];
            fixed_[size_t(c)] = code == mcWall || code == mcObstacle || code == mcFixedFloor;
            start_[size_t(c)] = code;
        }
        number_.fill(kUnseen);
        size_t codes = 0;
        for (int c = 0; c < kMapCells; ++c)
            if (!fixed_[size_t(c)] && number_[b.MapGrid[c]] == kUnseen) number_[b.MapGrid[c]] = uint8_t(codes++);
        number_.fill(kUnseen);
        codeBits_ = int(std::bit_width(std::max<size_t>(codes, 2) - 1));
        wide_ = !Fits(HeroOf(b));
        Lay();
    }

    Packing Wider(Widen what) const {
        Packing p = *this;
        if (what == Widen::Codes && codeBits_ < 8) {
            ++p.codeBits_;
        } else {
            p.fixed_.fill(false);
            p.codeBits_ = 8;
            p.wide_ = true;
        }
        p.number_.fill(kUnseen);
        p.codes_ = 0;
        p.Lay();
        return p;
    }

    size_t Words() const { return words_; }

    // Packs the board a key left, from the packing of the position it
    // started from: a step changes few cells, so only the cells that differ
    // from `before` (found eight at a time) and the hero are packed again.
    // Tells whether the position is another one, or what to widen when the
    // step does not fit the packing.
    Change Repack(const Board& b, const uint8_t* before, const Hero& heroBefore, uint64_t* out, Widen& widen) {
        bool changed = false;
        const Hero hero = HeroOf(b);
        if (hero != heroBefore) {
            if (!wide_ && !Fits(hero)) return WidenTo(Widen::All, widen);
            size_t bit = 0;
            SetHero(out, bit, hero);
            changed = true;
        }
        if (std::memcmp(b.MapGrid, before, kMapCells) == 0) return changed ? Change::Other : Change::Same;
        for (size_t at = 0; at < kMapCells; at += 8) {
            if (!GroupDiffers(b.MapGrid, before, at)) continue;
            for (size_t c = at; c < std::min<size_t>(at + 8, kMapCells); ++c) {
                if (b.MapGrid[c] == before[c]) continue;
                if (fixed_[c]) return WidenTo(Widen::All, widen);
                const std::optional<uint8_t> number = NumberOf(b.MapGrid[c]);
                if (!number) return WidenTo(Widen::Codes, widen);
                Set(out, size_t(offset_[c]), *number, codeBits_);
                changed = true;
            }
        }
        return changed ? Change::Other : Change::Same;
    }

    // Packs the board; false with the packing to widen when it does not fit.
    bool Pack(const Board& b, uint64_t* out, Widen& widen) {
        std::fill(out, out + words_, 0);
        size_t bit = 0;
        const Hero hero = HeroOf(b);
        if (!wide_ && !Fits(hero)) {
            widen = Widen::All;
            return false;
        }
        SetHero(out, bit, hero);
        for (const uint8_t c : cells_) {
            const std::optional<uint8_t> number = NumberOf(b.MapGrid[c]);
            if (!number) {
                widen = Widen::Codes;
                return false;
            }
            Set(out, bit, *number, codeBits_);
            bit += size_t(codeBits_);
        }
        return true;
    }

    // Packs a board as a position of this search would be packed; false when
    // it cannot be one (a fixed cell changed, a code or a hero's field the
    // search never saw).
    bool PackSeen(const Board& b, uint64_t* out) const {
        std::fill(out, out + words_, 0);
        const Hero hero = HeroOf(b);
        if (!wide_ && !Fits(hero)) return false;
        for (int c = 0; c < kMapCells; ++c)
            if (fixed_[size_t(c)] && b.MapGrid[c] != start_[size_t(c)]) return false;
        size_t bit = 0;
        SetHero(out, bit, hero);
        for (const uint8_t c : cells_) {
            const uint8_t number = number_[b.MapGrid[c]];
            if (number == kUnseen) return false;
            Set(out, bit, number, codeBits_);
            bit += size_t(codeBits_);
        }
        return true;
    }

    // Puts a packed position into the board, the hero standing still.
    void Unpack(const uint64_t* in, Board& b) const {
        size_t bit = 0;
        PutHero(TakeHero(in, bit), b);
        for (const uint8_t c : cells_) b.MapGrid[c] = code_[Take(in, bit, codeBits_)];
    }

    int HeroCell(const uint64_t* in) const {
        size_t bit = 0;
        const Hero hero = TakeHero(in, bit);
        return hero.x + kMapWidth * hero.y;
    }

    // The hero's fields of the board, and back.
    static Hero HeroOf(const Board& b) { return {b.MyDir, b.MyMagic, b.MyX, b.MyY}; }
    static void PutHero(const Hero& h, Board& b) {
        b.MyDir = h.dir, b.MyMagic = h.magic, b.MyX = h.x, b.MyY = h.y;
        b.MyDX = b.MyDY = 0;
    }

private:
    static bool Fits(const Hero& h) {
        const auto in = [](int32_t v, int bits) { return v >= 0 && v < (1 << bits); };
        return in(h.dir, kNarrowDir) && in(h.magic, kNarrowMagic) && in(h.x, kNarrowXY) && in(h.y, kNarrowXY);
    }

    void Lay() {
        cells_.clear();
        const size_t heroBits = wide_ ? 4 * kWide : kNarrowDir + kNarrowMagic + 2 * kNarrowXY;
        for (int c = 0; c < kMapCells; ++c) {
            offset_[size_t(c)] = fixed_[size_t(c)] ? -1 : int16_t(heroBits + cells_.size() * size_t(codeBits_));
            if (!fixed_[size_t(c)]) cells_.push_back(uint8_t(c));
        }
        words_ = (heroBits + cells_.size() * size_t(codeBits_) + 63) / 64;
    }

    // The number of a code, numbering it when first seen; nothing when the
    // numbers run out.
    std::optional<uint8_t> NumberOf(uint8_t code) {
        uint8_t& n = number_[code];
        if (n == kUnseen) {
            if (codes_ >= (1u << codeBits_)) return std::nullopt;
            code_[codes_] = code;
            n = uint8_t(codes_++);
        }
        return n;
    }

    // Do the eight cells from `at` differ (fewer at the end of the board).
    static bool GroupDiffers(const uint8_t* a, const uint8_t* b, size_t at) {
        if (at + 8 > kMapCells) return std::memcmp(a + at, b + at, kMapCells - at) != 0;
        uint64_t x, y;
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        return x != y;
    }

    static Change WidenTo(Widen what, Widen& widen) {
        widen = what;
        return Change::DoesNotFit;
    }

    // Writes the hero's fields from bit 0 on; `bit` ends after them.
    void SetHero(uint64_t* out, size_t& bit, const Hero& h) const {
        for (const auto& [v, width] : {std::pair{h.dir, kNarrowDir}, std::pair{h.magic, kNarrowMagic},
                                       std::pair{h.x, kNarrowXY}, std::pair{h.y, kNarrowXY}}) {
            const int w = wide_ ? kWide : width;
            Set(out, bit, uint32_t(v), w);
            bit += size_t(w);
        }
    }
    Hero TakeHero(const uint64_t* in, size_t& bit) const {
        Hero h;
        h.dir = int32_t(Take(in, bit, wide_ ? kWide : kNarrowDir));
        h.magic = int32_t(Take(in, bit, wide_ ? kWide : kNarrowMagic));
        h.x = int32_t(Take(in, bit, wide_ ? kWide : kNarrowXY));
        h.y = int32_t(Take(in, bit, wide_ ? kWide : kNarrowXY));
        return h;
    }

    // Writes `width` bits at `bit`, over what was there.
    static void Set(uint64_t* out, size_t bit, uint64_t v, int width) {
        const size_t word = bit / 64, at = bit % 64;
        const uint64_t mask = (uint64_t(1) << width) - 1;
        out[word] = (out[word] & ~(mask << at)) | (v << at);
        if (at + size_t(width) > 64) out[word + 1] = (out[word + 1] & ~(mask >> (64 - at))) | (v >> (64 - at));
    }
    static uint32_t Take(const uint64_t* in, size_t& bit, int width) {
        const size_t word = bit / 64, at = bit % 64;
        uint64_t v = in[word] >> at;
        if (at + size_t(width) > 64) v |= in[word + 1] << (64 - at);
        bit += size_t(width);
        return uint32_t(v & ((uint64_t(1) << width) - 1));
    }

    std::array<bool, kMapCells> fixed_{};
    std::array<uint8_t, kMapCells> start_{};  // the codes of the start, which fixed cells keep
    std::vector<uint8_t> cells_;
    std::array<int16_t, kMapCells> offset_{};  // the first bit of a cell's code; -1 when fixed
    std::array<uint8_t, 256> number_{};        // a code's number, kUnseen until seen
    std::array<uint8_t, 256> code_{};          // the code of a number
    size_t codes_ = 0;
    int codeBits_ = 1;
    bool wide_ = false;
    size_t words_ = 1;
};

// The positions kept: their packed words one after another, and an
// open-addressing table of their numbers by hash.
class PositionSearch::Positions {
public:
    explicit Positions(size_t words) : words_(words), slots_(kFirstSlots) {}
    Positions(const Positions&) = delete;
    Positions& operator=(const Positions&) = delete;

    size_t Size() const { return size_; }
    const uint64_t* At(uint32_t n) const { return Words(n); }

    // The number of the position if kept.
    uint32_t Find(const uint64_t* pos, uint64_t hash) const {
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& s = slots_[i];
            if (s.node == kNone) return kNone;
            if (s.tag == Tag(hash) && std::equal(pos, pos + words_, At(s.node))) return s.node;
        }
    }
    // Keeps a position Find did not find.
    uint32_t Add(const uint64_t* pos, uint64_t hash) {
        if (2 * (Size() + 1) > slots_.size()) Grow();
        const auto n = uint32_t(size_);
        if (size_ == kFirstBlock * ((size_t(1) << blocks_.size()) - 1))
            blocks_.emplace_back(new uint64_t[(kFirstBlock << blocks_.size()) * words_]);
        ++size_;
        std::copy(pos, pos + words_, Words(n));
        Place(n, hash);
        return n;
    }

    // Asks for the slot a hash starts at ahead of Find: the table is too
    // large for the cache, and the keys of one position are looked up together.
    void Prefetch(uint64_t hash) const { __builtin_prefetch(&slots_[hash & Mask()]); }

    static uint64_t Hash(const uint64_t* pos, size_t words) {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (size_t i = 0; i < words; ++i) {
            h = (h ^ pos[i]) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        }
        return h * 0x94D049BB133111EBull;
    }

private:
    struct Slot {
        uint32_t node = kNone;
        uint32_t tag = 0;
    };
    static constexpr size_t kFirstSlots = 1024;
    // Positions are kept in blocks, each twice the one before: a block once
    // filled is never copied.
    static constexpr size_t kFirstBlock = 512;
    static uint32_t Tag(uint64_t hash) { return uint32_t(hash >> 32); }
    size_t Mask() const { return slots_.size() - 1; }

    uint64_t* Words(uint32_t n) const {
        const size_t block = size_t(std::bit_width(n / kFirstBlock + 1)) - 1;
        return blocks_[block].get() + (n - kFirstBlock * ((size_t(1) << block) - 1)) * words_;
    }

    void Place(uint32_t n, uint64_t hash) {
        size_t i = hash & Mask();
        while (slots_[i].node != kNone) i = (i + 1) & Mask();
        slots_[i] = {n, Tag(hash)};
    }
    void Grow() {
        slots_.assign(slots_.size() * 2, Slot{});
        for (uint32_t n = 0; n < Size(); ++n) Place(n, Hash(At(n), words_));
    }

    size_t words_;
    size_t size_ = 0;
    std::vector<std::unique_ptr<uint64_t[]>> blocks_;
    std::vector<Slot> slots_;
};

PositionSearch::PositionSearch(const StageData& stage, int32_t facing, const SearchLimits& limits) {
    packing_ = std::make_unique<Packing>(SilentPlay(stage, facing).Game());
    for (;;) {
        SilentPlay play(stage, facing);
        const std::optional<Widen> widen = Explore(play, limits);
        if (!widen) return;
        packing_ = std::make_unique<Packing>(packing_->Wider(*widen));
        ++restarts_;
    }
}

PositionSearch::~PositionSearch() = default;

void PositionSearch::Begin() {
    parent_.clear();
    keyClear_.clear();
    depthStart_.clear();
    edges_.clear();
    routes_ = {};
    firstRoute_ = 0;
    firstClear_.clear();
}

uint32_t PositionSearch::Depth(uint32_t position) const {
    return uint32_t(std::upper_bound(depthStart_.begin(), depthStart_.end(), position) - depthStart_.begin() - 1);
}

char PositionSearch::KeyFrom(uint32_t position) const {
    const int k = keyClear_[position] & kKeyBits;
    return k ? kSolutionKeys[k - 1] : 0;
}

int PositionSearch::HeroCell(uint32_t position) const { return packing_->HeroCell(positions_->At(position)); }

uint32_t PositionSearch::Find(const StageData& game, int32_t facing) const {
    const SilentPlay play(game, facing);
    std::vector<uint64_t> packed(packing_->Words());
    if (!packing_->PackSeen(play.Game(), packed.data())) return kNone;
    return positions_->Find(packed.data(), Positions::Hash(packed.data(), packed.size()));
}

uint32_t PositionSearch::Edge(uint32_t position, size_t k) const { return edges_[position * kKeyCount + k]; }

std::string PositionSearch::KeysTo(uint32_t position, char last) const {
    std::string keys(1, last);
    for (uint32_t n = position; n != 0; n = parent_[n]) keys.insert(keys.begin(), KeyFrom(n));
    return keys;
}

void PositionSearch::NoteClear(uint32_t from, char key, int32_t route) {
    keyClear_[from] |= kClearsBit;
    auto& keys = routes_[size_t(route)];
    if (!keys) keys = KeysTo(from, key);
    if (!firstRoute_) {
        firstRoute_ = route;
        firstClear_ = *keys;
    }
}

uint32_t PositionSearch::Keep(const uint64_t* pos, uint64_t hash, uint32_t from, size_t key, uint32_t depth) {
    if (depth == depthStart_.size()) depthStart_.push_back(uint32_t(Size()));
    parent_.push_back(from);
    keyClear_.push_back(uint8_t(key + 1));
    return positions_->Add(pos, hash);
}

// Every key from one position, before any is looked up: what each did, and
// for a new position its packing in `next` (a row of words per key) and its
// hash, whose slot is asked for ahead. Stops at a step that does not fit.
void PositionSearch::TryKeys(SilentPlay& play, const uint64_t* from, uint64_t* next, Steps& steps) {
    Board& b = play.Game();
    const size_t words = packing_->Words();
    packing_->Unpack(from, b);
    uint8_t grid[kMapCells];
    std::memcpy(grid, b.MapGrid, kMapCells);
    const Hero hero = Packing::HeroOf(b);
    steps.fill(Step{});
    for (size_t k = 0; k < kKeyCount; ++k) {
        if (k) {
            std::memcpy(b.MapGrid, grid, kMapCells);
            Packing::PutHero(hero, b);
        }
        Step& step = steps[k];
        if ((step.route = play.Press(kSolutionKeys[k]))) continue;
        uint64_t* out = next + k * words;
        std::copy(from, from + words, out);
        Widen widen{};
        switch (packing_->Repack(b, grid, hero, out, widen)) {
            case Change::Same: step.same = true; break;
            case Change::Other:
                step.hash = Positions::Hash(out, words);
                positions_->Prefetch(step.hash);
                break;
            case Change::DoesNotFit: step.widen = widen; return;
        }
    }
}

// One try of the packing: the positions breadth-first from the start. Gives
// what to widen when a step does not fit the packing.
std::optional<PositionSearch::Widen> PositionSearch::Explore(SilentPlay& play, const SearchLimits& limits) {
    Begin();
    const size_t words = packing_->Words();
    positions_ = std::make_unique<Positions>(words);
    std::vector<uint64_t> from(words), next(words * kKeyCount);
    Widen widen{};
    if (!packing_->Pack(play.Game(), next.data(), widen)) return widen;
    Keep(next.data(), Positions::Hash(next.data(), words), 0, size_t(-1), 0);
    Steps steps;
    bool stopped = false;
    for (uint32_t n = 0; n < Size(); ++n) {
        if (limits.cancel && limits.cancel->load(std::memory_order_relaxed)) {
            cancelled_ = true;
            return std::nullopt;
        }
        const uint32_t depth = Depth(n);
        std::copy(positions_->At(n), positions_->At(n) + words, from.begin());
        TryKeys(play, from.data(), next.data(), steps);
        for (size_t k = 0; k < kKeyCount; ++k) {
            const Step& step = steps[k];
            const uint64_t* reached = next.data() + k * words;
            uint32_t to = kNone;
            if (step.route) {
                NoteClear(n, kSolutionKeys[k], step.route);
                if (limits.untilFirstClear) return std::nullopt;
            } else if (step.widen) {
                return step.widen;
            } else if (step.same) {
                to = n;
            } else if ((to = positions_->Find(reached, step.hash)) != kNone) {
            } else if (Size() < limits.positions && depth < limits.depth) {
                to = Keep(reached, step.hash, n, k, depth + 1);
            } else if (limits.triesKeptAtLimit) {
                stopped = true;
            } else {
                return std::nullopt;
            }
            if (limits.edges) edges_.push_back(to);
        }
    }
    complete_ = !stopped;
    return std::nullopt;
}

}  // namespace play
