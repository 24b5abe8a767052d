#pragma once
// The time of day and the pseudo-random generator that the deal seeds from it.

namespace rnd {

// A source of draws; tests put in one of their own.
class Generator {
public:
    virtual ~Generator() = default;
    virtual void seed(float seed) = 0;
    // The next draw, 0 <= r < 1.
    virtual float next() = 0;
};

// Seconds since midnight, with their fraction.
float Timer();

// Seeds the generator.
void Randomize(float seed);

// The generator's next draw, 0 <= r < 1.
float Rnd();

// Puts a generator of the caller's in place of the built-in one; nullptr restores the built-in one.
void setGenerator(Generator *generator);

} // namespace rnd
