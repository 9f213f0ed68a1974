// SPDX-License-Identifier: MIT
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
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(uint32_t seed = std::random_device{}()) : engine_(seed) {}
    int Uniform(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace board
