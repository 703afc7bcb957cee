/*
 * Pins digests to fixed results, because another letter case would already make them differ.
 */
#include "connector/wire/Encryption.h"
#include "connector/wire/Keys.h"
#include "tests/connector/ConnectorTest.h"

namespace TessaroConnector {
namespace {

using Digests = ConnectorTest;

TEST_F(Digests, HaveTheLetterCaseAndParametersThatTheBackendExpects)
{
    EXPECT_EQ(Encryption::sha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(Encryption::sha1WithSalt("password", "salt"), "1B5CE618FB51582A1027044C7D679B27");
    // With an empty prefix the next check would pass even if Encode left the prefix out.
    ASSERT_FALSE(Keys::PasswordPrefix().isEmpty());
    EXPECT_EQ(Encryption::Encode("lösen"), Encryption::sha1(Keys::PasswordPrefix() + QString("lösen")).toLower());
}

} // namespace

} // namespace TessaroConnector
