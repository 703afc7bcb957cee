/*
 * Collects an object's fields in the order they are added and looks them up by name.
 */
#include "connector/json/FieldList.h"

#include <QByteArrayView>

#include <algorithm>

namespace TessaroConnector {
namespace {

constexpr std::size_t kRoomForMostRecords = 24;

} // namespace

FieldList::FieldList()
{
    m_fields.reserve(kRoomForMostRecords);
}

FieldList::~FieldList() = default;

void FieldList::Add(const Field& field)
{
    m_fields.push_back(field);
}

// An exact match anywhere beats an earlier one that differs in case. The pointer leads into the
// vector, so a later Add may invalidate it.
const Field* FieldList::Find(std::string_view name) const
{
    auto found = std::ranges::find(m_fields, name, &Field::name);
    if (found == m_fields.end()) {
        found = std::ranges::find_if(m_fields, [name](const Field& field) {
            return QByteArrayView(field.name).compare(QByteArrayView(name), Qt::CaseInsensitive) == 0;
        });
    }
    return found == m_fields.end() ? nullptr : &*found;
}

} // namespace TessaroConnector
