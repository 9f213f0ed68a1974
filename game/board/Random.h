// SPDX-License-Identifier: MIT
// The generator the rules draw from, handed in so that tests and tapes can seed it.
#pragma once
#include <cstdint>
#include <random>

namespace board {

// The rules draw their random numbers from here, so tests can seed them.
class Random {
public:
    virtual ~Random() = default;
    // A uniform draw from 0 .. n - 1.
    virtual int Uniform(int n) = 0;
    // Where the draws stand: a generator made with SeededRandom::Resume of it
    // draws what this one draws next. A recorded attempt keeps it.
    virtual uint64_t State() const = 0;
};

// PCG32 (O'Neill's PCG-XSH-RR, 64-bit state, 32-bit output, seeded as the
// reference pcg32_srandom_r), on its default stream unless told: ours, so
// that a recorded attempt replays the same on every machine and library.
// Bounded draws reject the low end of the range, so they are exactly uniform.
class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed = std::random_device{}(), uint64_t stream = kDefaultStream)
        : increment_((stream << 1u) | 1u) {
        Next();
        state_ += seed;
        Next();
    }
    // The generator whose next draws are those of a generator in state.
    static SeededRandom Resume(uint64_t state) {
        SeededRandom r(0);
        r.state_ = state;
        return r;
    }

    int Uniform(int n) override {
        if (n <= 1) return 0;
        const uint32_t bound = uint32_t(n);
        const uint32_t threshold = uint32_t(-bound) % bound;
        for (;;) {
            const uint32_t r = Next();
            if (r >= threshold) return int(r % bound);
        }
    }
    uint64_t State() const override { return state_; }

    uint32_t Next() {
        const uint64_t old = state_;
        state_ = old * kMultiplier + increment_;
        const auto xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
        const auto rot = uint32_t(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

private:
    static constexpr uint64_t kMultiplier = 6364136223846793005ull;
    static constexpr uint64_t kDefaultStream = 721347520444481703ull;
    uint64_t increment_;
    uint64_t state_ = 0;
};

}  // namespace board
