#pragma once

#include "platform/engine/Role.h"

#include <QString>

namespace Vantorra {

/// The interface's texts, as this layer sees them.
class Translator : public Engine::Role<Translator> {
public:
    [[nodiscard]] virtual QString Translate(const QString& key) const = 0;
};

} // namespace Vantorra
