#pragma once

// One list of members per record drives both reading and writing its JSON:
//
//     struct Item {                               struct Shelf : Response {
//         OptionalText name;                          qint64 Id = 0;
//         int count = 0;                              List<Item> items;
//                                                     bool IsEmpty() const;
//         TESSARO_FIELDS(name, count)
//     };                                              TESSARO_RECORD(Shelf, Response, Renamed("id", Id),
//                                                                    SingleOrArray(items),
//                                                                    Computed<&Shelf::IsEmpty>("empty"))
//                                                 };
//
// A member may be a boolean, a number, an enumeration, a text, a record or a `JsonObject`, or a `std::optional`,
// `std::shared_ptr`, `List`, `std::vector` or `std::map<QString, T>` of any of these. Members that are not listed stay
// off the wire. A record with a function `OnRead()` has it called after it was filled.

#include "connector/json/JsonReader.h"
#include "connector/json/JsonWriter.h"

/// The members of a plain record, one without a base.
#define TESSARO_FIELDS(...)                                                                                            \
    void ListFields(::TessaroConnector::FieldList& tessaroFields)                                                      \
    {                                                                                                                  \
        TESSARO_ADD_FIELDS(__VA_ARGS__)                                                                                \
    }

/// The members that a class adds to its base, which is `Record` or a subclass of it.
#define TESSARO_RECORD(Class, Base, ...)                                                                               \
    using RecordClass = Class;                                                                                         \
    static constexpr std::string_view kClassName = #Class;                                                             \
    [[nodiscard]] std::string_view ClassName() const override                                                          \
    {                                                                                                                  \
        return kClassName;                                                                                             \
    }                                                                                                                  \
    void ListFields(::TessaroConnector::FieldList& tessaroFields) override                                             \
    {                                                                                                                  \
        Base::ListFields(tessaroFields);                                                                               \
        TESSARO_ADD_FIELDS(__VA_ARGS__)                                                                                \
    }

namespace TessaroConnector {

/// A class with a `TESSARO_RECORD` of its own, rather than only its base's.
template <class T>
concept DeclaredRecord = std::same_as<typename T::RecordClass, T>;

/// What a list of members may hold besides bare names.
namespace Fields {

template <class T>
void ReadMember(const JsonReader& reader, void* address)
{
    reader.Read(*static_cast<T*>(address));
}

template <class T>
void WriteMember(JsonWriter& writer, const void* address)
{
    writer.Write(*static_cast<const T*>(address));
}

/// The reader of a list that takes a lone element in every reading, not just in answers.
template <class Element>
struct SingleOrArrayConverter {
    List<Element>& list;

    static void ReadJson(const JsonReader& reader, void* address)
    {
        reader.ReadSingleOrArray(*static_cast<List<Element>*>(address));
    }
};

template <class Element>
[[nodiscard]] SingleOrArrayConverter<Element> SingleOrArray(List<Element>& list)
{
    return {list};
}

/// A member whose name on the wire is not its name in the code.
template <class T>
[[nodiscard]] Field Renamed(std::string_view name, T& member)
{
    return {name, &member, &ReadMember<T>, &WriteMember<T>};
}

template <class Element>
[[nodiscard]] Field Renamed(std::string_view name, SingleOrArrayConverter<Element> member)
{
    return {name, &member.list, &SingleOrArrayConverter<Element>::ReadJson, &WriteMember<List<Element>>};
}

/// The result of a member function: written, and ignored when read.
template <auto Getter>
struct Computed {
    explicit Computed(std::string_view wireName)
        : name(wireName)
    {
    }
    std::string_view name;
};

// Each entry of a list becomes a `Field` here; `spelling` is the entry as it stands in the source.

template <class T>
[[nodiscard]] Field FieldOf(std::string_view spelling, T& member, const void* /*owner*/)
{
    return Renamed(spelling, member);
}

[[nodiscard]] inline Field FieldOf(std::string_view /*spelling*/, Field&& field, const void* /*owner*/)
{
    return field;
}

template <class Element>
[[nodiscard]] Field FieldOf(std::string_view spelling, SingleOrArrayConverter<Element>&& member, const void* /*owner*/)
{
    spelling.remove_prefix(spelling.find('(') + 1);
    spelling.remove_suffix(1);
    return Renamed(spelling, std::move(member));
}

template <auto Getter, class Owner>
[[nodiscard]] Field FieldOf(std::string_view /*spelling*/, Computed<Getter>&& member, Owner* owner)
{
    const auto write = [](JsonWriter& writer, const void* address) {
        writer.Write((static_cast<const Owner*>(address)->*Getter)());
    };
    return {member.name, owner, nullptr, write};
}

} // namespace Fields
} // namespace TessaroConnector

// The preprocessor's way to repeat a statement for each argument; it rescans often enough for some eighty.
#define TESSARO_ADD_FIELDS(...)                                                                                        \
    using namespace ::TessaroConnector::Fields;                                                                        \
    __VA_OPT__(TESSARO_RESCAN(TESSARO_ADD_FIELD(__VA_ARGS__)))
#define TESSARO_ADD_FIELD(entry, ...)                                                                                  \
    tessaroFields.Add(FieldOf(#entry, entry, this));                                                                   \
    __VA_OPT__(TESSARO_ADD_NEXT_FIELD TESSARO_PARENTHESES(__VA_ARGS__))
#define TESSARO_ADD_NEXT_FIELD() TESSARO_ADD_FIELD
#define TESSARO_PARENTHESES ()
#define TESSARO_RESCAN(...) TESSARO_RESCAN_2(TESSARO_RESCAN_2(TESSARO_RESCAN_2(TESSARO_RESCAN_2(__VA_ARGS__))))
#define TESSARO_RESCAN_2(...) TESSARO_RESCAN_1(TESSARO_RESCAN_1(TESSARO_RESCAN_1(TESSARO_RESCAN_1(__VA_ARGS__))))
#define TESSARO_RESCAN_1(...) TESSARO_RESCAN_0(TESSARO_RESCAN_0(TESSARO_RESCAN_0(TESSARO_RESCAN_0(__VA_ARGS__))))
#define TESSARO_RESCAN_0(...) __VA_ARGS__
