/*
 * Supplies the seed and the pseudo-random draws through one shared pointer, current, which
 * Randomize and Rnd both follow. It points to the built-in engine until setGenerator changes it.
 */
#include "platform/randomnumbers.h"

#include <QTime>

#include <cstdint>
#include <cstring>
#include <random>

namespace rnd {

namespace {

class BuiltinGenerator : public Generator {
public:
    void seed(float seed) override
    {
        uint32_t bits = 0;
        // Copies the float's bit pattern instead of converting its value, so the fraction of a
        // second counts in the seed too.
        std::memcpy(&bits, &seed, sizeof bits);
        m_engine.seed(bits);
    }
    // 24 random bits scaled into [0, 1): exact in a float, never 1.
    float next() override { return float(m_engine() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 m_engine;
};

BuiltinGenerator builtin;
Generator *current = &builtin;

} // namespace

float Timer()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void Randomize(float seed)
{
    current->seed(seed);
}

float Rnd()
{
    return current->next();
}

void setGenerator(Generator *generator)
{
    // The pointer is kept but not owned: a caller's generator must live until it is replaced.
    current = generator ? generator : &builtin;
}

} // namespace rnd
