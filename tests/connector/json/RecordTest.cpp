#include "connector/json/Record.h"
#include "connector/json/JsonObject.h"
#include "connector/json/TypeTransitionConverter.h"

#include <gmock/gmock.h>

namespace TessaroConnector {
namespace {

using testing::ElementsAre;

enum class Colour { Red, Green };

struct Animal : Record {
    OptionalText name;
    List<int> legs;

    TESSARO_RECORD(Animal, Record, name, legs)
};

struct Dog : Animal {
    bool barks = false;

    TESSARO_RECORD(Dog, Animal, barks)
};

struct Farm {
    qint64 Id = 0;
    quint64 age = 0;
    int size = 7;
    float rate = 0;
    Colour colour = Colour::Red;
    OptionalText motto;
    std::shared_ptr<Animal> pet;
    List<std::shared_ptr<Animal>> herd;
    List<std::shared_ptr<Animal>> guests;
    std::map<QString, int> stock;
    std::size_t heads = 0;

    [[nodiscard]] bool IsBig() const { return size > 5; }
    void OnRead() { heads = herd.size(); }

    TESSARO_FIELDS(Renamed("id", Id), age, size, rate, colour, motto, pet, herd, SingleOrArray(guests), stock,
                   Computed<&Farm::IsBig>("big"))
};

Farm ReadAsAnswer(std::string_view json)
{
    TypeTransitionConverter transitions;
    transitions.Add<Animal, Dog>();
    return FromJson<Farm>(json, {.singleOrArray = true, .transitions = &transitions});
}

TEST(Record, WritesEveryMemberWithNullForWhatIsAbsent)
{
    EXPECT_EQ(ToJson(Farm()),
              R"({"id":0,"age":0,"size":7,"rate":0.0,"colour":0,"motto":null,"pet":null,"herd":null,"guests":null,)"
              R"("stock":{},"big":true})");
}

TEST(Record, WhatIsReadIsWrittenBackUnchanged)
{
    const std::string json =
        R"({"id":-9007199254740993,"age":18446744073709551615,"size":1,"rate":0.1,"colour":1,"motto":"",)"
        R"("pet":{"name":"Åsa \"x\"","legs":[1,2]},"herd":[],"guests":[{"name":null,"legs":null}],)"
        R"("stock":{"hay":3},"big":false})";
    EXPECT_EQ(ToJson(FromJson<Farm>(json)), json);
}

TEST(Record, NamesMatchInAnyCaseAndUnknownMissingOrComputedMembersChangeNothing)
{
    const auto farm = FromJson<Farm>(R"({"ID":4.0,"unknown":[1],"big":"ignored","herd":[{},null,{}]})");
    EXPECT_EQ(farm.Id, 4);
    EXPECT_EQ(farm.size, 7);
    EXPECT_EQ(farm.heads, 2U) << "the hook runs after reading, and a null element is left out";
}

TEST(Record, AnAnswerTakesALoneElementForAnyListAndNullForNoList)
{
    const Farm farm = ReadAsAnswer(R"({"herd":{"legs":4},"pet":{"legs":null}})");
    ASSERT_EQ(farm.herd.size(), 1U);
    EXPECT_THAT(farm.herd[0]->legs, ElementsAre(4));
    EXPECT_FALSE(farm.pet->legs.IsPresent());
    EXPECT_THROW((void)FromJson<Farm>(R"({"herd":{}})"), JsonError);
}

TEST(Record, AnAnswerReadsTheSubstituteClassAndItIsWrittenWhole)
{
    const Farm farm = ReadAsAnswer(R"({"pet":{"barks":true},"herd":[{}]})");
    EXPECT_EQ(ToJson(farm.pet), R"({"name":null,"legs":null,"barks":true})");
    EXPECT_EQ(farm.herd[0]->ClassName(), "Dog");
}

TEST(Record, AListWithItsOwnReaderAlwaysTakesALoneElementButReadsItByThePlainRules)
{
    EXPECT_EQ(FromJson<Farm>(R"({"guests":{}})").guests.size(), 1U);
    EXPECT_EQ(ReadAsAnswer(R"({"guests":{}})").guests[0]->ClassName(), "Animal");
    EXPECT_THROW((void)ReadAsAnswer(R"({"guests":{"legs":4}})"), JsonError);
}

TEST(Record, JsonThatDoesNotFitIsRefused)
{
    for (const char* json :
         {"", "{", "[]", "3", R"({"size":"7"})", R"({"size":null})", R"({"size":1.5})", R"({"size":2147483648})",
          R"({"id":9223372036854775808})", R"({"id":1e300})", R"({"age":-1})", R"({"rate":1e300})", R"({"motto":3})",
          R"({"pet":[]})", R"({"herd":[3]})", R"({"stock":[]})", "{\"motto\":\"\xff\"}"})
        EXPECT_THROW((void)ReadAsAnswer(json), JsonError) << json;
}

TEST(Record, NestingIsLimitedButBracketsInsideTextsDoNotCount)
{
    const std::string opened(100000, '[');
    EXPECT_THROW((void)FromJson<JsonObject>("{\"a\":" + opened + std::string(opened.size(), ']') + "}"), JsonError);
    EXPECT_NO_THROW((void)FromJson<JsonObject>("{\"a\":\"\\\"" + opened + "\"}"));
}

TEST(JsonObject, AReplacedMemberKeepsItsPlace)
{
    JsonObject object;
    object.Set("b", 1).Set("a", std::vector<qint64>{2, 3}).Set("b", OptionalText());
    EXPECT_EQ(object.ToText(), R"({"b":null,"a":[2,3]})");
    EXPECT_THAT(object.Get<std::vector<qint64>>("a"), ElementsAre(2, 3));
    EXPECT_EQ(object.Get<int>("missing"), 0);
}

} // namespace

} // namespace TessaroConnector
