/*
 * Feeds small JSON lists to the three parsers and compares the ids that come through, which pins
 * down what counts as an id. An entry drops out alone if its own id or its parent's cannot be
 * used; its neighbours stay.
 */
#include "helpcenter/content/HelpDeskModels.h"

#include <gmock/gmock.h>

namespace QorCenterTool {
namespace {

using testing::ElementsAre;

template <class Model>
std::vector<qint64> Ids(const std::vector<Model>& models)
{
    std::vector<qint64> ids;
    for (const Model& model : models)
        ids.push_back(model.id);
    return ids;
}

TEST(HelpDeskModels, AnEntryWhoseIdIsNoWholeNumberWithin64BitsIsLeftOut)
{
    // 9223372036854775808 is one more than a signed 64-bit number can hold.
    for (const char* bad : {"3e33", "-3e33", "1.5", "9223372036854775808", "18446744073709551616", "1e300"}) {
        SCOPED_TRACE(bad);
        const QString categories = QString(R"({"categories":[{"id":%1},{"id":5,"name":"Play"}]})").arg(bad);
        EXPECT_THAT(Ids(ParseCategories(categories).categories), ElementsAre(5));

        // One call to arg fills both places marked %1, the section's own id and its category's.
        const QString sections =
            QString(R"({"sections":[{"id":%1},{"id":7,"category_id":5},{"id":8,"category_id":%1}],"count":3})")
                .arg(bad);
        const auto sectionList = ParseSections(sections);
        EXPECT_THAT(Ids(sectionList.sections), ElementsAre(7));
        EXPECT_EQ(sectionList.sections.at(0).category_id, 5);
        // The count is the server's, not the number of entries kept.
        EXPECT_EQ(sectionList.count, 3);

        const QString articles =
            QString(R"({"articles":[{"id":9,"section_id":%1},{"id":%1,"section_id":7},{"id":10,"section_id":7}]})")
                .arg(bad);
        EXPECT_THAT(Ids(ParseArticles(articles).articles), ElementsAre(10));
    }
}

TEST(HelpDeskModels, AWholeNumberIsAnIdHoweverItIsWrittenAndAMissingOneIsZero)
{
    // 3.0 is whole and counts as 3; null and a missing field both give 0.
    const auto sections =
        ParseSections(R"({"sections":[{"id":9223372036854775807},{"id":-4},{"id":3.0,"category_id":null},{}]})")
            .sections;
    EXPECT_THAT(Ids(sections), ElementsAre(9223372036854775807, -4, 3, 0));
    EXPECT_EQ(sections.at(2).category_id, 0);
}

} // namespace
} // namespace QorCenterTool
