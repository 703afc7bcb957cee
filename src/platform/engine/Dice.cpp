/*
 * Keeps a single generator and reseeds it in place, so references handed out earlier follow the
 * new seed too.
 */
#include "platform/engine/Dice.h"

namespace Engine::Dice {

QRandomGenerator& Get()
{
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

void Seed(quint32 seed)
{
    Get().seed(seed);
}

} // namespace Engine::Dice
