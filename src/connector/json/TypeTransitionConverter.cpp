#include "connector/json/TypeTransitionConverter.h"

namespace TessaroConnector {

void TypeTransitionConverter::Add(std::type_index declared, Target target)
{
    m_targets.insert_or_assign(declared, target);
}

bool TypeTransitionConverter::CanConvert(std::type_index declared) const
{
    return m_targets.contains(declared);
}

std::type_index TypeTransitionConverter::TargetOf(std::type_index declared) const
{
    return CanConvert(declared) ? m_targets.at(declared).type : declared;
}

std::shared_ptr<Record> TypeTransitionConverter::Create(std::type_index declared) const
{
    return CanConvert(declared) ? m_targets.at(declared).create() : nullptr;
}

} // namespace TessaroConnector
