#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace TessaroConnector {

class JsonReader;
class JsonWriter;

/// One member of one object, with its type erased.
struct Field {
    std::string_view name;
    void* address = nullptr;
    void (*read)(const JsonReader& reader, void* address) = nullptr; ///< Null for a member that is only written.
    void (*write)(JsonWriter& writer, const void* address) = nullptr;
};

/// The members of one object in the order in which they are written, those of its bases first.
class FieldList {
public:
    FieldList();
    ~FieldList();

    void Add(const Field& field);

    [[nodiscard]] std::span<const Field> All() const { return m_fields; }

    /// The field of exactly that name, else one whose name differs only in letter case, else null.
    [[nodiscard]] const Field* Find(std::string_view name) const;

private:
    std::vector<Field> m_fields;
};

template <class T>
concept HasFields = requires(T& record, FieldList& fields)
{
    record.ListFields(fields);
};

/// The base of the records that have subclasses: answers, requests and pushed messages.
class Record {
public:
    virtual ~Record() = default;

    [[nodiscard]] virtual std::string_view ClassName() const = 0;
    virtual void ListFields(FieldList& /*fields*/) { }

    /// Runs once the reader has filled the members: the place to derive lookups and back links.
    virtual void OnRead() { }

protected:
    Record() = default;
    Record(const Record&) = default;
    Record(Record&&) = default;
    Record& operator=(const Record&) = default;
    Record& operator=(Record&&) = default;
};

} // namespace TessaroConnector
